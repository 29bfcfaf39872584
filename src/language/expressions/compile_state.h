#pragma once
// The compile state of the expression language: the shared compile buffer
// into which the compile actions append code in postfix order while a
// command is parsed, the type stack of the operands pending, the first error
// of the expression being compiled, and the routines that append, reset,
// begin and end expressions and hand out their values.
//
// The compile status is 0 or the message number of the first compile error;
// while it is not 0 the compile actions do nothing. The status word is 490
// while an expression is unfinished, otherwise the compile status of the one
// last finished. Expressions nest: one begun inside another is compiled into
// the space after the outer one's end, taken with EXGTST, and the outer one
// goes on over that space.
// Implemented in expract/.
#include <array>
#include <cstdint>
#include <span>

#include "language/expressions/opcodes.h"

namespace krv {

inline constexpr int32_t kTypeStackEntries = 30;
inline constexpr int32_t kVariableGroupWords = 3 + 256;

// Compile statuses of the buffer and the stacks.
inline constexpr int32_t kBufferFull = 401;
inline constexpr int32_t kTypeStackFull = 426;
inline constexpr int32_t kNothingFinished = 490;
// Save-stack tags of an expression's nesting.
inline constexpr int32_t kExpressionStartTag = 1;
inline constexpr int32_t kExpressionStatusTag = 2;

// The attribute operand being compiled.
struct AttributeOperandWords {
    int32_t attribute = 0;
    int32_t kind = 0;
    int32_t first = 0;
    int32_t last = 0;
    int32_t qualifier = 0;
};

struct CompileStateRecord {
    int32_t status = 0;                // the compile status
    int32_t finished = kNothingFinished;  // the status word
    std::array<int32_t, kCodeStreamWords + 1> buffer{};  // positions 1 to 1000
    int32_t next = 1;                  // the next free position N
    std::array<int32_t, kTypeStackEntries + 1> types{};  // entries 1 to 30
    int32_t top = 1;                   // the next free entry TOP
    bool indexed = false;              // the variable operand has an index
    std::array<int32_t, kVariableGroupWords> variable{};  // kind, index, n, n characters
    int32_t variable_words = 0;
    AttributeOperandWords attribute;
    int32_t modified_count_position = 0;  // where MODIFIED's entry count goes
    int32_t modified_entries = 0;
};
CompileStateRecord& compile_state();

// Appends one word (401 when 999 words are in use) or n words (401 when they
// would pass position 1000); nothing is written on failure. Both set the
// status word to 490.
void EXBOS1(int32_t word);
void EXBOST(std::span<const int32_t> words, int32_t n);
// An empty buffer and type stack, compile status 0, status word 490, and the
// nesting count of element operands 0.
void EXAINI();

// ---- The type stack ---------------------------------------------------------------

// Pushes an operand type: 426 when the stack then holds more than 30.
void push_operand_type(int32_t type);
// The type of the n-th operand from the top (0 the top); 0 when there is none.
int32_t operand_type(int32_t n);
// Lowers the stack by k and writes the result type into the new top.
void pop_operands(int32_t k, int32_t result);
// Lowers the stack by k.
void drop_operands(int32_t k);
// Replaces the top type.
void set_top_type(int32_t type);
// A step an action has no branch for: (2, 160) and the command abandoned.
void unknown_compile_step();
// Compile errors more than one action gives.
inline constexpr int32_t kResultNotReal = 404;
inline constexpr int32_t kIndexNotReal = 477;

// True while the expression has a compile error: the actions then do nothing.
bool compile_failed();
// A compile error: the first one stays.
void compile_error(int32_t status);

// The literals that ending an expression and the constant operands append:
// the current token's text (102, n, the characters; in a multibyte project
// their character codes) and a logical constant (103 and its word).
void append_text_literal();
void append_logical(bool value);
// The number just read (101 and its value-with-units record); the record's
// status is the compile error when it could not be made.
void append_value_record();
// The identification list of the identifier just parsed, appended whole; its
// status is the compile error when there is none.
void append_identification_list();

// ---- Values of finished expressions ----------------------------------------------

// EXGTST, then the real, which must be of type 2 (404), with its dimension.
void EXGERE(float& value, int32_t& dimension, int32_t& status);
// EXGERE with a length converted to millimetres by the distance (DIST) or
// bore (BORE) unit; false, the status printed and the command abandoned, on
// failure.
bool EXGERU(int32_t unit_kind, float& value);
// The text of the finished expression into the caller's words; failure as
// EXGERU.
bool EXGETX(std::span<int32_t> text, int32_t& length);
// The finished expression as a logical (a real is true when it is not 0);
// failure as EXGERU.
bool EXGELG(int32_t& logical);

}  // namespace krv
