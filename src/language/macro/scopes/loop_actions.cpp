// DO and ENDDO, the loop variable, and leaving or continuing a loop: the
// body is read again from the source on every pass, and its blocks are
// found again in the order of the first.
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "language/macro/blocks/control_blocks.h"
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_errors.h"
#include "language/macro/scopes/block_actions.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "module/sp/token_accessors.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Runs the DO statement through numbered actions that share the scope's current block and the run
// state. Action 5 opens or finds the block, 98 and 99 note the loop variable's name, 6 to 9 turn
// the block into a counting loop and fill its limits, 10 makes the variable from all of these, and
// 11 either goes back for another pass or closes the block. The name must follow action 5, which
// resets the global flag, and the limits must precede action 10, which decides whether the body
// runs. Breaking and skipping find the nearest loop and reuse the same ending.
constexpr std::size_t kDoVariableCharacters = 256;

void open_do(ZEKScope& scope) {
    ZekRunState& state = zek_run_state();
    if (!zek_open_nesting(scope)) return;
    // The default for a DO that names no variable; read_do_variable overwrites it when there is a
    // name, so it has to be set before the name is read.
    state.do_variable_global = true;
    const int32_t line = zek_statement_line(scope);
    ZEKDoBlock* block = nullptr;
    if (zek_first_pass(scope)) {
        auto made = std::make_unique<ZEKDoBlock>(*scope.currentBlock(), line);
        block = made.get();
        scope.currentBlock()->addBlock(std::move(made));
    } else {
        // A block met again may have been rebuilt since its first pass, so every kind from
        // do_block (9) to do_values (13) is accepted, not just the plain one.
        block = zek_do_block(zek_revisit_block(scope, zek_kind::do_block, zek_kind::do_values,
                                               "Do Block processing: internal error"));
        if (block == nullptr) return;
    }
    zek_enter_block(scope, *block);
    // end_do puts these two back. A DO opened among skipped lines saves execution as false, so its
    // ENDDO does not switch execution on again.
    block->outer_executing = state.execution;
    block->outer_loop_skip = state.loop_skip;
}

// The current DO block, rebuilt in its place as a FROM/TO/BY block when it
// is a plain one; null (an internal error) when no DO is current.
ZEKDoFromToByBlock* from_to_by_block(ZEKScope& scope) {
    ZEKDoBlock* block = zek_do_block(scope.currentBlock());
    if (block == nullptr) {
        zek_internal_error("Control block handling error");
        return nullptr;
    }
    if (block->kind() == zek_kind::do_from_to_by) return static_cast<ZEKDoFromToByBlock*>(block);
    // A loop over arrays, indices or values cannot become a counting loop: null comes back without
    // an error, and take_value then drops the value.
    if (block->kind() != zek_kind::do_block) return nullptr;
    ZEKBaseScope* owner = block->owner();
    auto rebuilt = std::make_unique<ZEKDoFromToByBlock>(*block);
    ZEKDoFromToByBlock* made = rebuilt.get();
    // The block handed back by replaceBlock is dropped at once and destroyed, so neither the old
    // pointer nor the scope's current block may be used until setCurrentBlock names the new one.
    owner->replaceBlock(owner->currentBlockIndex(), std::move(rebuilt));
    scope.setCurrentBlock(made);
    return made;
}

void start_from_to_by(ZEKScope& scope) {
    ZEKDoBlock* block = zek_do_block(scope.currentBlock());
    // A block that already has its special kind is being run again. Its old variable pointer is
    // cleared because make_loop_variable refuses a block that still has one.
    if (block != nullptr && block->kind() != zek_kind::do_block) {
        block->setLoopVariable(nullptr);
        return;
    }
    from_to_by_block(scope);
}

void take_value(ZEKScope& scope, int32_t action) {
    ZEKDoFromToByBlock* block = from_to_by_block(scope);
    if (block == nullptr) return;
    // A failed expression reads as 0.0 with its error pending or raised, and that 0.0 is still
    // stored as the limit.
    const double value = scope.realResult();
    if (action == 7) block->from = value;
    if (action == 8) block->to = value;
    if (action == 9) block->by = value;
}

// The loop variable of the statement: an existing variable of its name is
// replaced unless a running loop holds it.
void make_loop_variable(ZEKScope& scope) {
    ZekRunState& state = zek_run_state();
    ZEKDoBlock* block = zek_do_block(scope.currentBlock());
    if (block == nullptr) {
        zek_internal_error("Control block handling error");
        return;
    }
    // Taking the name empties it in the scope, so a later DO without a name does not inherit this
    // one.
    std::string name = std::exchange(scope.doVariableName(), std::string());
    const bool global = state.do_variable_global;
    // A counting loop with no pass to make still gets its variable and stays open; only execution
    // goes off, until end_do restores the outer value.
    if (state.execution && block->kind() == zek_kind::do_from_to_by &&
        static_cast<const ZEKDoFromToByBlock*>(block)->runsNoTime()) {
        state.execution = false;
    }
    if (state.execution && block->kind() != zek_kind::do_block && block->kind() != zek_kind::do_from_to_by) {
        zek_internal_error("Control block handling error");
        return;
    }
    if (block->loopVariable() != nullptr) {
        zek_internal_error("PRECONDITION Failed");
        return;
    }
    ZEKLocalVariableStore& store = scope.store();
    if (!name.empty()) {
        std::string type_name;
        if (const int32_t token = store.tokenOfName(name, global, type_name); token != 0) {
            const ZEKVariable* existing = store.variableOfToken(token);
            if (existing != nullptr && !existing->isDeletable()) {
                zek_set_message_name(1, (global ? "!!" : "!") + name);
                zek_raise_engine_error(26);
                return;
            }
            store.releaseToken(token);
        }
    }
    // An unnamed variable is made global: the temporaries of the line that
    // made it go when the line ends, the loop's variable with the loop.
    ZEKVariable* variable = store.CreateVariable(name, "REAL", name.empty() || global);
    if (variable == nullptr) return;
    variable->setReal(1.0);
    block->setLoopVariable(variable);
    // While lines run, the variable is locked against deletion. An inner DO of the same name and
    // the same global or local sort finds it not deletable above and raises error 26 instead of
    // releasing it under the running loop.
    if (state.execution) {
        variable->setDeletable(false);
        variable->setlValue(false);
    }
    block->initialiseLoopVariable();
}

void end_do(ZEKScope& scope) {
    ZekRunState& state = zek_run_state();
    if ((trace_flag<kMacroEngineFlag>() & 8) != 0) zek_write_block_dump(scope);
    ZEKDoBlock* block = zek_do_block(scope.currentBlock());
    if (block == nullptr) {
        zek_misplaced_word(scope, ZekBlockWord::end_do);
        return;
    }
    // Recorded before the test for another pass, because leave_loop takes -1 to mean that the
    // ENDDO has not been reached yet.
    block->end_line = zek_statement_line(scope);
    if (state.execution && block->returnToDo()) {
        scope.sourceIterator().jumpTo(block->do_line);
        // With the index at -1 the next child is number 0, so the new pass meets the nested blocks
        // from the first again. The loop's block stays open, with no clean-up, on this path.
        block->setCurrentBlockIndex(-1);
        return;
    }
    // During a label search the execution and skip states are left as they stand; the block is
    // still cleaned up and closed.
    if (!state.label_search) {
        state.execution = block->outer_executing;
        state.loop_skip = block->outer_loop_skip;
    }
    block->exitCleanUp(scope.store());
    zek_close_block(scope);
}

void read_do_variable(ZEKScope& scope, int32_t action) {
    std::array<int32_t, kDoVariableCharacters> codes{};
    // The clamp keeps the copying loop inside the array: a reported length of 300 yields 256
    // characters, and a negative one counts as 0 and is refused.
    const int32_t length = std::clamp(TKVNMA(codes), 0, static_cast<int32_t>(codes.size()));
    if (length == 0) {
        zek_internal_error("DO Loop Variable Name Error");
        return;
    }
    std::string& name = scope.doVariableName();
    name.clear();
    for (int32_t i = 0; i < length; ++i) name += static_cast<char>(codes[static_cast<std::size_t>(i)]);
    zek_run_state().do_variable_global = action == 99;
}

// The nearest loop from the current block outwards, made current, and the
// number of blocks passed on the way; null with (46, 17) outside a loop.
ZEKDoBlock* find_loop(ZEKScope& scope, int32_t& passed) {
    passed = 0;
    ZEKBaseScope* block = scope.currentBlock();
    while (zek_do_block(block) == nullptr) {
        // Kinds below control (6) are scopes, so the walk has left the blocks without meeting a
        // loop. A base scope starts out as its own owner, so this test is also what ends the walk.
        if (block->kind() < zek_kind::control) {
            zek_raise_engine_error(17);
            return nullptr;
        }
        block = block->owner();
        ++passed;
    }
    if (scope.nestingCount() - passed < 1) {
        zek_internal_error("PRECONDITION Failed");
        return nullptr;
    }
    scope.setCurrentBlock(block);
    // With a nesting count of 3 and 2 blocks passed, the count becomes 1, the loop itself. On the
    // error paths neither the count nor the current block changes.
    scope.setNestingCount(scope.nestingCount() - passed);
    return zek_do_block(block);
}

// The loop left: at once after its ENDDO when that has run, otherwise by
// passing over the lines up to it.
void leave_loop(ZEKScope& scope, ZEKDoBlock& loop, ZEKBaseScope* before, int32_t passed) {
    ZekRunState& state = zek_run_state();
    if (loop.end_line == -1) {
        // The lines up to the ENDDO are still to be read, including the ends of the inner blocks,
        // so the changes find_loop made are undone here. The ENDDO later restores both flags from
        // the loop's block.
        scope.setCurrentBlock(before);
        scope.setNestingCount(scope.nestingCount() + passed);
        state.loop_skip = true;
        state.execution = false;
        return;
    }
    if (!scope.sourceIterator().jumpTo(loop.end_line + 1)) return;
    // With execution off, end_do cannot start another pass and goes straight to closing the loop,
    // where the outer execution state comes back.
    state.execution = false;
    end_do(scope);
}

void break_or_skip(ZEKScope& scope, bool skip) {
    ZekRunState& state = zek_run_state();
    if (!state.execution) return;
    ZEKBaseScope* before = scope.currentBlock();
    int32_t passed = 0;
    ZEKDoBlock* loop = find_loop(scope, passed);
    if (loop == nullptr) return;
    // When no further pass is due, a skip falls through and leaves the loop just as a break does.
    if (skip && loop->returnToDo()) {
        scope.sourceIterator().jumpTo(loop->do_line);
        loop->setCurrentBlockIndex(-1);
        return;
    }
    leave_loop(scope, *loop, before, passed);
}

}  // namespace

void zek_do_action(ZEKScope& scope, int32_t action) {
    switch (action) {
        case 5: return open_do(scope);
        case 6: return start_from_to_by(scope);
        case 7:
        case 8:
        case 9: return take_value(scope, action);
        case 10: return make_loop_variable(scope);
        case 11: return end_do(scope);
        case 98:
        case 99: return read_do_variable(scope, action);
        default: return;
    }
}

void zek_loop_exit_action(ZEKScope& scope, int32_t action) {
    switch (action) {
        case 12: return break_or_skip(scope, false);
        case 13: return break_or_skip(scope, true);
        case 14:
        case 15:
            // A condition whose value cannot be had reads as false, so the loop is not left and
            // the error stays with the line.
            if (scope.booleanResult()) break_or_skip(scope, action == 15);
            return;
        // Makes the nearest loop the current block as find_loop does, but without a jump and
        // without touching the nesting count.
        case 19: {
            if (!zek_run_state().execution) return;
            ZEKBaseScope* block = scope.currentBlock();
            while (zek_do_block(block) == nullptr) {
                if (block->kind() < zek_kind::control) {
                    zek_raise_engine_error(17);
                    return;
                }
                block = block->owner();
            }
            scope.setCurrentBlock(block);
            return;
        }
        default: return;
    }
}

}  // namespace krv
