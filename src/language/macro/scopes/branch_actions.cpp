// IF, ELSEIF, ELSE and ENDIF: one IF block a statement, whose branch is
// chosen once; the execution flag says whether the lines of the branch run.
#include <memory>

#include "language/macro/blocks/control_blocks.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/scopes/block_actions.h"
#include "language/macro/scopes/zek_scope.h"

namespace krv {
namespace {

void open_if(ZEKScope& scope) {
    ZekRunState& state = zek_run_state();
    // Counted before any block is made or found, so a refused IF leaves the current block as it
    // was.
    if (!zek_open_nesting(scope)) return;
    const int32_t line = zek_statement_line(scope);
    ZEKIfBlock* block = nullptr;
    // A line met for the first time builds its block; a line run again, as in a loop, finds the
    // one built then.
    if (zek_first_pass(scope)) {
        auto made = std::make_unique<ZEKIfBlock>(*scope.currentBlock(), line + 1);
        block = made.get();
        scope.currentBlock()->addBlock(std::move(made));
    } else {
        block = zek_if_block(zek_revisit_block(scope, zek_kind::if_block, zek_kind::if_block,
                                               "If Block processing: internal error"));
        if (block == nullptr) return;
    }
    zek_enter_block(scope, *block);
    // A block found again still holds the choice of its last pass, so the state is reset each
    // time.
    block->else_line = 0;
    block->branch_taken = false;
    block->outer_executing = state.execution;
    // Inside lines that do not run the condition is not read. With both flags false, ELSEIF and
    // ELSE stay off too.
    if (!state.execution) return;
    const bool condition = scope.booleanResult();
    block->branch_taken = condition;
    state.execution = condition;
    if (state.pending_error != 0) {
        // After an error in the condition the branch counts as taken, so neither ELSEIF nor ELSE
        // runs in its place.
        block->branch_taken = true;
        state.execution = false;
    }
}

// The IF block current, or the misplaced-word error and null.
ZEKIfBlock* current_if(ZEKScope& scope, ZekBlockWord word) {
    ZEKIfBlock* block = zek_if_block(scope.currentBlock());
    if (block == nullptr) zek_misplaced_word(scope, word);
    return block;
}

}  // namespace

void zek_if_action(ZEKScope& scope, int32_t action) {
    ZekRunState& state = zek_run_state();
    switch (action) {
        case 1: return open_if(scope);
        case 2: {
            ZEKIfBlock* block = current_if(scope, ZekBlockWord::else_if);
            if (block == nullptr) return;
            // Once a branch has been taken, later conditions are not even read. For IF false,
            // ELSEIF true, ELSE: the ELSEIF sets the flag and the ELSE turns execution off.
            if (block->branch_taken) {
                state.execution = false;
            } else if (state.execution || block->outer_executing) {
                const bool condition = scope.booleanResult();
                block->branch_taken = condition;
                state.execution = condition;
            }
            return;
        }
        case 3: {
            ZEKIfBlock* block = zek_if_block(scope.currentBlock());
            // The ELSE line is set only when an ELSE is entered, so a nonzero value means a second
            // ELSE.
            if (block == nullptr || block->else_line != 0) {
                zek_misplaced_word(scope, ZekBlockWord::else_word);
                return;
            }
            if (block->branch_taken) {
                state.execution = false;
            } else if (block->outer_executing || state.execution) {
                state.execution = true;
                block->branch_taken = true;
                block->else_line = zek_statement_line(scope);
            }
            return;
        }
        case 4: {
            ZEKIfBlock* block = current_if(scope, ZekBlockWord::end_if);
            if (block == nullptr) return;
            // During a label search or a loop skip the execution flag is left alone; restoring it
            // here would let lines run that are being passed over.
            if (!state.label_search && !state.loop_skip) state.execution = block->outer_executing;
            block->end_line = zek_statement_line(scope);
            // Comes last, since it makes the owner current and lowers the nesting count.
            zek_close_block(scope);
            return;
        }
        default: return;
    }
}

}  // namespace krv
