// The operands of expressions that are variables, members, indexed elements,
// method and function calls and form objects, with the path of the last
// simple variable named, by which an undefined operand may be found again.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "language/macro/current_store.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/entries/entry_values.h"
#include "language/macro/engine_methods.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/values/expression_actions.h"
#include "language/values/expression_errors.h"
#include "language/values/expression_results.h"
#include "language/values/zizoz/value_operands.h"
#include "module/sp/token_accessors.h"
#include "support/truncated_int.h"

namespace krv {
namespace {

constexpr std::size_t kNameLimit = 64;
using Arguments = std::array<int32_t, kNxMostOperands>;

int32_t length_of(std::string_view text) { return static_cast<int32_t>(text.size()); }

// Only the words that can reach the text are cleared: a name's step runs
// for every variable a line names, and clearing the whole buffer was a fifth
// of the step.
template <typename Reader>
std::string token_text(Reader reader, std::size_t limit) {
    std::array<int32_t, kNxTextLimit> words;
    std::fill_n(words.begin(), std::min(limit, words.size()), 0);
    const auto length = static_cast<std::size_t>(std::clamp<int32_t>(reader(words), 0, static_cast<int32_t>(limit)));
    return std::string(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(length));
}

void reset_path() { nx_record().access_path = NxAccessPath{}; }

void start_path(int32_t kind, const std::string& name) {
    NxAccessPath& path = nx_record().access_path;
    path = NxAccessPath{};
    path.kind = kind;
    path.name = name;
}

bool creating() { return ZEKTPB("OBJECTSTATUS"); }

// The variable of the name, created untyped inside a creating context;
// (2, 751) naming it with its marks otherwise.
int32_t named_variable(const std::string& name, bool global) {
    const int32_t token = ZEKGTK(name, length_of(name), global);
    if (token != 0) return token;
    if (creating()) {
        const int32_t created = ZEKCV(name, length_of(name), " ", 1, global);
        ZEKPSH("NEWVARS", created);
        return created;
    }
    zek_set_message_name(1, (global ? "!!" : "!") + name);
    return NXERR(2, 751);
}

bool is_type(int32_t token, std::string_view type) { return nx_type_view(token) == type; }

// The type of an operand asked several times in a row, with nothing between
// that could change it: looked up once where the token names a variable.
// A token that names none is looked up at every asking, as each reports it.
class OperandType {
public:
    explicit OperandType(int32_t token) : token_(token) {
        if (const ZEKVariable* variable = token > 0 ? zek_current_store().variableOfToken(token) : nullptr) {
            type_ = zek_trimmed(variable->resolve()->typeName());
        }
    }
    bool is(std::string_view type) const { return type_ ? *type_ == type : is_type(token_, type); }
    int32_t token() const { return token_; }

private:
    int32_t token_;
    std::optional<std::string_view> type_;
};

// ERROR passes on, UNDEFINEDRESULT becomes (2, 766); 0 for any other value.
int32_t unusable(const OperandType& operand) {
    if (operand.is("ERROR")) return operand.token();
    if (operand.is("UNDEFINEDRESULT")) return NXERR(2, 766);
    return 0;
}

int32_t unusable(int32_t token) { return unusable(OperandType(token)); }

int32_t error_module_message(int32_t error, int32_t& message) {
    int32_t module = 0;
    message = 0;
    ZEKQER(error, module, message);
    return module;
}

int32_t created_element(int32_t object, int32_t index, int32_t& result) {
    const std::array<int32_t, 2> arguments{object, index};
    if (ZEKMIN("CREATEINDEXED", arguments, 2, result) == 1 && result != 0) {
        ZEKPSH("NEWVARS", result);
        return 1;
    }
    return result != 0 ? -1 : 0;
}

// (2, 752) naming the index by its STRING value when it has one.
int32_t missing_element(int32_t index) {
    int32_t text = 0;
    std::string shown;
    const std::array<int32_t, 1> argument{index};
    if (ZEKMIN("STRING", argument, 1, text) == 1) nx_string_value(text, shown);
    zek_set_message_name(1, shown);
    return NXERR(2, 752);
}

void record_index(int32_t index) {
    NxAccessPath& path = nx_record().access_path;
    if (path.kind == 0) return;
    double value = 0.0;
    // An index no 32-bit word holds names no element the path could lead to.
    const std::optional<int32_t> whole =
        path.index_flag == 0 && nx_real_value(index, value) ? truncated_int32(value) : std::nullopt;
    if (whole) {
        path.index_flag = 1;
        path.index = *whole;
    } else {
        reset_path();
    }
}

int32_t indexed() {
    const int32_t index = ZEKPOP("EXPRSN");
    const int32_t object = ZEKPOP("EXPRSN");
    if (const int32_t bad = unusable(index)) return bad;
    record_index(index);
    if (const int32_t bad = unusable(object)) return bad;
    int32_t result = 0;
    if (is_type(object, "UNTYPED")) {
        ZEKSTY(object, "ARRAY");
        const int32_t created = created_element(object, index, result);
        if (created == 0) return NXERNM("CREATEINDEXED", 13, std::array<int32_t, 2>{object, index}, 2);
        return result;
    }
    const std::array<int32_t, 2> arguments{object, index};
    int32_t element = 0;
    const bool got = ZEKMIN("GETINDEXED", arguments, 2, element) == 1;
    if (got && element != 0) return element;
    const int32_t no_value = !got && element != 0 && NXUNDF(element) ? element : 0;
    if (got || no_value != 0) {
        if (!creating()) return no_value != 0 ? no_value : missing_element(index);
        const int32_t created = created_element(object, index, result);
        if (created != 0) return result;
        return no_value != 0 ? no_value : missing_element(index);
    }
    return element == 0 ? NXERR(2, 757) : element;
}

std::string popped_text(std::size_t limit) {
    std::string text;
    nx_string_value(ZEKPOP("EXPRSN"), text);
    if (text.size() > limit) text.resize(limit);
    return text;
}

int32_t member_name() {
    const std::string name = token_text([](std::span<int32_t> words) { return TKDNMA(words); }, kNameLimit);
    NxAccessPath& path = nx_record().access_path;
    if (path.kind != 0) {
        if (path.index_flag == 0) {
            path.name += '.';
            path.name += name;
        } else {
            reset_path();
        }
    }
    return nx_new_string(name);
}

int32_t call_method(std::string_view method, int32_t object, std::span<int32_t> tokens, int32_t count,
                    int32_t unpack_error);

int32_t method_call() {
    reset_path();
    Arguments tokens{};
    int32_t count = -1;
    int32_t error = 0;
    const bool unpacked = NXUNPK(count, std::span<int32_t>(tokens).subspan(1), error);
    const std::string method = popped_text(kNxTextLimit);
    const int32_t object = ZEKPOP("EXPRSN");
    return nx_call_method(method, object, tokens, count, unpacked ? 0 : error);
}

int32_t call_method(std::string_view method, int32_t object, std::span<int32_t> tokens, int32_t count,
                    int32_t unpack_error) {
    const OperandType type(object);
    if (const int32_t bad = unusable(type)) return bad;
    if (type.is("UNTYPED")) {
        zek_set_message_name(1, std::string(method));
        return NXERR(2, 750);
    }
    if (unpack_error != 0) return unpack_error;
    tokens[0] = object;
    const std::span<const int32_t> call(tokens.data(), static_cast<std::size_t>(count) + 1);
    int32_t result = 0;
    bool done = ZEKMIN(method, call, count + 1, result) == 1;
    if (!done && result == 0) {
        int32_t target = 0;
        if (!ZEKDRF(object, target)) {
            if (target != 0) return target;
            return NXERNM(method, length_of(method), call, count + 1);
        }
        tokens[0] = target;
        done = ZEKMIN(method, call, count + 1, result) == 1;
        if (!done && result == 0) return NXERNM(method, length_of(method), call, count + 1);
    }
    if (done && result == 0) return nx_new_unset("UNDEFINEDRESULT");
    return result;
}

}  // namespace

int32_t nx_call_method(std::string_view method, int32_t object, std::span<int32_t> tokens, int32_t count,
                       int32_t unpack_error) {
    ZekEngineData& engine = zek_engine_data();
    if (engine.replay_answer != 0 && object == engine.replay_object && method == engine.replay_method) [[unlikely]] {
        engine.replay_object = 0;
        ZekRunState& state = zek_run_state();
        state.pending_error = engine.replay_pending;
        state.abandon = engine.replay_abandon;
        return std::exchange(engine.replay_answer, 0);
    }
    ZekCallWatch* const watch = engine.call_watch;
    if (watch == nullptr) [[likely]] {
        return call_method(method, object, tokens, count, unpack_error);
    }
    watch->call_start(object, tokens.subspan(1, static_cast<std::size_t>(std::clamp(count, 0, kNxMostOperands - 1))));
    const int32_t result = call_method(method, object, tokens, count, unpack_error);
    watch->call_end(result);
    return result;
}

namespace {

int32_t member_access() {
    const std::string member = popped_text(kNameLimit);
    const int32_t object = ZEKPOP("EXPRSN");
    const OperandType type(object);
    if (const int32_t bad = unusable(type)) return bad;
    if (type.is("UNTYPED")) {
        zek_set_message_name(1, member);
        return NXERR(2, 765);
    }
    const int32_t name = nx_new_string(member);
    std::array<int32_t, 2> arguments{object, name};
    int32_t result = 0;
    const bool done = ZEKMIN("ATTRIBUTE", arguments, 2, result) == 1;
    if (!done && result != 0) return result;
    if (result == 0) {
        int32_t target = 0;
        if (ZEKDRF(object, target) && target != 0) {
            arguments[0] = target;
            if (ZEKMIN("ATTRIBUTE", arguments, 2, result) != 1 && result != 0) return result;
        }
    }
    if (result != 0) return result;
    // A type without an ATTRIBUTE method of its own shows its members as
    // they are.
    if (!done) {
        if (const int32_t found = ZEKGSM(object, member); found != 0) return found;
    }
    zek_set_message_name(1, member);
    return NXERR(2, 759);
}

int32_t form_object() {
    const std::string name = token_text([](std::span<int32_t> words) { return TKUNDA(words); }, kNameLimit);
    const int32_t token = zek_form_object_token(name);
    if (token != 0) return token;
    zek_set_message_name(1, name);
    return NXERR(61, 125);
}

void start_function() {
    Arguments tokens{};
    int32_t count = -1;
    int32_t error = 0;
    const bool unpacked = NXUNPK(count, tokens, error);
    const std::string name = popped_text(kNameLimit);
    nx_push(error);
    if (unpacked) ZEKFNC(name, length_of(name), tokens, count);
}

void collect_function() {
    const int32_t placeholder = ZEKPOP("EXPRSN");
    if (placeholder != 0) {
        ZEKPSH("HANOI", placeholder);
        return;
    }
    std::array<char, 64> type{};
    int32_t result = ZEKFRS(type);
    if (result == 0) result = nx_new_unset("UNDEFINEDRESULT");
    ZEKPSH("HANOI", result);
}

// An undefined simple variable may have been made since it was named (a
// statement that creates it): it is looked for again by its path.
int32_t finished_operand(int32_t token) {
    const NxAccessPath& path = nx_record().access_path;
    int32_t message = 0;
    if (is_type(token, "ERROR")) {
        if (path.kind != 0 && error_module_message(token, message) == 2 && message == 751) {
            const std::string name = path.name.substr(0, kNameLimit);
            const int32_t found = ZEKGTK(name, length_of(name), path.kind == 2);
            if (found != 0) {
                if (path.index_flag != 1) return found;
                if (is_type(found, "ARRAY")) {
                    if (const int32_t element = ZEKGET(found, path.index)) return element;
                }
            }
        }
        return token;
    }
    int32_t target = 0;
    if (ZEKDRF(token, target)) return target != 0 ? target : token;
    return target != 0 ? target : token;
}

// The statement-object graph reads both a global target after the name its
// statement pushed and a condition's value; a target's "=", index or member
// where a condition belongs has no name beneath it, and going on would build
// nothing and leave the statement to act on an earlier line's value. The
// command is refused as the parse refuses a misplaced word.
void refuse_nameless_target() { NXABRT(NXERR(47, 15)); }

// The global name an assignment target or operand starts from, moved to
// "HANOI" for the look-up; refused when none was pushed.
void hold_global_name() {
    const int32_t name = ZEKPOP("EXPRSN");
    std::string text;
    if (!nx_string_value(name, text)) return refuse_nameless_target();
    ZEKPSH("HANOI", name);
}

}  // namespace

void NXOBJ(int32_t& step) {
    const NxTrace trace("NXOBJ");
    switch (step) {
        case 316542:
        case 514849: return;
        case 1: return nx_push(nx_new_string(token_text([](std::span<int32_t> w) { return TKVNMA(w); }, kNameLimit)));
        case 2: return start_function();
        case 3: return collect_function();
        case 4: return hold_global_name();
        case 5: {
            const std::string name = token_text([](std::span<int32_t> w) { return TKVNMA(w); }, kNameLimit);
            start_path(1, name);
            return nx_push(named_variable(name, false));
        }
        case 6: return nx_push(form_object());
        case 7: return nx_push(indexed());
        case 8: return nx_push(member_name());
        case 9: return nx_push(method_call());
        case 10: return nx_push(member_access());
        case 12: {
            std::string name;
            if (!nx_string_value(ZEKPOP("HANOI"), name)) return refuse_nameless_target();
            name.resize(std::min(name.size(), kNameLimit));
            start_path(2, name);
            return nx_push(named_variable(name, true));
        }
        case 13: ZEKPSH("EXPRSN", ZEKPOP("HANOI")); return;
        case 14: ZEKPOP("OBJECTSTATUS"); return;
        case 15: nx_record().result_register = ZEKPOP("EXPRSN"); return;
        case 16: ZEKPSB("OBJECTSTATUS", false); return;
        case 17: return nx_push(finished_operand(ZEKPOP("EXPRSN")));
        default: nx_unknown_step();
    }
}

}  // namespace krv
