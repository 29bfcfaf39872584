// The entries to variables by token.
#include <algorithm>
#include <string>

#include "language/macro/current_store.h"
#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine/entry_trace.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/entries/entry_values.h"
#include "language/macro/entries/variable_lifetime.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

constexpr std::string_view kIllegalName = "ILLEGALZEKTOKEN";
constexpr int32_t kIllegalNameToken = 42;

// The trace lines of the entries a temporary's every cycle passes, apart:
// the texts they build would otherwise give the entries' own frames the
// room and saved registers of a text each.
[[gnu::cold, gnu::noinline]] void trace_created(int32_t token, std::string_view name, std::string_view type,
                                                bool global) {
    zek_entry_trace(".(ZEKCV  " + std::to_string(token) + std::string(zek_marks(global)) + std::string(name) + "' " +
                    std::string(type) + ")");
}

[[gnu::cold, gnu::noinline]] void trace_real_set(int32_t token, double value) {
    zek_entry_trace(".(ZEKSRV " + std::to_string(token) + " " + zek_real_text(value) + ")");
}

[[gnu::cold, gnu::noinline]] void trace_real_read(int32_t token, bool set, double value) {
    zek_entry_trace(".(ZEKGRV " + std::to_string(token) + (set ? " " + zek_real_text(value) : " UNSET") + "')");
}

[[gnu::cold, gnu::noinline]] void trace_deleted(int32_t token) {
    trace_values::text("ZEKDVT : delete token " + std::to_string(token));
    trace_values::end_line();
}

}  // namespace

int32_t ZEKGTO(std::string_view name, int32_t length, bool global, std::span<char> type) {
    const std::string_view wanted = zek_first(name, length);
    if (wanted == kIllegalName) return kIllegalNameToken;
    std::string type_name;
    const int32_t token = zek_current_store().tokenOfName(wanted, global, type_name);
    if (token != 0) zek_copy_to_field(type, type_name);
    if (zek_entry_tracing()) {
        zek_entry_trace(".(ZEKGTO " + std::to_string(token) + std::string(zek_marks(global)) + std::string(wanted) +
                        (token != 0 ? "' is " + type_name : std::string("  Variable Not Found")) + ")");
    }
    return token;
}

int32_t ZEKGTK(std::string_view name, int32_t length, bool global) {
    const std::string_view wanted = zek_first(name, length);
    if (wanted == kIllegalName) return kIllegalNameToken;
    const ZEKVariable* variable = zek_current_store().variableOfName(wanted, global);
    const int32_t token = variable == nullptr ? 0 : variable->token();
    if (zek_entry_tracing()) {
        zek_entry_trace(".(ZEKGTK " + std::to_string(token) + std::string(zek_marks(global)) + std::string(wanted) +
                        (token == 0 ? "  Variable Not Found" : "") + ")");
    }
    return token;
}

bool ZEKIST(int32_t token) {
    const ZEKVariable* variable = zek_current_store().variableOfTokenChecked(token);
    return variable != nullptr && variable->isSet();
}

bool ZEKLIV(int32_t token) { return zek_current_store().variableOfToken(token) != nullptr; }

void ZEKGTY(int32_t token, std::span<char> type) {
    std::string type_name;
    zek_current_store().getVariableType(token, type_name);
    zek_copy_to_field(type, type_name);
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKGTY " + std::to_string(token) + " is " + type_name + ")");
}

void ZEKBAD(int32_t token, bool& is_error, bool& is_undefined, bool& is_untyped) {
    const ZEKVariable* variable = zek_current_store().variableOfTokenChecked(token);
    const int32_t code = variable == nullptr ? -1 : variable->resolvedType();
    const ZekEngineData& engine = zek_engine_data();
    is_error = variable == nullptr || code == engine.error_code;
    is_undefined = variable != nullptr && code == engine.undefined_result_code;
    is_untyped = code == zek_type::untyped;
    if (zek_entry_tracing()) {
        const char* verdict = is_undefined ? "UNDEFINEDRESULT" : is_untyped ? "UNTYPED" : is_error ? "ERROR" : "OK";
        zek_entry_trace(".(ZEKBAD " + std::to_string(token) + " is " + verdict + ")");
    }
}

void ZEKSTY(int32_t token, std::string_view type) {
    const std::string_view name = zek_trimmed(type);
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKSTY  " + std::to_string(token) + " to " + std::string(name) + ")");
    zek_current_store().setVariableType(token, name);
}

int32_t ZEKCV(std::string_view name, int32_t length, std::string_view type, int32_t type_length, bool global) {
    const std::string_view wanted = zek_blank_as_empty(zek_first(name, length));
    const std::string_view type_name = zek_blank_as_empty(zek_first(type, type_length));
    const int32_t token = zek_make_variable(wanted, type_name, global);
    if (zek_entry_tracing()) [[unlikely]] trace_created(token, wanted, type_name, global);
    return token;
}

bool ZEKSRV(int32_t token, double value) {
    if (zek_entry_tracing()) [[unlikely]] trace_real_set(token, value);
    ZEKVariable* variable = zek_typed_variable(token, zek_type::real);
    if (variable == nullptr) return false;
    variable->setReal(value);
    return true;
}

bool ZEKSBV(int32_t token, bool value) {
    if (zek_entry_tracing()) {
        zek_entry_trace(".(ZEKSBV " + std::to_string(token) + (value ? " True" : " False") + ")");
    }
    ZEKVariable* variable = zek_typed_variable(token, zek_type::boolean);
    if (variable == nullptr) return false;
    variable->setBool(value);
    return true;
}

bool ZEKSSV(int32_t token, std::span<const int32_t> words, int32_t count) {
    const std::span<const int32_t> text = words.first(static_cast<std::size_t>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(words.size()))));
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKSSV " + std::to_string(token) + " '" + zek_text_of_words(text) + "')");
    ZEKVariable* variable = zek_typed_variable(token, zek_type::string);
    if (variable == nullptr) return false;
    zek_current_store().setStringCodes(token, true, text);
    return true;
}

void ZEKUNS(int32_t token) {
    if (ZEKVariable* variable = zek_current_store().variableOfTokenChecked(token)) variable->setSetFlag(false);
}

bool ZEKGRV(int32_t token, double& value) {
    const ZEKVariable* variable = zek_typed_variable(token, zek_type::real);
    const bool set = variable != nullptr && variable->isSet();
    if (set) value = variable->realValue();
    if (zek_entry_tracing()) [[unlikely]] trace_real_read(token, set, value);
    return set;
}

bool ZEKGSV(int32_t token, std::span<int32_t> words, int32_t capacity, int32_t& count) {
    const std::span<int32_t> room =
        words.first(static_cast<std::size_t>(std::clamp<int64_t>(capacity, 0, static_cast<int64_t>(words.size()))));
    const bool set = zek_current_store().getStringCodes(token, room, count);
    if (zek_entry_tracing()) {
        const std::string text = set ? zek_text_of_words(room.first(static_cast<std::size_t>(count))) : std::string();
        zek_entry_trace(".(ZEKGSV " + std::to_string(token) + (set ? " '" + text : std::string(" UNSET")) + "')");
    }
    return set;
}

bool ZEKGBV(int32_t token, bool& value) {
    const ZEKVariable* variable = zek_typed_variable(token, zek_type::boolean);
    const bool set = variable != nullptr && variable->isSet();
    value = set && variable->boolValue();
    if (zek_entry_tracing()) {
        zek_entry_trace(".(ZEKGBV " + std::to_string(token) + (!set ? " UNSET" : value ? " True" : " False") + "')");
    }
    return set;
}

bool ZEKDVT(int32_t token) {
    if (zek_tracing()) [[unlikely]] trace_deleted(token);
    return zek_delete_variable(token);
}

bool ZEKLV(int32_t token) {
    const bool lvalue = zek_current_store().isValidLValue(token);
    if (zek_tracing()) {
        trace_values::text("(ZEKLV : token " + std::to_string(token) + (lvalue ? " is an LValue)" : " is not an LValue)"));
        trace_values::end_line();
    }
    return lvalue;
}

bool ZEKCPV(int32_t left, int32_t right) {
    // The trace's text is made only for the trace: every attribute read
    // from a macro copies its element reference through here.
    const auto pair = [&] { return std::to_string(left) + " " + std::to_string(right); };
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKCPV  ->  [" + pair() + " ] )");
    const bool copied = zek_current_store().copyValue(left, right);
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKCPV  <-  [" + pair() + " ]" + (copied ? " OK" : " FAILED") + ")");
    return copied;
}

bool ZEKDRF(int32_t token, int32_t& result) {
    result = 0;
    ZEKVariable* variable = zek_current_store().variableOfTokenChecked(token);
    const bool done = variable != nullptr && variable->dereference(result);
    if (zek_entry_tracing()) zek_entry_trace(".(ZEKDRF  <-  'DEREFERENCE' " + std::to_string(token) + ")");
    return done;
}

void ZEKHLD(int32_t token) {
    if (ZEKVariable* variable = zek_current_store().variableOfTokenChecked(token)) variable->setDeletable(false);
}

void ZEKRLS(int32_t token) {
    ZEKVariable* variable = zek_current_store().variableOfTokenChecked(token);
    if (variable == nullptr) return;
    while (!variable->isDeletable()) {
        const int32_t held = variable->resolve()->undeletableCount();
        variable->setDeletable(true);
        if (variable->resolve()->undeletableCount() >= held) return;
    }
}

bool ZEKNXV(bool restart, bool global, std::span<char> name, std::span<char> type, int32_t& token) {
    std::string found;
    std::string type_name;
    token = zek_current_store().nextVariable(restart, global, found, type_name);
    if (token == 0) return false;
    zek_copy_to_field(name, found);
    zek_copy_to_field(type, type_name);
    return true;
}

}  // namespace krv
