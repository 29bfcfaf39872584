// DO VALUES and DO INDICES: over the value of an expression, or over the
// selection or value of a LIST, SELECTOR or TEXTPANE gadget of a form. The
// statement's VALUES or INDICES word rebuilds the DO block as an array loop
// with a fresh loop variable; the array then binds the loop and starts it.
#include <array>
#include <memory>
#include <string>

#include "language/macro/blocks/control_blocks.h"
#include "language/macro/current_store.h"
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine/routine_bridges.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/scopes/scope_actions.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/values/expression_results.h"
#include "module/sp/token_accessors.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Bounds the form name and the gadget word alike: a longer one is cut to its first 64 characters
// before it is looked up.
constexpr std::size_t kFormNameCharacters = 64;

// The current DO block rebuilt in its place as the array loop of the kind.
ZEKDoArrayBlock* array_block(ZEKScope& scope, int32_t kind) {
    // Nothing here tests the run state, so the block gets its array kind even while statements are
    // being passed over.
    ZEKDoBlock* block = zek_do_block(scope.currentBlock());
    if (block == nullptr) {
        zek_internal_error("Control block handling error");
        return nullptr;
    }
    // A block already of the wanted kind is kept, so a repeated request does not rebuild it. The
    // cast holds because both callers' kinds, do_values and do_indices, are array loops.
    if (block->kind() == kind) return static_cast<ZEKDoArrayBlock*>(block);
    ZEKBaseScope* owner = block->owner();
    std::unique_ptr<ZEKDoArrayBlock> rebuilt;
    if (kind == zek_kind::do_values) {
        rebuilt = std::make_unique<ZEKDoValuesBlock>(*block);
    } else {
        rebuilt = std::make_unique<ZEKDoIndexBlock>(*block);
    }
    // The raw pointer is taken before the move empties rebuilt. The owner was likewise read from
    // the old block before replaceBlock puts the new one in its slot, after which block must not
    // be used.
    ZEKDoArrayBlock* made = rebuilt.get();
    owner->replaceBlock(owner->currentBlockIndex(), std::move(rebuilt));
    // The scope keeps its own pointer to the current block, which would otherwise still name the
    // replaced one.
    scope.setCurrentBlock(made);
    return made;
}

// The steps that bind an array expect the VALUES or INDICES step to have rebuilt the block
// already. Unlike array_block this one converts nothing: a plain DO block is an internal error.
ZEKDoArrayBlock* current_array_block(ZEKScope& scope) {
    ZEKDoBlock* block = zek_do_block(scope.currentBlock());
    if (block == nullptr || (block->kind() != zek_kind::do_values && block->kind() != zek_kind::do_indices)) {
        zek_internal_error("Control block handling error");
        return nullptr;
    }
    return static_cast<ZEKDoArrayBlock*>(block);
}

// Action 46: the statement's expression as the array.
void expression_array(ZEKScope& scope) {
    ZEKDoArrayBlock* block = current_array_block(scope);
    // With execution off the expression is not evaluated and the loop stays unbound.
    if (block == nullptr || !zek_run_state().execution) return;
    int32_t token = 0;
    if (!zek_function_result("ARRAY", token)) {
        if (NXUNDF(token)) {
            // No value: the loop runs no time, and that is no error.
            zek_run_state().execution = false;
            // doArrayAction is not reached on this path, so the loop variable made for the
            // statement is given back here. It is marked deletable before its token is released,
            // and the block's pointer is cleared so that nothing follows it afterwards.
            if (ZEKVariable* variable = block->loopVariable()) {
                variable->setDeletable(true);
                scope.store().releaseToken(variable->token());
            }
            block->setLoopVariable(nullptr);
            return;
        }
        block->exitCleanUp(scope.store());
        zek_raise_engine_error(79);
        return;
    }
    ZEKVariable* array = scope.store().variableOfToken(token);
    if (array == nullptr) zek_fatal_error("DO Loop Array Variable Error", 1, "scope");
    scope.doArrayAction(*block, *array, zek_run_state().do_variable_global);
}

// A global function of the language on the tokens; 0 when it gave nothing.
int32_t call(std::string_view name, std::span<const int32_t> arguments) {
    return zek_current_store().callFunction(name, arguments);
}

// The text as an unnamed local STRING, the form in which the language's functions take a name; 0
// when the variable could not be made.
int32_t new_text(std::string_view text) {
    ZEKVariable* variable = zek_current_store().CreateVariable("", "STRING", false);
    if (variable == nullptr) return 0;
    variable->setValue(std::string(text));
    return variable->token();
}

// Actions 42, 48 and 67: the form named by the statement's global variable,
// its gadget named by the statement's word.
void gadget_array(ZEKScope& scope, int32_t action) {
    ZEKDoArrayBlock* block = current_array_block(scope);
    if (block == nullptr || !zek_run_state().execution) return;
    ZEKLocalVariableStore& store = scope.store();
    std::array<int32_t, kFormNameCharacters> codes{};
    // TKVNMA answers the length, which is clamped to the buffer so that the loop below neither
    // runs past it nor counts from a negative number.
    const int32_t length = std::clamp(TKVNMA(codes), 0, static_cast<int32_t>(codes.size()));
    std::string form_name;
    for (int32_t i = 0; i < length; ++i) form_name += static_cast<char>(codes[static_cast<std::size_t>(i)]);
    // An empty name is not looked up; it ends in error 34 just as an unknown form does.
    const ZEKVariable* form = form_name.empty() ? nullptr : store.variableOfName(form_name, true);
    if (form == nullptr) {
        block->exitCleanUp(store);
        zek_raise_engine_error(34);
        return;
    }
    // One character more than TKWRDT is offered, so the last stays zero.
    std::array<char, kFormNameCharacters + 1> word{};
    const int32_t word_length = std::clamp(TKWRDT(std::span<char>(word).first(kFormNameCharacters)), 0,
                                           static_cast<int32_t>(kFormNameCharacters));
    const std::string gadget_name(word.data(), static_cast<std::size_t>(word_length));
    // An empty word leaves name_token 0, which skips the ATTRIBUTE call and leads to error 35, the
    // same answer as for a gadget the form does not have.
    const int32_t name_token = gadget_name.empty() ? 0 : new_text(gadget_name);
    const std::array<int32_t, 2> form_and_name = {form->token(), name_token};
    const int32_t gadget = name_token == 0 ? 0 : call("ATTRIBUTE", form_and_name);
    const ZEKVariable* gadget_variable = gadget == 0 ? nullptr : store.variableOfToken(gadget);
    if (gadget_variable == nullptr || gadget_variable->typeName() == "ERROR") {
        block->exitCleanUp(store);
        zek_raise_engine_error(35);
        return;
    }
    // The gadget's kind is read as the language reads it; a gadget of
    // another kind is walked all the same.
    const std::array<int32_t, 1> of_gadget = {gadget};
    // The answer is dropped, so no kind is refused here.
    call("TYPE", of_gadget);
    int32_t result = 0;
    // Action 48 walks the gadget's value: its VAL attribute is fetched, then dereferenced to reach
    // the array. Actions 42 and 67 walk what SELECTION gives for RTEXT.
    if (action == 48) {
        const std::array<int32_t, 2> value_of = {gadget, new_text("VAL")};
        const int32_t value = call("ATTRIBUTE", value_of);
        const ZEKVariable* value_variable = value == 0 ? nullptr : store.variableOfToken(value);
        if (value_variable == nullptr || value_variable->typeName() == "ERROR") {
            block->exitCleanUp(store);
            zek_raise_engine_error(35);
            return;
        }
        const std::array<int32_t, 1> dereferenced = {value};
        result = call("DEREFERENCE", dereferenced);
    } else {
        const std::array<int32_t, 2> selection = {gadget, new_text("RTEXT")};
        result = call("SELECTION", selection);
    }
    ZEKVariable* answer = store.variableOfToken(result);
    if (answer == nullptr) zek_fatal_error("DO LIST Gadget Error", 2, "scope");
    // An ERROR from the last call is reported as it stands, whereas a failed ATTRIBUTE above is
    // replaced by error 35.
    if (answer->typeName() == "ERROR") {
        block->exitCleanUp(store);
        zek_report_error(result);
        return;
    }
    if (answer->resolvedType() != zek_type::array) {
        block->exitCleanUp(store);
        zek_raise_engine_error(44);
        return;
    }
    scope.doArrayAction(*block, *answer, zek_run_state().do_variable_global);
}

}  // namespace

// Any earlier loop variable is released first, so a block holds one at a time. The new one is
// unnamed because the statement's name is attached only in doArrayAction, once the array is known.
// A failed creation leaves null in the block, which doArrayAction treats as fatal.
void ZEKScope::makeTemporaryDoLoopVariable(ZEKDoBlock& block, std::string_view type_name) {
    const RoutineTrace<kMacroEngineFlag> trace("ZEKScope::makeTemporaryDoLoopVariable");
    if (ZEKVariable* variable = block.loopVariable()) {
        variable->setDeletable(true);
        store().releaseToken(variable->token());
    }
    block.setLoopVariable(store().CreateVariable("", type_name, false));
}

void ZEKScope::doArrayAction(ZEKDoArrayBlock& block, ZEKVariable& array, bool global) {
    const RoutineTrace<kMacroEngineFlag> trace("ZEKScope::doArrayAction");
    ZEKLocalVariableStore& local = store();
    // Taking the name also empties it, whichever way this method ends, so a later DO without a
    // name cannot inherit this one.
    const std::string name = std::exchange(doVariableName(), std::string());
    if (!name.empty()) {
        std::string type_name;
        // The name must be free before the loop variable can take it. A deletable holder is
        // released; one that may not be deleted raises error 43, its name shown with "!!" when
        // global and "!" when local.
        if (const int32_t token = local.tokenOfName(name, global, type_name); token != 0) {
            const ZEKVariable* existing = local.variableOfToken(token);
            if (existing != nullptr && !existing->isDeletable()) {
                zek_set_message_name(1, (global ? "!!" : "!") + name);
                zek_raise_engine_error(43);
                block.setLoopVariable(nullptr);
                return;
            }
            local.releaseToken(token);
        }
    }
    ZEKVariable* variable = block.loopVariable();
    if (variable == nullptr) zek_fatal_error("DO Loop Variable Error", 3, "scope");
    // Unnamed, it is the loop's own: out of the line's temporaries, so that
    // it lives as long as the loop, which releases it.
    if (!name.empty()) {
        local.setVariableName(variable->token(), global, name);
    } else {
        local.setScopeGlobal(variable->token());
    }
    ZEKVariable* walked = array.resolve();
    // The search starts at -1 so that index 0 counts too; a negative answer means no element is
    // defined. The loop then runs no time, but its variable has already been named: DO INDICES
    // over an empty array leaves a REAL of 0 under that name, while a REFERENCE is left as it was
    // made.
    if (walked->typeCode() != zek_type::array || walked->nextDefinedIndex(-1) < 0) {
        zek_run_state().execution = false;
        if (variable->typeCode() == zek_type::real) variable->setReal(0.0);
        return;
    }
    // An unnamed local array would go with the line's temporaries while the loop still walks it.
    // It is moved out of them and its token noted in the block as owned; a named array is left
    // alone and not noted.
    if (local.isLocalUnnamed(walked)) {
        local.setScopeGlobal(walked->token());
        block.owned_token = walked->token();
    }
    block.initialiseLoopVariable();
    // The array is set before firstIteration, which is passed none and has only the block to work
    // from.
    block.setArray(walked);
    block.firstIteration();
}

// A loop takes two actions in order: 44 or 45 shapes the block and makes its variable, then 46,
// 42, 48 or 67 finds the array and starts it.
void zek_scope_action(ZEKScope& scope, int32_t action) {
    switch (action) {
        case 44:
        case 45: {
            const int32_t kind = action == 44 ? zek_kind::do_values : zek_kind::do_indices;
            if (ZEKDoArrayBlock* block = array_block(scope, kind)) {
                // VALUES walks with a REFERENCE, INDICES with a REAL that holds the index. When
                // there was no DO block, array_block has already raised the error and no variable
                // is made.
                scope.makeTemporaryDoLoopVariable(*block, action == 44 ? "REFERENCE" : "REAL");
            }
            return;
        }
        case 46: expression_array(scope); return;
        default: gadget_array(scope, action); return;
    }
}

}  // namespace krv
