// HANDLE, its entries, ELSEHANDLE and ENDHANDLE. The first pass collects
// the entries while passing over their bodies; ENDHANDLE then sends the
// scope back to the HANDLE line, which now chooses the entry that takes the
// pending error and jumps to its body. An entry's statement reached while
// a body runs ends that body at ENDHANDLE.
#include <memory>

#include "language/macro/blocks/control_blocks.h"
#include "language/macro/engine/routine_bridges.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_errors.h"
#include "language/macro/scopes/block_actions.h"
#include "language/macro/scopes/zek_scope.h"

namespace krv {
namespace {

constexpr const char* kHandleFault = "Handle Block processing: internal error";

void open_handle(ZEKScope& scope) {
    ZekRunState& state = zek_run_state();
    if (!zek_open_nesting(scope)) return;
    const int32_t line = zek_statement_line(scope);
    if (zek_first_pass(scope)) {
        auto made = std::make_unique<ZEKHandleBlock>(*scope.currentBlock(), line);
        ZEKHandleBlock* block = made.get();
        scope.currentBlock()->addBlock(std::move(made));
        // One ahead while the entries are collected: each entry keeps the
        // index of the last block before its body.
        block->setCurrentBlockIndex(block->currentBlockIndex() + 1);
        if (!state.execution) block->outer_executing = false;
        state.execution = false;
        zek_enter_block(scope, *block);
        return;
    }
    ZEKHandleBlock* block = zek_handle_block(zek_revisit_block(scope, zek_kind::handle, zek_kind::handle, kHandleFault));
    if (block == nullptr) return;
    block->outer_executing = state.execution;
    zek_enter_block(scope, *block);
    if (!state.execution) {
        scope.sourceIterator().jumpTo(block->end_line);
        return;
    }
    if (const ZEKHandle* chosen = block->chooseHandle()) {
        scope.sourceIterator().jumpTo(chosen->line);
        block->setCurrentBlockIndex(chosen->position);
        scope.skipRestOfLine();
    }
}

void add_entry(ZEKScope& scope, int32_t action) {
    ZekRunState& state = zek_run_state();
    ZEKHandleBlock* block = zek_handle_block(scope.currentBlock());
    if (state.execution) {
        if (block == nullptr) {
            zek_internal_error(kHandleFault);
            return;
        }
        scope.sourceIterator().jumpTo(block->end_line);
        return;
    }
    if (!zek_first_pass(scope)) return;
    if (block == nullptr) {
        zek_internal_error(kHandleFault);
        return;
    }
    std::unique_ptr<ZEKHandle> entry;
    if (action == 23) entry = std::make_unique<ZEKHandleAny>();
    if (action == 33) entry = std::make_unique<ZEKHandleNone>();
    if (action == 25) entry = std::make_unique<ZEKStandardHandle>(state.handle_module, zek_token_integer());
    if (action == 41) entry = std::make_unique<ZEKStandardHandle>(-1, zek_token_integer());
    entry->line = zek_statement_line(scope) + 1;
    entry->position = block->currentBlockIndex() - 1;
    block->addHandle(std::move(entry));
}

void end_handle(ZEKScope& scope) {
    ZekRunState& state = zek_run_state();
    ZEKHandleBlock* block = zek_handle_block(scope.currentBlock());
    if (block == nullptr) {
        zek_misplaced_word(scope, ZekBlockWord::end_handle);
        return;
    }
    if (scope.source().atHighestLine()) block->end_line = zek_statement_line(scope);
    zek_close_block(scope);
    const bool searching = state.label_search || state.loop_skip;
    if (!state.execution && block->outer_executing && !searching) {
        // The entries are known: the HANDLE line runs again and chooses.
        state.execution = true;
        scope.sourceIterator().jumpTo(block->lineNumber());
        ZEKBaseScope* owner = block->owner();
        owner->setCurrentBlockIndex(owner->currentBlockIndex() - 1);
    }
    if (!searching) state.execution = block->outer_executing;
}

}  // namespace

void zek_handle_action(ZEKScope& scope, int32_t action) {
    switch (action) {
        case 22: return open_handle(scope);
        case 23:
        case 25:
        case 33:
        case 41: return add_entry(scope, action);
        case 24: zek_run_state().handle_module = zek_token_integer(); return;
        case 27:
            if (zek_handle_block(scope.currentBlock()) == nullptr) {
                zek_misplaced_word(scope, ZekBlockWord::else_handle);
                // Its entries have no block to go to.
                scope.skipRestOfLine();
            }
            return;
        case 29: return end_handle(scope);
        default: return;
    }
}

}  // namespace krv
