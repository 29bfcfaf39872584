// Compiled method-call lines: the line's text read for the shape taken, the
// proof against the watched full path, the call and copy made as its steps
// make them, and a failed call taken back.
#include "language/macro/scopes/compiled_call_line.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "language/macro/current_store.h"
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/entries/entry_values.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/scopes/compiled_line_locals.h"
#include "language/macro/scopes/kept_parse.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/macro/varstore/variable_store.h"
#include "language/values/expression_actions.h"
#include "language/values/zizoz/value_operands.h"

namespace krv {
namespace {

// Room left on the token counter for one pass's temporaries.
constexpr int32_t kCallLineTokenRoom = 1 << 20;
constexpr std::size_t kCallLineMostArguments = 16;

class CallLineReader : public CompiledLineReader {
public:
    using CompiledLineReader::CompiledLineReader;

    // Digits with at most one point among them, not followed by a name's
    // character; or a quoted text without a quote inside.
    bool constant(ZEKCompiledCallLine::Argument& argument) {
        skip_blanks();
        const std::size_t start = position_;
        if (position_ < text_.size() && text_[position_] == '\'') {
            const std::size_t close = text_.find('\'', position_ + 1);
            if (close == std::string_view::npos) return false;
            argument.text = true;
            position_ = close + 1;
        } else {
            bool digits = false;
            bool point = false;
            while (position_ < text_.size()) {
                const char c = text_[position_];
                if (c >= '0' && c <= '9') {
                    digits = true;
                } else if (c == '.' && !point) {
                    point = true;
                } else {
                    break;
                }
                ++position_;
            }
            if (!digits || (position_ < text_.size() && compiled_line_name_character(text_[position_]))) return false;
        }
        argument.constant = true;
        argument.written = std::string(text_.substr(start, position_ - start));
        return true;
    }
};

// The built-in values whose methods make new values of the operands and
// touch nothing else before they fail: a call of one is taken back by
// releasing what it made.
bool callable_value(const ZEKVariable& variable) {
    const int32_t code = variable.typeCode();
    if (code == zek_type::real || code == zek_type::string || code == zek_type::boolean) return true;
    if (code < zek_type::first_object) return false;
    const std::string_view name = zek_trimmed(variable.typeName());
    return name == "POSITION" || name == "DIRECTION" || name == "ORIENTATION";
}

// A variable of a temporary: the temporary itself or a part of one (an
// object's members and an array's elements are held by the global table).
bool part_of_temporary(const ZEKLocalVariableStore& store, ZEKVariable* variable) {
    while (variable->owner() != nullptr) variable = variable->owner();
    ZEKVariable* held = nullptr;
    return store.tableOfToken(variable->token(), held) == kZekLocalUnnamed && held == variable;
}

}  // namespace

ZEKCompiledCallLine::ZEKCompiledCallLine() = default;
ZEKCompiledCallLine::~ZEKCompiledCallLine() = default;

std::unique_ptr<ZEKCompiledCallLine> ZEKCompiledCallLine::compile(std::string_view line) {
    line = compiled_line_text(line);
    auto compiled = std::make_unique<ZEKCompiledCallLine>();
    CallLineReader reader(line);
    std::string first;
    if (!reader.variable(first)) return nullptr;
    if (reader.take('=')) {
        compiled->assigns_ = true;
        compiled->target_.name = first;
        if (!reader.variable(compiled->receiver_.name)) return nullptr;
    } else {
        compiled->receiver_.name = first;
    }
    if (!reader.take_here('.') || !reader.name(compiled->method_) || !reader.take_here('(')) return nullptr;
    // DELETE takes its receiver away, which no failed call may leave done.
    if (compiled->method_ == "DELETE") return nullptr;
    if (!reader.take(')')) {
        while (true) {
            Argument argument;
            if (reader.peek('!')) {
                if (!reader.variable(argument.slot.name)) return nullptr;
            } else if (!reader.constant(argument)) {
                return nullptr;
            }
            compiled->arguments_.push_back(std::move(argument));
            if (compiled->arguments_.size() > kCallLineMostArguments) return nullptr;
            if (reader.take(')')) break;
            if (!reader.take(',')) return nullptr;
        }
    }
    if (!reader.at_end()) return nullptr;
    compiled->tokens_.assign(compiled->arguments_.size() + 1, 0);
    return compiled;
}

bool ZEKCompiledCallLine::read_slot(Slot& slot, ZEKVariable*& variable) const {
    return compiled_call_slot_variable(slot, state_ == State::proven, variable);
}

// A method of the name written in the language could do anything before it
// fails; the lists only grow, and a list once filed stays.
bool ZEKCompiledCallLine::built_in_only() {
    if (methods_ == nullptr) {
        methods_ = zek_engine_data().functions.find(method_);
        if (methods_ == nullptr) return false;
        methods_seen_ = 0;
    }
    if (methods_->size() != methods_seen_) {
        built_in_ = std::ranges::all_of(*methods_, [](const ZEKMethod* method) { return method->body_line == 0; });
        methods_seen_ = methods_->size();
    }
    return built_in_;
}

bool ZEKCompiledCallLine::evaluate() {
    receiver_variable_ = nullptr;
    target_variable_ = nullptr;
    if (state_ == State::refused) return false;
    const ZekEngineData& engine = zek_engine_data();
    // The counters are moved as the full path's temporaries would move them,
    // which holds only while every token is fresh; the engine's trace shows
    // the steps' own entries.
    if (!zek_run_state().compile_calls || zek_tracing() || engine.tokens_wrapped ||
        engine.token_counter > std::numeric_limits<int32_t>::max() - kCallLineTokenRoom || engine.any_assignments != nullptr) {
        return false;
    }
    if (!built_in_only()) return false;
    ZEKVariable* receiver = nullptr;
    if (!read_slot(receiver_, receiver) || !callable_value(*receiver)) return false;
    for (Argument& argument : arguments_) {
        ZEKVariable* variable = nullptr;
        if (!argument.constant && !read_slot(argument.slot, variable)) return false;
    }
    ZEKVariable* target = nullptr;
    if (assigns_) {
        if (!read_slot(target_, target) || !callable_value(*target)) return false;
        if (!zek_current_store().isValidLValue(target->token())) return false;
    }
    if (state_ != State::proven) {
        receiver_.type = receiver->typeCode();
        if (target != nullptr) target_.type = target->typeCode();
        for (Argument& argument : arguments_) {
            if (argument.constant) continue;
            ZEKVariable* variable = compiled_line_local(argument.slot.name, argument.slot.token);
            argument.slot.type = variable->typeCode();
        }
    }
    receiver_variable_ = receiver;
    target_variable_ = target;
    return true;
}

bool ZEKCompiledCallLine::commit() {
    ZekEngineData& engine = zek_engine_data();
    ZekRunState& state = zek_run_state();
    ZEKLocalVariableStore& store = zek_current_store();
    const int32_t first = engine.token_counter;
    const uint64_t first_serial = engine.serial_counter;
    const uint64_t first_stamp = engine.entry_stamps;
    // The constants take the tokens and serial numbers the records' gave
    // them, and the call finds the counters where the records left them.
    for (std::size_t i = 0; i < arguments_.size(); ++i) {
        Argument& argument = arguments_[i];
        if (!argument.constant) {
            tokens_[i + 1] = argument.slot.token;
            continue;
        }
        engine.token_counter = first + argument.token_offset - 1;
        engine.serial_counter = first_serial + argument.serial_offset - 1;
        tokens_[i + 1] = argument.text ? nx_new_string(argument.value) : nx_new_real(argument.real);
        if (tokens_[i + 1] != first + argument.token_offset) {
            take_back(first, first_serial, first_stamp);
            receiver_variable_ = nullptr;
            target_variable_ = nullptr;
            return false;
        }
    }
    engine.token_counter = first + call_token_offset_;
    engine.serial_counter = first_serial + call_serial_offset_;
    // The method-call step starts the access path afresh.
    nx_record().access_path = NxAccessPath{};
    const int32_t pending = state.pending_error;
    const bool abandoning = state.abandon;
    const int32_t result = nx_call_method(method_, receiver_variable_->token(), tokens_,
                                          static_cast<int32_t>(arguments_.size()), 0);
    ZEKVariable* answer = nullptr;
    const bool fresh = result_operand_ < 0 ? result > first && store.tableOfToken(result, answer) == kZekLocalUnnamed
                                           : result == tokens_[static_cast<std::size_t>(result_operand_)] &&
                                                 (answer = store.variableOfToken(result)) != nullptr;
    const bool answered = fresh && answer->typeCode() == result_type_ && state.pending_error == pending &&
                          state.abandon == abandoning;
    receiver_variable_ = nullptr;
    if (!answered) {
        take_back(first, first_serial, first_stamp);
        state.pending_error = pending;
        state.abandon = abandoning;
        target_variable_ = nullptr;
        return false;
    }
    engine.token_counter += copy_token_step_;
    engine.serial_counter += copy_serial_step_;
    if (assigns_) nx_copy_to_target(target_variable_->token(), result);
    target_variable_ = nullptr;
    engine.token_counter += end_token_step_;
    engine.serial_counter += end_serial_step_;
    zek_restore_token_values(values_after_);
    NxLibraryRecord& record = nx_record();
    record.access_path = path_after_;
    if (register_ == Register::result) {
        record.result_register = result;
    } else if (register_ == Register::offset) {
        record.result_register = first + register_offset_;
    }
    return true;
}

// Everything the call made was a temporary of the current store or a part
// of one: the temporaries released, newest first, their parts with them,
// and the counters put back where the line found them.
void ZEKCompiledCallLine::take_back(int32_t first, uint64_t first_serial, uint64_t first_stamp) {
    ZekEngineData& engine = zek_engine_data();
    ZEKLocalVariableStore& store = zek_current_store();
    for (int32_t token = engine.token_counter; token > first; --token) {
        ZEKVariable* variable = nullptr;
        if (store.tableOfToken(token, variable) == kZekLocalUnnamed) store.releaseToken(token);
    }
    // A token still held is never issued twice: the counters stay where the
    // call left them (no value method leaves one).
    for (int32_t token = engine.token_counter; token > first; --token) {
        ZEKVariable* variable = nullptr;
        if (store.tableOfToken(token, variable) != kZekNoTable) return;
    }
    engine.token_counter = first;
    engine.serial_counter = first_serial;
    engine.entry_stamps = first_stamp;
}

void ZEKCompiledCallLine::beginProof() {
    const ZekEngineData& engine = zek_engine_data();
    tokens_before_ = engine.token_counter;
    serials_before_ = engine.serial_counter;
    stacked_before_ = zek_current_store().stackedTokens();
    register_before_ = nx_record().result_register;
    function_result_before_ = zek_run_state().function_result;
    watch_ = ZekCallWatch{};
    outer_watch_ = std::exchange(zek_engine_data().call_watch, &watch_);
}

void ZEKCompiledCallLine::endProof(bool clean) {
    zek_engine_data().call_watch = outer_watch_;
    outer_watch_ = nullptr;
    const bool same = prove(clean);
    receiver_variable_ = nullptr;
    target_variable_ = nullptr;
    state_ = same ? State::proven : State::refused;
}

bool ZEKCompiledCallLine::prove(bool clean) {
    const ZekEngineData& engine = zek_engine_data();
    const NxLibraryRecord& record = nx_record();
    ZEKLocalVariableStore& store = zek_current_store();
    const ZekCallWatch& watch = watch_;
    if (!clean || engine.tokens_wrapped || engine.token_counter < tokens_before_ ||
        engine.serial_counter < serials_before_ || store.stackedTokens() != stacked_before_ ||
        zek_run_state().function_result != function_result_before_) {
        return false;
    }
    // One call, on the receiver found, and the one copy of its result.
    if (watch.calls != 1 || watch.assigns != (assigns_ ? 1 : 0) || receiver_variable_ == nullptr) return false;
    if (watch.object != receiver_.token || store.namedOfToken(receiver_.token) != receiver_variable_ ||
        receiver_variable_->typeCode() != receiver_.type) {
        return false;
    }
    if (watch.arguments.size() != arguments_.size() || watch.call_tokens < tokens_before_ ||
        watch.call_serials < serials_before_ || watch.answer_tokens < watch.call_tokens ||
        watch.answer_serials < watch.call_serials) {
        return false;
    }
    // Each argument is its variable itself, or a constant made fresh before
    // the call, whose value the text foretells.
    int32_t last_constant = 0;
    for (std::size_t i = 0; i < arguments_.size(); ++i) {
        Argument& argument = arguments_[i];
        const int32_t token = watch.arguments[i];
        if (!argument.constant) {
            if (token != argument.slot.token || store.namedOfToken(token) == nullptr) return false;
            continue;
        }
        ZEKVariable* constant = nullptr;
        if (token <= std::max(tokens_before_, last_constant) || token > watch.call_tokens ||
            store.tableOfToken(token, constant) != kZekLocalUnnamed || !constant->isSet() ||
            constant->serial() <= serials_before_ || constant->serial() > watch.call_serials) {
            return false;
        }
        if (argument.text) {
            if (constant->typeCode() != zek_type::string ||
                "'" + constant->stringValue() + "'" != argument.written) {
                return false;
            }
            argument.value = constant->stringValue();
        } else {
            if (constant->typeCode() != zek_type::real) return false;
            argument.real = constant->realValue();
        }
        argument.token_offset = token - tokens_before_;
        argument.serial_offset = constant->serial() - serials_before_;
        last_constant = token;
    }
    // The call made only temporaries and their parts, its result among them.
    for (int32_t token = watch.call_tokens + 1; token <= watch.answer_tokens; ++token) {
        ZEKVariable* made = nullptr;
        if (store.tableOfToken(token, made) != kZekNoTable && !part_of_temporary(store, made)) return false;
    }
    // The result is a temporary the call made, or one of its operands.
    ZEKVariable* answer = nullptr;
    result_operand_ = -1;
    if (watch.result == watch.object) {
        result_operand_ = 0;
    } else {
        for (std::size_t i = 0; i < watch.arguments.size(); ++i) {
            if (watch.arguments[i] == watch.result) result_operand_ = static_cast<int32_t>(i) + 1;
        }
    }
    if (result_operand_ >= 0) {
        answer = store.variableOfToken(watch.result);
        if (answer == nullptr || !callable_value(*answer)) return false;
    } else if (watch.result <= watch.call_tokens || watch.result > watch.answer_tokens ||
               store.tableOfToken(watch.result, answer) != kZekLocalUnnamed || !callable_value(*answer)) {
        return false;
    }
    int32_t end_tokens = watch.answer_tokens;
    uint64_t end_serials = watch.answer_serials;
    if (assigns_) {
        if (watch.source != watch.result || watch.target != target_.token || target_variable_ == nullptr ||
            store.namedOfToken(target_.token) != target_variable_ || target_variable_->typeCode() != target_.type ||
            answer->typeCode() != target_.type ||
            watch.assign_tokens < watch.answer_tokens || watch.assign_serials < watch.answer_serials ||
            watch.assigned_tokens < watch.assign_tokens || watch.assigned_serials < watch.assign_serials) {
            return false;
        }
        copy_token_step_ = watch.assign_tokens - watch.answer_tokens;
        copy_serial_step_ = watch.assign_serials - watch.answer_serials;
        end_tokens = watch.assigned_tokens;
        end_serials = watch.assigned_serials;
    } else {
        copy_token_step_ = 0;
        copy_serial_step_ = 0;
    }
    if (engine.token_counter < end_tokens || engine.serial_counter < end_serials) return false;
    end_token_step_ = engine.token_counter - end_tokens;
    end_serial_step_ = engine.serial_counter - end_serials;
    // The register: as it was, the result, or a temporary of the records'
    // own made before the call.
    if (record.result_register == register_before_) {
        register_ = Register::kept;
    } else if (record.result_register == watch.result) {
        register_ = Register::result;
    } else if (record.result_register > tokens_before_ && record.result_register <= watch.call_tokens) {
        register_ = Register::offset;
        register_offset_ = record.result_register - tokens_before_;
    } else {
        return false;
    }
    result_type_ = answer->typeCode();
    call_token_offset_ = watch.call_tokens - tokens_before_;
    call_serial_offset_ = watch.call_serials - serials_before_;
    path_after_ = record.access_path;
    values_after_ = scanner_values();
    return true;
}

}  // namespace krv
