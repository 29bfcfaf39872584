// What the control statements share: where the statement stands, whether
// its block is built or found again, the nesting limit, closing a block, the
// errors of words that find the wrong block, and the dump of the blocks.
#include <array>
#include <string>

#include "language/macro/blocks/control_blocks.h"
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_errors.h"
#include "language/macro/scopes/block_actions.h"
#include "language/macro/scopes/zek_scope.h"
#include "runtime/console/console.h"

namespace krv {
namespace {

constexpr int32_t kMostOpenBlocks = 50;

// Columns: no open block, an IF, a DO of any kind, a HANDLE; 0 where the
// word belongs.
struct MisplacedRow {
    int32_t scope;
    int32_t if_block;
    int32_t do_block;
    int32_t handle;
};

constexpr std::array<MisplacedRow, 6> kMisplaced = {{
    {5, 0, 4, 47},    // ELSEIF
    {8, 6, 7, 48},    // ELSE (after an ELSE that was entered)
    {10, 0, 9, 49},   // ENDIF
    {15, 13, 0, 50},  // ENDDO
    {30, 52, 51, 0},  // ELSEHANDLE
    {31, 55, 54, 0},  // ENDHANDLE
}};

constexpr std::array<std::string_view, 15> kDumpNames = {
    "BASE", "SCOPE", "FILE", "COMMAND", "MACRO", "FUNCTION", "CONTROL BLOCK", "LABEL",
    "IF", "DO", "DO FROM/TO/BY", "DO ARRAY", "DO INDICES", "DO VALUES", "HANDLE BLOCK"};

void dump_block(const ZEKBaseScope& block, const ZEKBaseScope* current, int32_t depth, std::string& line) {
    const int32_t kind = block.kind();
    line += " Type: ";
    line += kind >= 0 && kind < static_cast<int32_t>(kDumpNames.size()) ? kDumpNames[static_cast<std::size_t>(kind)]
                                                                          : "UNKNOWN";
    if (&block == current) line += "   <================ CURRENT BLOCK\r";
    console_output_line(line);
    for (int32_t i = 0; i < block.blockCount(); ++i) {
        line.assign(static_cast<std::size_t>(depth + 1) * 3, ' ');
        line += "Block " + std::to_string(i);
        dump_block(*block.blockAt(i), current, depth + 1, line);
    }
}

}  // namespace

int32_t zek_statement_line(const ZEKScope& scope) { return scope.source().currentLine() - 1; }

bool zek_first_pass(const ZEKScope& scope) {
    return scope.source().atHighestLine() && !scope.currentBlock()->hasNextBlock();
}

bool zek_open_nesting(ZEKScope& scope) {
    const int32_t count = scope.nestingCount() + 1;
    scope.setNestingCount(count);
    if (count <= kMostOpenBlocks) return true;
    zek_set_message_int(1, count);
    zek_raise_engine_error(2);
    // The statement's other actions would work on the enclosing block.
    scope.skipRestOfLine();
    return false;
}

void zek_enter_block(ZEKScope& scope, ZEKBaseScope& block) { scope.setCurrentBlock(&block); }

ZEKBaseScope* zek_revisit_block(ZEKScope& scope, int32_t from, int32_t to, const char* fault) {
    ZEKBaseScope* current = scope.currentBlock();
    if (!current->hasNextBlock()) {
        zek_internal_error(fault);
        return nullptr;
    }
    ZEKBaseScope* block = current->nextBlock();
    if (block->kind() < from || block->kind() > to) {
        zek_internal_error(fault);
        return nullptr;
    }
    block->setCurrentBlockIndex(-1);
    return block;
}

bool zek_lower_nesting(ZEKScope& scope, int32_t n) {
    if (scope.nestingCount() - n < 0) {
        zek_internal_error("PRECONDITION Failed");
        return false;
    }
    scope.setNestingCount(scope.nestingCount() - n);
    return true;
}

void zek_close_block(ZEKScope& scope) {
    ZEKBaseScope* current = scope.currentBlock();
    if (current == &scope) return;
    if (!zek_lower_nesting(scope, 1)) return;
    scope.setCurrentBlock(current->owner());
}

void zek_misplaced_word(ZEKScope& scope, ZekBlockWord word) {
    const MisplacedRow& row = kMisplaced[static_cast<std::size_t>(word)];
    const ZEKBaseScope* current = scope.currentBlock();
    int32_t number = row.scope;
    int32_t block_line = current->lineNumber();
    if (current->kind() == zek_kind::if_block) {
        number = row.if_block;
        // A second ELSE names the first one's line.
        if (word == ZekBlockWord::else_word) block_line = static_cast<const ZEKIfBlock*>(current)->else_line;
    } else if (zek_do_block(const_cast<ZEKBaseScope*>(current)) != nullptr) {
        number = row.do_block;
    } else if (current->kind() == zek_kind::handle) {
        number = row.handle;
    }
    zek_set_message_int(1, zek_statement_line(scope));
    zek_set_message_int(2, block_line);
    zek_raise_engine_error(number);
}

void zek_write_block_dump(const ZEKScope& scope) {
    console_output_line(std::string(52, '-'));
    std::string line;
    dump_block(scope, scope.currentBlock(), 0, line);
}

}  // namespace krv
