#pragma once
// The control statements of a file scope, run by its dispatcher on the
// scope's blocks: IF, DO and the loop exits, labels and jumps, HANDLE; and
// what they share: the statement's line, the first-pass test, the nesting
// limit, closing a block, the misplaced-word errors and the block dump.
// Implemented in branch_actions.cpp, loop_actions.cpp, label_actions.cpp,
// handle_actions.cpp and block_statements.cpp.
#include <cstdint>

namespace krv {

class ZEKBaseScope;
class ZEKScope;

// Actions 1 to 4.
void zek_if_action(ZEKScope& scope, int32_t action);
// Actions 5 to 11, 98 and 99.
void zek_do_action(ZEKScope& scope, int32_t action);
// Actions 12 to 15 and 19.
void zek_loop_exit_action(ZEKScope& scope, int32_t action);
// Actions 16 to 18.
void zek_label_action(ZEKScope& scope, int32_t action);
// Actions 22 to 25, 27, 29, 33 and 41.
void zek_handle_action(ZEKScope& scope, int32_t action);

// ---- Shared by the statements ------------------------------------------------------
// The line of the running statement: the one before the next to read.
int32_t zek_statement_line(const ZEKScope& scope);
// Whether the statement runs for the first time: its block is to be built.
bool zek_first_pass(const ZEKScope& scope);
// One more open block; beyond 50, (46, 2) with the count, the rest of the
// line dropped and false.
bool zek_open_nesting(ZEKScope& scope);
// The block becomes current as the newest one opened in the current block.
void zek_enter_block(ZEKScope& scope, ZEKBaseScope& block);
// The current block's next child when it is of one of the kinds (from, to);
// otherwise the internal error with the text, and null.
ZEKBaseScope* zek_revisit_block(ZEKScope& scope, int32_t from, int32_t to, const char* fault);
// The current block closed: its owner current, one open block fewer.
void zek_close_block(ZEKScope& scope);
// The nesting count lowered by n; below 0 the internal error
// "PRECONDITION Failed" and false.
bool zek_lower_nesting(ZEKScope& scope, int32_t n);

// The words that close or continue a block, for the misplaced-word errors.
enum class ZekBlockWord { else_if, else_word, end_if, end_do, else_handle, end_handle };
// (46, n) for the word found with a current block of the wrong kind, the
// statement's line and the block's as inserts.
void zek_misplaced_word(ZEKScope& scope, ZekBlockWord word);

// The blocks of the scope, the current one marked, on the standard output.
void zek_write_block_dump(const ZEKScope& scope);

}  // namespace krv
