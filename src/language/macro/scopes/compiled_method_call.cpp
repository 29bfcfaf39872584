// Compiled method calls: the line's text read for the one shape taken, the
// call's preconditions checked as the method checks them, the method run on
// the variables themselves, and the proof against the full path.
#include "language/macro/scopes/compiled_method_call.h"

#include <array>
#include <limits>
#include <span>
#include <utility>

#include "language/macro/calls/code_starts.h"
#include "language/macro/current_store.h"
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/scopes/compiled_call_line.h"
#include "language/macro/scopes/compiled_line_locals.h"
#include "language/macro/scopes/kept_parse.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/macro/varstore/variable_store.h"
#include "language/values/zizoz/method_routines.h"

namespace krv {
namespace {

// The argument types whose operand the full path passes as it is: no
// DEREFERENCE method runs for them, and their copy is their value.
bool plain_argument_type(int32_t type) {
    return type == zek_type::real || type == zek_type::string || type == zek_type::boolean;
}

}  // namespace

ZEKCompiledMethodCall::ZEKCompiledMethodCall() = default;
ZEKCompiledMethodCall::~ZEKCompiledMethodCall() = default;

std::unique_ptr<ZEKCompiledMethodCall> ZEKCompiledMethodCall::compile(std::string_view line) {
    line = compiled_line_text(line);
    auto compiled = std::make_unique<ZEKCompiledMethodCall>();
    CompiledLineReader reader(line);
    std::string method;
    const auto general = [&]() -> std::unique_ptr<ZEKCompiledMethodCall> {
        compiled->general_ = ZEKCompiledCallLine::compile(line);
        if (compiled->general_ == nullptr) return nullptr;
        return std::move(compiled);
    };
    if (!reader.variable(compiled->array_.name) || !reader.take_here('.') || !reader.name(method) ||
        method != "APPEND") {
        return general();
    }
    if (!reader.take_here('(') || !reader.variable(compiled->argument_.name)) return general();
    reader.skip_blanks();
    if (!reader.take_here(')') || !reader.at_end()) return general();
    return compiled;
}

bool ZEKCompiledMethodCall::proven() const {
    return general_ != nullptr ? general_->proven() : state_ == State::proven;
}

bool ZEKCompiledMethodCall::refused() const {
    return general_ != nullptr ? general_->refused() : state_ == State::refused;
}

bool ZEKCompiledMethodCall::read_slot(Slot& slot, ZEKVariable*& variable) const {
    return compiled_call_slot_variable(slot, state_ == State::proven, variable);
}

bool ZEKCompiledMethodCall::evaluate() {
    if (general_ != nullptr) return general_->evaluate();
    array_variable_ = nullptr;
    argument_variable_ = nullptr;
    if (state_ == State::refused) return false;
    const ZekEngineData& engine = zek_engine_data();
    // The counters are moved as the full path's temporaries would move them,
    // which holds only while every token is fresh.
    if (engine.tokens_wrapped || engine.token_counter > std::numeric_limits<int32_t>::max() - token_step_) return false;
    ZEKVariable* array = nullptr;
    ZEKVariable* argument = nullptr;
    if (!read_slot(array_, array) || !read_slot(argument_, argument)) return false;
    if (array->typeCode() != zek_type::array || !plain_argument_type(argument->typeCode()) || !argument->isSet()) {
        return false;
    }
    if (array == argument) return false;
    // The method's own preconditions: an array that may be changed and has
    // no element 0; an index past the highest that can be had.
    ZEKLocalVariableStore& store = zek_current_store();
    if (!store.isValidLValue(array->token()) || store.getElement(array->token(), 0) != 0) return false;
    const int32_t highest = std::max(store.arrayHighestIndex(array->token()), 0);
    // An array already at the store's highest index refuses the append with
    // its own message, which only the full path gives.
    if (highest >= kZekHighestStoreIndex) return false;
    array_.type = array->typeCode();
    argument_.type = argument->typeCode();
    array_variable_ = array;
    argument_variable_ = argument;
    highest_ = highest;
    return true;
}

bool ZEKCompiledMethodCall::commit() {
    if (general_ != nullptr) return general_->commit();
    ZekEngineData& engine = zek_engine_data();
    const int32_t first = engine.token_counter;
    const uint64_t first_serial = engine.serial_counter;
    // The copy takes the token and serial number the full path's copy takes.
    engine.token_counter = first + copy_token_offset_ - 1;
    engine.serial_counter = first_serial + copy_serial_offset_ - 1;
    // The method look-up's own answers, as the dispatch leaves them for a
    // method of the language's own.
    engine.form_retyped = false;
    // The method routine's steps show in the engine's trace; without it the
    // copy is made where the method would leave it, at the index evaluate()
    // found free.
    if (zek_run_state().direct_appends && !zek_tracing()) {
        // The token is fresh (evaluate() saw the counter short of its end),
        // so the token table takes it.
        zek_current_store().appendCopy(*array_variable_, highest_ + 1, *argument_variable_);
    } else {
        const std::array<int32_t, 2> tokens = {array_variable_->token(), argument_variable_->token()};
        int32_t count = 2;
        int32_t error = 0;
        NXARAP(std::span<const int32_t>(tokens), count, error);
    }
    engine.token_counter = first + token_step_;
    engine.serial_counter = first_serial + serial_step_;
    zek_restore_token_values(values_after_);
    NxLibraryRecord& record = nx_record();
    record.access_path = path_after_;
    if (register_moves_) record.result_register = first + register_offset_;
    array_variable_ = nullptr;
    argument_variable_ = nullptr;
    return true;
}

void ZEKCompiledMethodCall::beginProof() {
    if (general_ != nullptr) return general_->beginProof();
    const ZekEngineData& engine = zek_engine_data();
    tokens_before_ = engine.token_counter;
    serials_before_ = engine.serial_counter;
    stacked_before_ = zek_current_store().stackedTokens();
    register_before_ = nx_record().result_register;
    function_result_before_ = zek_run_state().function_result;
}

void ZEKCompiledMethodCall::endProof(bool clean) {
    if (general_ != nullptr) return general_->endProof(clean);
    const ZekEngineData& engine = zek_engine_data();
    const NxLibraryRecord& record = nx_record();
    ZEKLocalVariableStore& store = zek_current_store();
    ZEKVariable* array = array_variable_;
    ZEKVariable* argument = argument_variable_;
    array_variable_ = nullptr;
    argument_variable_ = nullptr;
    bool same = clean && !engine.tokens_wrapped && engine.token_counter >= tokens_before_ &&
                engine.serial_counter >= serials_before_ && store.stackedTokens() == stacked_before_ &&
                zek_run_state().function_result == function_result_before_;
    // The variables are still the ones found, of the types found.
    same = same && store.namedOfToken(array_.token) == array && store.namedOfToken(argument_.token) == argument &&
           array->typeCode() == array_.type && argument->typeCode() == argument_.type;
    ZEKVariable* copy = nullptr;
    if (same) {
        const int32_t token = store.getElement(array->token(), highest_ + 1);
        copy = token != 0 ? store.variableOfToken(token) : nullptr;
        same = store.arrayHighestIndex(array->token()) == highest_ + 1 && copy != nullptr && copy != argument &&
               token > tokens_before_ && token <= engine.token_counter && copy->serial() > serials_before_ &&
               copy->serial() <= engine.serial_counter && copy->typeCode() == argument->typeCode() &&
               copy->isSet() && copy->isEqual(*argument);
    }
    const bool moved = record.result_register != register_before_;
    if (same && moved &&
        !(record.result_register > tokens_before_ && record.result_register <= engine.token_counter)) {
        same = false;
    }
    if (!same) {
        state_ = State::refused;
        return;
    }
    token_step_ = engine.token_counter - tokens_before_;
    serial_step_ = engine.serial_counter - serials_before_;
    copy_token_offset_ = copy->token() - tokens_before_;
    copy_serial_offset_ = copy->serial() - serials_before_;
    path_after_ = record.access_path;
    values_after_ = scanner_values();
    register_moves_ = moved;
    register_offset_ = record.result_register - tokens_before_;
    state_ = State::proven;
}

}  // namespace krv
