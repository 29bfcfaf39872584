// Compiled method-call lines: the line's text read for the shape taken, the
// proof against the watched full path, the calls and copy made as its steps
// make them, and a failed call taken back.
#include "language/macro/scopes/compiled_call_line.h"

#include <algorithm>
#include <array>
#include <cmath>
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
#include "language/objects/text_files.h"
#include "language/values/expression_actions.h"
#include "language/values/zizoz/value_operands.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Room left on the token counter for one pass's temporaries.
constexpr int32_t kCallLineTokenRoom = 1 << 20;
constexpr std::size_t kCallLineMostArguments = 16;
// Calls in one line, the line's own among them, and how deep they nest.
constexpr std::size_t kCallLineMostCalls = 3;

}  // namespace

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

namespace {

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

// The FILE methods whose only effect is one record read or written, made
// once the file is found open.
bool record_method(std::string_view method) { return method == "WRITERECORD" || method == "READRECORD"; }

bool file_value(const ZEKVariable& variable) {
    return variable.typeCode() >= zek_type::first_object && zek_trimmed(variable.typeName()) == "FILE";
}

// The receivers whose methods change the receiver or the ARRAYs handed to
// them before they can fail (a REPORT's reading place and result ARRAYs, an
// ARRAY's elements), so that no call of one is taken back. An ARRAY's
// EVALUATE runs the language's own text for each element.
bool changing_call(const ZEKVariable& receiver, std::string_view method) {
    if (receiver.typeCode() == zek_type::array) return method != "EVALUATE";
    return receiver.typeCode() >= zek_type::first_object && zek_trimmed(receiver.typeName()) == "REPORT";
}

// A variable that is the whole or one of its parts, however deep.
bool part_of(const ZEKVariable* variable, const ZEKVariable* whole) {
    for (; variable != nullptr; variable = variable->owner()) {
        if (variable == whole) return true;
    }
    return false;
}

// A FILE open in an unpaged slot, found as the FILE's own look finds it
// but leaving a closed slot's number for that look to forget: a paged
// file's headers and footers would run the language's own text between the
// records.
bool open_unpaged(const ZEKVariable& file) {
    // The look shows in the text-file area's trace, which the records' call
    // alone must write.
    if (trace_flag<kQueryLibrariesFlag>() != 0) return false;
    const ZEKVariable* object = file.resolve();
    const ZEKVariable* held = object != nullptr ? object->findMember("FILETOKEN") : nullptr;
    if (held == nullptr || held->typeCode() != zek_type::real || !held->isSet()) return false;
    const int32_t slot = static_cast<int32_t>(std::clamp(std::trunc(held->realValue()), -1.0e6, 1.0e6));
    std::string name;
    int32_t length = 0;
    bool flag = false;
    return TXFQOX(slot, "PAGELENGTH", name, length, flag) && length <= 0;
}

// A variable of a temporary: the temporary itself or a part of one (an
// object's members and an array's elements are held by the global table).
bool part_of_temporary(const ZEKLocalVariableStore& store, ZEKVariable* variable) {
    while (variable->owner() != nullptr) variable = variable->owner();
    ZEKVariable* held = nullptr;
    return store.tableOfToken(variable->token(), held) == kZekLocalUnnamed && held == variable;
}

// The variable the slot names is still the one of that token.
bool slot_holds(const ZEKLocalVariableStore& store, const CompiledCallSlot& slot, int32_t token,
                const ZEKVariable* variable) {
    if (token != slot.token) return false;
    const ZEKVariable* found = slot.global ? zek_engine_data().global_names.find(slot.name) : store.namedOfToken(token);
    return found != nullptr && found->token() == token && (variable == nullptr || found == variable);
}

}  // namespace

ZEKCompiledCallLine::ZEKCompiledCallLine() = default;
ZEKCompiledCallLine::~ZEKCompiledCallLine() = default;

// A call on the receiver and its point already read, `NAME(...)`, its
// arguments' calls read before it; index its place among the line's calls.
bool ZEKCompiledCallLine::read_call(CallLineReader& reader, std::string receiver, bool global,
                                    ZEKCompiledCallLine& compiled, int32_t& index, std::size_t depth) {
    Call call;
    call.receiver.name = std::move(receiver);
    call.receiver.global = global;
    if (!reader.name(call.method) || !reader.take_here('(')) return false;
    // DELETE takes its receiver away, which no failed call may leave done.
    if (call.method == "DELETE") return false;
    // The constants are made where the text has them, each before the calls
    // that follow it; the call's place is known once its arguments are read.
    std::vector<std::size_t> constants;
    if (!reader.take(')')) {
        while (true) {
            Argument argument;
            if (reader.peek('!')) {
                if (!reader.variable(argument.slot.name, argument.slot.global)) return false;
                if (reader.take_here('.')) {
                    if (depth + 1 >= kCallLineMostCalls) return false;
                    if (!read_call(reader, argument.slot.name, argument.slot.global, compiled, argument.inner,
                                   depth + 1)) {
                        return false;
                    }
                    argument.slot = Slot{};
                }
            } else if (!reader.constant(argument)) {
                return false;
            }
            if (argument.constant) {
                constants.push_back(compiled.events_.size());
                compiled.events_.push_back(Event{-1, static_cast<int32_t>(call.arguments.size())});
            }
            call.arguments.push_back(std::move(argument));
            if (call.arguments.size() > kCallLineMostArguments) return false;
            if (reader.take(')')) break;
            if (!reader.take(',')) return false;
        }
    }
    index = static_cast<int32_t>(compiled.calls_.size());
    call.tokens.assign(call.arguments.size() + 1, 0);
    compiled.calls_.push_back(std::move(call));
    for (const std::size_t place : constants) compiled.events_[place].call = index;
    compiled.events_.push_back(Event{index, -1});
    return true;
}

std::unique_ptr<ZEKCompiledCallLine> ZEKCompiledCallLine::compile(std::string_view line) {
    line = compiled_line_text(line);
    auto compiled = std::make_unique<ZEKCompiledCallLine>();
    CallLineReader reader(line);
    std::string first;
    bool global = false;
    if (!reader.variable(first, global)) return nullptr;
    if (reader.take('=')) {
        compiled->assigns_ = true;
        compiled->target_.name = first;
        compiled->target_.global = global;
        if (!reader.variable(first, global)) return nullptr;
    }
    if (!reader.take_here('.') || !read_call(reader, first, global, *compiled, compiled->outer_, 0)) return nullptr;
    if (!reader.at_end() || compiled->calls_.size() > kCallLineMostCalls) return nullptr;
    return compiled;
}

bool ZEKCompiledCallLine::read_slot(Slot& slot, ZEKVariable*& variable) const {
    return compiled_call_slot_variable(slot, state_ == State::proven, variable);
}

// A method of the name written in the language could do anything before it
// fails; the lists only grow, and a list once filed stays.
bool ZEKCompiledCallLine::built_in_only(Call& call) {
    if (call.methods == nullptr) {
        call.methods = zek_engine_data().functions.find(call.method);
        if (call.methods == nullptr) return false;
        call.methods_seen = 0;
    }
    if (call.methods->size() != call.methods_seen) {
        call.built_in =
            std::ranges::all_of(*call.methods, [](const ZEKMethod* method) { return method->body_line == 0; });
        call.methods_seen = call.methods->size();
    }
    return call.built_in;
}

bool ZEKCompiledCallLine::evaluate_call(Call& call, bool last) {
    if (!built_in_only(call)) return false;
    ZEKVariable* receiver = nullptr;
    if (!read_slot(call.receiver, receiver)) return false;
    // A FILE's record is read or written, a REPORT's or an ARRAY's call made,
    // only by the line's last call, once everything that may be taken back
    // has been made.
    const bool file = last && record_method(call.method) && file_value(*receiver);
    call.hands_on = file || (last && changing_call(*receiver, call.method));
    if (!call.hands_on && !callable_value(*receiver)) {
        // A receiver of another kind on the first passes (a REPORT or an
        // ARRAY inside the arguments, a FORM) is the records' for good: no
        // later pass asks again.
        if (state_ == State::unproven) state_ = State::refused;
        return false;
    }
    if (file && !open_unpaged(*receiver)) return false;
    for (Argument& argument : call.arguments) {
        ZEKVariable* variable = nullptr;
        if (!argument.constant && argument.inner < 0 && !read_slot(argument.slot, variable)) return false;
    }
    if (state_ != State::proven) {
        call.receiver.type = receiver->typeCode();
        for (Argument& argument : call.arguments) {
            if (argument.constant || argument.inner >= 0) continue;
            ZEKVariable* variable = nullptr;
            read_slot(argument.slot, variable);
            argument.slot.type = variable->typeCode();
        }
    }
    call.receiver_variable = receiver;
    return true;
}

bool ZEKCompiledCallLine::evaluate() {
    for (Call& call : calls_) call.receiver_variable = nullptr;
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
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (!evaluate_call(calls_[i], static_cast<int32_t>(i) == outer_)) {
            for (Call& call : calls_) call.receiver_variable = nullptr;
            return false;
        }
    }
    ZEKVariable* target = nullptr;
    if (assigns_) {
        if (!read_slot(target_, target) || !callable_value(*target) ||
            !zek_current_store().isValidLValue(target->token())) {
            for (Call& call : calls_) call.receiver_variable = nullptr;
            return false;
        }
        if (state_ != State::proven) target_.type = target->typeCode();
    }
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
    const int32_t pending = state.pending_error;
    const bool abandoning = state.abandon;
    const auto failed = [&](int32_t kept = 0) {
        take_back(first, first_serial, first_stamp, kept);
        state.pending_error = pending;
        state.abandon = abandoning;
        for (Call& call : calls_) call.receiver_variable = nullptr;
        target_variable_ = nullptr;
        return false;
    };
    // The constants take the tokens and serial numbers the records' gave
    // them, and each call finds the counters where the records left them.
    int32_t anchor = first;
    uint64_t anchor_serial = first_serial;
    int32_t result = 0;
    for (const Event& event : events_) {
        Call& call = calls_[static_cast<std::size_t>(event.call)];
        if (event.argument >= 0) {
            Argument& argument = call.arguments[static_cast<std::size_t>(event.argument)];
            engine.token_counter = anchor + argument.token_offset - 1;
            engine.serial_counter = anchor_serial + argument.serial_offset - 1;
            const int32_t made = argument.text ? nx_new_string(argument.value) : nx_new_real(argument.real);
            call.tokens[static_cast<std::size_t>(event.argument) + 1] = made;
            if (made != anchor + argument.token_offset) return failed();
            continue;
        }
        for (std::size_t i = 0; i < call.arguments.size(); ++i) {
            const Argument& argument = call.arguments[i];
            if (argument.inner >= 0) {
                call.tokens[i + 1] = calls_[static_cast<std::size_t>(argument.inner)].answer;
            } else if (!argument.constant) {
                call.tokens[i + 1] = argument.slot.token;
            }
        }
        engine.token_counter = anchor + call.call_token_offset;
        engine.serial_counter = anchor_serial + call.call_serial_offset;
        // The method-call step starts the access path afresh.
        nx_record().access_path = NxAccessPath{};
        const int32_t receiver = call.receiver_variable->token();
        result = nx_call_method(call.method, receiver, call.tokens, static_cast<int32_t>(call.arguments.size()), 0);
        call.receiver_variable = nullptr;
        ZEKVariable* answer = nullptr;
        const bool fresh =
            call.result_operand < 0
                ? result > anchor && store.tableOfToken(result, answer) == kZekLocalUnnamed
                : result == call.tokens[static_cast<std::size_t>(call.result_operand)] &&
                      (answer = store.variableOfToken(result)) != nullptr;
        const bool answered = fresh && answer->typeCode() == call.result_type && state.pending_error == pending &&
                              state.abandon == abandoning;
        if (!answered) {
            // A FILE's record read or written, a REPORT's or ARRAY's change
            // made, or their own refusal, is never tried twice: the records'
            // run of the pass is handed its answer.
            if (call.hands_on) {
                engine.replay_object = receiver;
                engine.replay_method = call.method;
                engine.replay_pending = state.pending_error;
                engine.replay_abandon = state.abandon;
                engine.replay_answer = result;
                return failed(result);
            }
            return failed();
        }
        call.answer = result;
        anchor = engine.token_counter;
        anchor_serial = engine.serial_counter;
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

// Everything the calls made was a temporary of the current store or a part
// of one: the temporaries released, newest first, their parts with them,
// but for the answer kept for the records, and the counters put back where
// the line found them.
void ZEKCompiledCallLine::take_back(int32_t first, uint64_t first_serial, uint64_t first_stamp, int32_t kept) {
    ZekEngineData& engine = zek_engine_data();
    ZEKLocalVariableStore& store = zek_current_store();
    for (int32_t token = engine.token_counter; token > first; --token) {
        ZEKVariable* variable = nullptr;
        if (token != kept && store.tableOfToken(token, variable) == kZekLocalUnnamed) store.releaseToken(token);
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
    for (Call& call : calls_) call.receiver_variable = nullptr;
    target_variable_ = nullptr;
    state_ = same ? State::proven : State::refused;
}

// One call of the watched pass: on the receiver found, with the variables
// themselves, the inner calls' answers and fresh constants, making only
// temporaries and their parts, its result one of them or an operand.
bool ZEKCompiledCallLine::prove_call(Call& call, const ZekCallWatch::Call& made, int32_t anchor_tokens,
                                     uint64_t anchor_serials) {
    ZEKLocalVariableStore& store = zek_current_store();
    if (!made.ended || call.receiver_variable == nullptr ||
        !slot_holds(store, call.receiver, made.object, call.receiver_variable) ||
        call.receiver_variable->typeCode() != call.receiver.type) {
        return false;
    }
    if (made.arguments.size() != call.arguments.size() || made.call_tokens < anchor_tokens ||
        made.call_serials < anchor_serials || made.answer_tokens < made.call_tokens ||
        made.answer_serials < made.call_serials) {
        return false;
    }
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        const Argument& argument = call.arguments[i];
        const int32_t token = made.arguments[i];
        if (argument.inner >= 0) {
            if (token != calls_[static_cast<std::size_t>(argument.inner)].answer) return false;
        } else if (!argument.constant && !slot_holds(store, argument.slot, token, nullptr)) {
            return false;
        }
    }
    // A call that hands on its failure may also fill its receiver and the
    // variables handed to it (a REPORT's result ARRAYs, an ARRAY's new
    // elements).
    std::vector<const ZEKVariable*> changed;
    if (call.hands_on) {
        changed.push_back(call.receiver_variable->resolve());
        for (std::size_t i = 0; i < call.arguments.size(); ++i) {
            if (call.arguments[i].constant || call.arguments[i].inner >= 0) continue;
            if (const ZEKVariable* variable = store.variableOfToken(made.arguments[i])) {
                changed.push_back(variable->resolve());
            }
        }
    }
    for (int32_t token = made.call_tokens + 1; token <= made.answer_tokens; ++token) {
        ZEKVariable* temporary = nullptr;
        if (store.tableOfToken(token, temporary) == kZekNoTable || part_of_temporary(store, temporary)) continue;
        if (std::ranges::none_of(changed, [&](const ZEKVariable* whole) { return part_of(temporary, whole); })) {
            return false;
        }
    }
    ZEKVariable* answer = nullptr;
    call.result_operand = -1;
    if (made.result == made.object) {
        call.result_operand = 0;
    } else {
        for (std::size_t i = 0; i < made.arguments.size(); ++i) {
            if (made.arguments[i] == made.result) call.result_operand = static_cast<int32_t>(i) + 1;
        }
    }
    // An inner call's answer is only handed on, and the line's own is
    // copied only to a value of its type.
    if (call.result_operand >= 0) {
        answer = store.variableOfToken(made.result);
        if (answer == nullptr) return false;
    } else if (made.result <= made.call_tokens || made.result > made.answer_tokens ||
               store.tableOfToken(made.result, answer) != kZekLocalUnnamed) {
        return false;
    }
    call.result_type = answer->typeCode();
    call.answer = made.result;
    call.call_token_offset = made.call_tokens - anchor_tokens;
    call.call_serial_offset = made.call_serials - anchor_serials;
    return true;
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
    // Each call once, in the text's order, and the one copy of the last's result.
    if (watch.made.size() != calls_.size() || watch.assigns != (assigns_ ? 1 : 0)) return false;
    int32_t anchor = tokens_before_;
    uint64_t anchor_serial = serials_before_;
    int32_t last_constant = 0;
    std::size_t made_calls = 0;
    for (std::size_t e = 0; e < events_.size(); ++e) {
        const Event& event = events_[e];
        Call& call = calls_[static_cast<std::size_t>(event.call)];
        if (event.argument < 0) {
            const ZekCallWatch::Call& made = watch.made[made_calls++];
            if (!prove_call(call, made, anchor, anchor_serial)) return false;
            anchor = made.answer_tokens;
            anchor_serial = made.answer_serials;
            continue;
        }
        // A constant made fresh before the next call, whose value the text
        // foretells.
        Argument& argument = call.arguments[static_cast<std::size_t>(event.argument)];
        if (made_calls >= watch.made.size()) return false;
        const ZekCallWatch::Call& next = watch.made[made_calls];
        // The call the constant is given to is the call event met later;
        // its place among the watched calls is its place among the events.
        std::size_t place = made_calls;
        for (std::size_t later = e + 1; later < events_.size(); ++later) {
            if (events_[later].argument >= 0) continue;
            if (events_[later].call == event.call) break;
            ++place;
        }
        if (place >= watch.made.size() ||
            watch.made[place].arguments.size() <= static_cast<std::size_t>(event.argument)) {
            return false;
        }
        const int32_t given = watch.made[place].arguments[static_cast<std::size_t>(event.argument)];
        ZEKVariable* constant = nullptr;
        if (given <= std::max(anchor, last_constant) || given > next.call_tokens ||
            store.tableOfToken(given, constant) != kZekLocalUnnamed || !constant->isSet() ||
            constant->serial() <= anchor_serial || constant->serial() > next.call_serials) {
            return false;
        }
        if (argument.text) {
            if (constant->typeCode() != zek_type::string || "'" + constant->stringValue() + "'" != argument.written) {
                return false;
            }
            argument.value = constant->stringValue();
        } else {
            if (constant->typeCode() != zek_type::real) return false;
            argument.real = constant->realValue();
        }
        argument.token_offset = given - anchor;
        argument.serial_offset = constant->serial() - anchor_serial;
        last_constant = given;
    }
    const Call& outer = calls_[static_cast<std::size_t>(outer_)];
    const ZekCallWatch::Call& last = watch.made.back();
    int32_t end_tokens = last.answer_tokens;
    uint64_t end_serials = last.answer_serials;
    ZEKVariable* answer = store.variableOfToken(last.result);
    if (answer == nullptr) return false;
    if (assigns_) {
        if (watch.source != last.result || watch.target != target_.token || target_variable_ == nullptr ||
            !slot_holds(store, target_, target_.token, target_variable_) ||
            target_variable_->typeCode() != target_.type || answer->typeCode() != target_.type ||
            watch.assign_tokens < last.answer_tokens || watch.assign_serials < last.answer_serials ||
            watch.assigned_tokens < watch.assign_tokens || watch.assigned_serials < watch.assign_serials) {
            return false;
        }
        copy_token_step_ = watch.assign_tokens - last.answer_tokens;
        copy_serial_step_ = watch.assign_serials - last.answer_serials;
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
    // own made before the last call.
    if (record.result_register == register_before_) {
        register_ = Register::kept;
    } else if (record.result_register == outer.answer) {
        register_ = Register::result;
    } else if (record.result_register > tokens_before_ && record.result_register <= last.call_tokens) {
        register_ = Register::offset;
        register_offset_ = record.result_register - tokens_before_;
    } else {
        return false;
    }
    path_after_ = record.access_path;
    values_after_ = scanner_values();
    return true;
}

}  // namespace krv
