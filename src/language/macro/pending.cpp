// Stand-in for the macro-language engine's variable store until the engine
// itself is built: string variables and arrays of strings by name, enough for
// the routine-layer code that reads and writes macro variables.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "language/macro/macro_variables.h"
#include "support/narrow.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

struct Variable {
    std::string name;                     // "NAME", or "NAME[3]" for an element
    std::string value;
    bool is_array = false;
    std::map<int32_t, int32_t> elements;  // index -> token
    std::optional<int32_t> last_given;    // ZEKNAI's place
    std::string object_type;              // "" for a string or an array
    std::map<std::string, double, std::less<>> reals;  // REAL members of an object
};

struct PendingVariables {
    std::vector<Variable> variables;      // token = position + 1
};

PendingVariables& pending_variables() {
    static PendingVariables record;
    return record;
}

Variable* variable(int32_t token) {
    auto& all = pending_variables().variables;
    if (token < 1 || static_cast<std::size_t>(token) > all.size()) return nullptr;
    return &all[static_cast<std::size_t>(token) - 1];
}

int32_t add_variable(std::string name, bool is_array) {
    auto& all = pending_variables().variables;
    all.emplace_back();
    all.back().name = std::move(name);
    all.back().is_array = is_array;
    return narrow<int32_t>(all.size());
}

// "NAME[3]" gives NAME and 3; "NAME" gives NAME alone. False for anything else.
bool parse_descriptor(std::string_view text, std::string& name, std::optional<int32_t>& index) {
    text = trim_left(trim_right(text));
    index.reset();
    const std::size_t open = text.find('[');
    if (open == std::string_view::npos) {
        name = text;
        return !name.empty();
    }
    if (open == 0 || text.back() != ']') return false;
    const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    if (digits.empty() || digits.size() > 9) return false;
    int32_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value < 1) return false;
    name = text.substr(0, open);
    index = value;
    return true;
}

}  // namespace

int32_t zek_variable_token(std::string_view name) {
    const auto& all = pending_variables().variables;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].name == trim_right(name)) return static_cast<int32_t>(i + 1);
    }
    return 0;
}

int32_t ZEKGET(int32_t array, int32_t index) {
    const Variable* a = variable(array);
    if (a == nullptr || !a->is_array) return 0;
    const auto it = a->elements.find(index);
    return it == a->elements.end() ? 0 : it->second;
}

void ZEKGTY(int32_t token, std::span<char> type) {
    const Variable* v = variable(token);
    put_padded(type, v == nullptr ? "" : v->is_array ? "ARRAY" : v->object_type.empty() ? "STRING" : v->object_type);
}

bool ZEKGSV(int32_t token, std::span<char> value, int32_t& length) {
    const Variable* v = variable(token);
    if (v == nullptr || v->is_array) {
        length = 0;
        return false;
    }
    put_padded(value, v->value);
    length = narrow<int32_t>(std::min(v->value.size(), value.size()));
    return true;
}

bool ZEKNAI(int32_t array, bool reset, int32_t& index, int32_t& element) {
    Variable* a = variable(array);
    if (a == nullptr || !a->is_array) return false;
    if (reset) a->last_given.reset();
    const auto it = a->last_given ? a->elements.upper_bound(*a->last_given) : a->elements.begin();
    if (it == a->elements.end()) return false;
    a->last_given = it->first;
    index = it->first;
    element = it->second;
    return true;
}

void ZEKSNV(std::string_view descriptor, std::string_view text, int32_t& status) {
    std::string name;
    std::optional<int32_t> index;
    status = 1;
    if (!parse_descriptor(descriptor, name, index)) return;
    int32_t token = zek_variable_token(name);
    if (!index) {
        if (token == 0) token = add_variable(name, false);
        if (variable(token)->is_array) return;
        variable(token)->value = text;
        status = 0;
        return;
    }
    if (token == 0) token = add_variable(name, true);
    if (!variable(token)->is_array) return;
    int32_t element = ZEKGET(token, *index);
    if (element == 0) {
        element = add_variable(name + '[' + std::to_string(*index) + ']', false);
        variable(token)->elements[*index] = element;
    }
    variable(element)->value = text;
    status = 0;
}

}  // namespace krv

// ---- Object variables --------------------------------------------------------------
// Objects hold only REAL members until the engine defines object types.
namespace krv {
namespace {

std::string_view first_characters(std::string_view text, int32_t length) {
    return text.substr(0, static_cast<std::size_t>(std::clamp<int64_t>(length, 0, static_cast<int64_t>(text.size()))));
}

}  // namespace

int32_t ZEKGTO(std::string_view name, int32_t length, int32_t /*global*/, std::span<char> type, int32_t& type_length) {
    const int32_t token = zek_variable_token(first_characters(name, length));
    const Variable* v = variable(token);
    const std::string_view type_name = v == nullptr ? std::string_view() : std::string_view(v->object_type);
    put_padded(type, type_name);
    type_length = narrow<int32_t>(std::min(type_name.size(), type.size()));
    return token;
}

int32_t ZEKCV(std::string_view name, int32_t length, std::string_view type, int32_t type_length, int32_t /*global*/) {
    const std::string_view wanted = trim_right(first_characters(name, length));
    if (wanted.empty() || zek_variable_token(wanted) != 0) return 0;
    const int32_t token = add_variable(std::string(wanted), false);
    variable(token)->object_type = trim_right(first_characters(type, type_length));
    return token;
}

void ZEKSOR(int32_t token, std::string_view member, int32_t length, double value) {
    Variable* v = variable(token);
    if (v == nullptr || v->is_array) return;
    v->reals[std::string(trim_right(first_characters(member, length)))] = value;
}

bool zek_real_member(int32_t token, std::string_view member, double& value) {
    const Variable* v = variable(token);
    if (v == nullptr) return false;
    const auto it = v->reals.find(trim_right(member));
    if (it == v->reals.end()) return false;
    value = it->second;
    return true;
}

}  // namespace krv

// ---- Pending error ----------------------------------------------------------
// Until the engine runs macros there is no handle to catch an error: the
// pending error waits for the next error or a flush and is then put out on
// the channel "ERROR", one channel line per line of its text.
#include <string>

#include "language/macro/command_engine.h"
#include "language/macro/macro_errors.h"
#include "runtime/console/console.h"
#include "runtime/output/channels.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

struct PendingError {
    bool pending = false;
    int32_t module = 0;
    int32_t number = 0;
    std::string line;
    std::string marked_line;  // the failing command line, "^^" at its failing token
};

PendingError& pending_error() {
    static PendingError record;
    return record;
}

void put_out(std::string_view text) {
    OCPUSH();
    OCSEL("ERROR");
    while (true) {
        const std::size_t end = text.find('\n');
        OCTEXT(text.substr(0, end));
        OCFLSH();
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    OCPOP();
}

}  // namespace

void ZEKSFT(int32_t module, int32_t number, std::string_view line) {
    zek_flush_pending_error();
    if ((MTR_Entry::flagControlBlock[kMacroEngineFlag - 1] & 2) != 0) {
        CONTXT(".(ZEKSFT " + std::to_string(module) + " " + std::to_string(number) + " " + std::string(line) +
               ")\n");
    }
    PendingError& error = pending_error();
    error.pending = true;
    error.module = module;
    error.number = number;
    error.line = line;
    error.marked_line.clear();
}

void zek_flush_pending_error() {
    PendingError& error = pending_error();
    if (!error.pending) return;
    error.pending = false;
    put_out(error.line);
    if (!error.marked_line.empty()) put_out(error.marked_line);
}

void ZEKMKP(int32_t position, std::string_view text) {
    PendingError& error = pending_error();
    if (!error.pending || text.empty() || position < 0 || static_cast<std::size_t>(position) > text.size()) return;
    const auto at = static_cast<std::size_t>(position);
    error.marked_line.assign(text.substr(0, at));
    error.marked_line += "^^";
    error.marked_line += text.substr(at);
}

}  // namespace krv

// ---- Error objects ---------------------------------------------------------------
// Until the engine keeps ERROR objects as variables, an error object is its
// numbered message and text, kept by token for as long as the process runs.
#include <array>
#include <vector>

#include "runtime/messages/message_routines.h"

namespace krv {
namespace {

struct ErrorObject {
    int32_t module = 0;
    int32_t number = 0;
    std::string text;
};

struct ErrorObjects {
    std::vector<ErrorObject> objects;  // token = position + 1
};

ErrorObjects& error_objects() {
    static ErrorObjects record;
    return record;
}

}  // namespace

int32_t ZEKCEO(int32_t module, int32_t number, bool /*alert*/) {
    std::string text = "(" + std::to_string(module) + "," + std::to_string(number) + ")";
    if (text.size() < 10) text.resize(10, ' ');
    std::array<char, 1000> message{};
    const int32_t length = MRMESS(module, number, message);
    text.append(message.data(), static_cast<std::size_t>(std::max(length, 0)));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    auto& objects = error_objects().objects;
    objects.push_back({module, number, std::move(text)});
    return static_cast<int32_t>(objects.size());
}

void ZEKSER(int32_t token) {
    const auto& objects = error_objects().objects;
    if (token < 1 || static_cast<std::size_t>(token) > objects.size()) return;
    const ErrorObject& error = objects[static_cast<std::size_t>(token) - 1];
    ZEKSFT(error.module, error.number, error.text);
}

}  // namespace krv

// ---- Command runner ----------------------------------------------------------------
// Until the engine keeps scopes, one runner stands for the interactive scope:
// it hands the command's lines to the line source, parses line after line and
// dispatches each delivered list itself. The graph state is the input
// processor's, so a command may go on in the next call.
#include "module/krvact/action_stand_in.h"
#include "language/expressions/expression_evaluation.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "module/sp/scanner.h"
#include "runtime/messages/mr_message.h"
#include "ui/gadgets/line_source.h"

namespace krv {
namespace {

// The capacity the engine gives the parse entry.
constexpr std::size_t kDeliveredWords = 3'000;

struct CommandRunner {
    ZekActionEntry action = nullptr;
    void (*fatal)() = nullptr;
    bool skip = false;  // ZEKSKP: the rest of the delivered list is dropped
};

CommandRunner& command_runner() {
    static CommandRunner record;
    return record;
}

// Lines end at line feeds; a text ending in one has no empty last line, a
// text without any is one line, possibly empty.
void queue_lines(std::string_view text) {
    std::size_t start = 0;
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        imcura_add_line(text.substr(start, i - start));
        start = i + 1;
        any = true;
    }
    if (!any || start < text.size()) imcura_add_line(text.substr(start));
}

// Token items are made current; step items go to the installed action entry
// until an action abandons the command.
void dispatch(std::span<const int32_t> items) {
    CommandRunner& runner = command_runner();
    runner.skip = false;
    std::size_t i = 0;
    while (i + 1 < items.size()) {
        int32_t first = items[i];
        int32_t second = items[i + 1];
        if (first > 0) {
            i += 2;
            if (runner.action != nullptr) runner.action(first, second);
            if (runner.skip) {
                CIRSTR();
                return;
            }
            continue;
        }
        const auto n = static_cast<std::size_t>(std::max(second, 0));
        CICURT(-first, second, items.subspan(i + 2, std::min(n, items.size() - i - 2)));
        i += 2 + n;
    }
}

}  // namespace

int32_t ZEKDO1(std::string_view text, int32_t length) {
    text = text.substr(0, static_cast<std::size_t>(std::clamp<int64_t>(length, 0, static_cast<int64_t>(text.size()))));
    queue_lines(text);
    MR_Message::ResetErrorOccurred();
    std::array<int32_t, kDeliveredWords> delivered;
    bool more_input = false;
    do {
        if (ci_at_root_start()) MLAINI();
        int32_t count = 0;
        bool incomplete = false;
        bool escape_seen = false;
        CILINE(delivered, count, more_input, incomplete, escape_seen);
        dispatch(std::span<const int32_t>(delivered).first(static_cast<std::size_t>(count)));
    } while (more_input || imcura_lines_waiting());
    const bool failed = MR_Message::ErrorOccurred() || pending_error().pending;
    zek_flush_pending_error();
    return failed ? 1 : 0;
}

void zek_set_action_callback(ZekActionEntry action) { command_runner().action = action; }

void ZEKSKP() { command_runner().skip = true; }

void zek_start_engine(void (*fatal)()) { command_runner().fatal = fatal; }

bool ZEKTOP() { return true; }

bool ZEKISF() { return false; }

bool ZEKCHK() { return false; }

// The engine's own command graphs and internal commands wait for the engine:
// like every action not built yet, they say so at once and abandon.
void ZEKACT(int32_t& /*step*/) {
    action_not_available("ZEKACT");
    zek_flush_pending_error();
}

int32_t ZEKRIC(std::string_view /*text*/) {
    action_not_available("ZEKRIC");
    zek_flush_pending_error();
    return ZEKCEO(61, 899, true);
}

}  // namespace krv

// ---- Variable sorting area ----------------------------------------------------
// The VAR command does not sort yet, so no area is kept for its keys.
#include "language/macro/variable_sorting.h"

namespace krv {

void initSortingArea() {}

}  // namespace krv

// ---- The engine's store and errors until its scopes exist --------------------------
// One local store stands for the store of the top scope. Errors are raised
// through the pending error above; the call trace has no scopes to show.
#include "language/macro/current_store.h"
#include "language/macro/engine_errors.h"
#include "language/macro/engine_methods.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "support/lasting_record.h"

namespace krv {
namespace {

// The members of an ERROR object, read when it is made the pending error.
std::string error_member_text(const ZEKVariable& error, std::string_view member) {
    const ZEKVariable* text = error.findMember(member);
    return text != nullptr && text->resolvedType() == zek_type::string ? text->stringValue() : std::string();
}

int32_t error_member_number(const ZEKVariable& error, std::string_view member) {
    const std::string text = error_member_text(error, member);
    int32_t number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace

ZEKLocalVariableStore& zek_current_store() {
    static LastingRecord<ZEKLocalVariableStore> store;
    return store.get();
}

void zek_internal_error(std::string_view text) {
    ZEKSFT(46, 0, "Unhandleable ZEK Internal Error: " + std::string(text));
}

void zek_routine_error(int32_t module, int32_t number, bool at_once) { ERROR(module, number, at_once); }

std::string zek_error_text(int32_t module, int32_t number) {
    MR_Message& shared = *mr_routine_message();
    std::string text = "(" + std::to_string(module) + "," + std::to_string(number) + ")";
    if (text.size() < 10) text.resize(10, ' ');
    text += shared.Format(module, number);
    shared.Reset(true);
    shared.ClearEmbeddedMessages();
    MR_Message::ClearExtraText();
    return text;
}

void zek_set_message_name(int32_t index, std::string_view text) {
    mr_routine_message()->Name(index, std::string(text));
}

void zek_set_message_int(int32_t index, int32_t value) { mr_routine_message()->Int(index, value); }

void zek_log_call_trace() {}

void zek_set_pending_error(int32_t token) {
    const ZEKVariable* variable = zek_current_store().variableOfToken(token);
    const ZEKVariable* error = variable == nullptr ? nullptr : variable->resolve();
    if (error == nullptr || error->typeCode() < zek_type::first_object || error->typeName() != "ERROR") return;
    ZEKSFT(error_member_number(*error, "MODULE_NAME"), error_member_number(*error, "MESSAGE_KEY"),
           error_member_text(*error, "TEXT"));
}

int32_t zek_take_pending_error() { return 0; }

// The methods of the engine's own types answer nothing yet.
int32_t zek_error_string_method(std::span<const int32_t>, int32_t&, int32_t&) { return 0; }
int32_t zek_public_error_attributes(std::span<const int32_t>, int32_t&, int32_t&) { return 0; }
int32_t zek_public_error_attribute(std::span<const int32_t>, int32_t&, int32_t&) { return 0; }
int32_t zek_attributes_method(std::span<const int32_t>, int32_t&, int32_t&) { return 0; }
int32_t zek_attribute_method(std::span<const int32_t>, int32_t&, int32_t&) { return 0; }

// No macro library is searched yet: every name is not found.
int32_t zek_get_path_name(std::span<const int32_t>, int32_t&, int32_t&) {
    return zek_current_store().createError(44, 33, "(44,33)   FNF:File not found", true, false);
}

bool zek_load_object_definition(std::string_view) { return false; }

}  // namespace krv
