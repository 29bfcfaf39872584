// The methods every object has, whatever its type, and the equality of two
// values that the operators and the control statements use.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "language/macro/engine_errors.h"
#include "language/macro/entries/entry_values.h"
#include "language/macro/macro_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/expression_errors.h"
#include "language/values/expression_library.h"
#include "language/values/zizoz/method_routines.h"
#include "language/values/zizoz/value_operands.h"

namespace krv {
namespace {

// The method's result, false with the error token (or 0) when it failed.
bool invoke(std::string_view method, std::span<const int32_t> arguments, int32_t& result) {
    // Only a return of 1 counts as success. After a failure result is handed on as it stands, so
    // callers test it for 0 to tell a reported error from a call that gave none.
    return ZEKMIN(method, arguments, static_cast<int32_t>(arguments.size()), result) == 1;
}

// Callers use this when invoke failed and left 0, so that they still have an error token to
// return.
int32_t no_method(std::string_view name, std::span<const int32_t> tokens) {
    return NXERNM(name, static_cast<int32_t>(name.size()), tokens, static_cast<int32_t>(tokens.size()));
}

// The text of an operand of "&": a STRING's own, or what its STRING method
// gives; false with the error as the result.
bool operand_text(std::span<const int32_t> tokens, std::size_t position, std::string& text, int32_t& result) {
    // A position past the operands reads as token 0, so the span is not indexed beyond its end.
    const int32_t token = position < tokens.size() ? tokens[position] : 0;
    const std::string type = nx_type_name(token);
    if (type == "STRING") {
        if (nx_string_value(token, text)) return true;
        // Positions count from 0 here and from 1 in the error: the left operand is reported as 1,
        // the right one as 2.
        result = NXERUS(static_cast<int32_t>(position + 1), "+ or &", 6);
        return false;
    }
    // This test comes before the conversion, so an object that fails it is reported as an operand
    // and its STRING method is not run.
    if (!ZEKIST(token)) {
        result = NXERUS(static_cast<int32_t>(position + 1), "+ or &", 6);
        return false;
    }
    int32_t converted = 0;
    const std::array<int32_t, 1> argument{token};
    if (!invoke("STRING", argument, converted) || !nx_string_value(converted, text)) {
        result = converted != 0 ? converted : no_method("STRING", argument);
        return false;
    }
    return true;
}

// The object dereferenced when its type has a DEREFERENCE method: false
// with the error token when that method failed with one.
bool dereferenced(int32_t& object, int32_t& error) {
    // There are three outcomes. Success with a token replaces object by it, failure with a token
    // makes that token the error, and failure with 0 counts as having no such method: object stays
    // as it was and the answer is true.
    int32_t value = 0;
    if (ZEKDRF(object, value)) {
        if (value != 0) object = value;
        return true;
    }
    if (value != 0) {
        error = value;
        return false;
    }
    return true;
}

bool is_equality_type(const std::string& type) {
    // The binary search relies on the ascending order that NXRGTY keeps in this list.
    const std::vector<std::string>& types = nx_record().equality_types;
    return std::binary_search(types.begin(), types.end(), type);
}

}  // namespace

// Inserts the trimmed name at its sorted place and ignores one already listed. With A and C
// present, B goes in before C, and a second B changes nothing.
void NXRGTY(std::string_view name, int32_t length) {
    const std::string type(zek_trimmed(zek_first(name, length)));
    std::vector<std::string>& types = nx_record().equality_types;
    const auto at = std::lower_bound(types.begin(), types.end(), type);
    if (at == types.end() || *at != type) types.insert(at, type);
}

// Two values of one registered type are compared directly by ZEKEQV. All other pairs, including
// two of the same unregistered type, go to the EQ method with first as its leading argument. The
// caller may read equal only after true, and error only after false.
bool NXTKEQ(int32_t first, int32_t second, bool& equal, int32_t& error) {
    const NxTrace trace("NXTKEQ");
    const std::string type = nx_type_name(first);
    if (type == nx_type_name(second) && is_equality_type(type)) {
        equal = ZEKEQV(first, second);
        return true;
    }
    int32_t answer = 0;
    const std::array<int32_t, 2> arguments{first, second};
    if (!invoke("EQ", arguments, answer)) {
        error = answer != 0 ? answer : no_method("EQ", arguments);
        return false;
    }
    // An answer of another type gives 776, while a BOOLEAN whose value cannot be read gives 777.
    if (nx_type_name(answer) != "BOOLEAN") {
        zek_set_message_name(1, "EQ");
        error = NXERR(2, 776);
        return false;
    }
    if (!nx_boolean_value(answer, equal)) {
        zek_set_message_name(1, "EQ");
        error = NXERR(2, 777);
        return false;
    }
    // The answer was only a carrier for the truth value. It is given up here, after equal has been
    // read from it.
    ZEKDVT(answer);
    return true;
}

int32_t NXCCAT(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXCCAT");
    std::string left;
    std::string right;
    int32_t result = 0;
    // The left operand is converted first and the || stops at a failure, so the left error wins
    // when both operands are bad.
    if (!operand_text(tokens, 0, left, result) || !operand_text(tokens, 1, right, result)) return result;
    if (left.size() + right.size() > kNxTextLimit) return NXERR(2, 442);
    return nx_new_string(left + right);
}

int32_t NXDFDL(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXDFDL");
    if (!tokens.empty() && ZEKDVT(tokens[0])) return 0;
    // The engine's own refusal is not the user's error: this one is.
    zek_take_pending_error();
    zek_set_message_name(1, " ");
    return NXERR(41, 311);
}

int32_t NXDFEQ(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXDFEQ");
    if (tokens.size() < 2) return 0;
    int32_t object = tokens[0];
    int32_t error = 0;
    // Only the first operand is dereferenced, and this must precede the type comparison, which is
    // about the object reached and not the one passed in.
    if (!dereferenced(object, error)) return error;
    if (nx_type_name(object) != nx_type_name(tokens[1])) return no_method("EQ", tokens);
    return nx_new_boolean(ZEKEQV(object, tokens[1]));
}

int32_t NXNEQ(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXNEQ");
    if (tokens.size() < 2) return 0;
    bool equal = false;
    int32_t error = 0;
    // Going through NXTKEQ keeps this the exact opposite of the equality used by the control
    // statements, registered types included.
    if (!NXTKEQ(tokens[0], tokens[1], equal, error)) return error;
    return nx_new_boolean(!equal);
}

int32_t NXTYPE(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXTYPE");
    return tokens.empty() ? 0 : nx_new_string(nx_type_name(tokens[0]));
}

int32_t NXQSTR(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXQSTR");
    if (tokens.empty()) return 0;
    int32_t text = 0;
    if (!invoke("STRING", tokens.first(1), text) && text == 0) return no_method("STRING", tokens.first(1));
    return text;
}

int32_t NXSET(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXSET");
    if (tokens.empty()) return 0;
    int32_t object = tokens[0];
    int32_t error = 0;
    if (!dereferenced(object, error)) {
        int32_t module = 0;
        int32_t message = 0;
        ZEKQER(error, module, message);
        // This one error of the dereference means "not set" and becomes FALSE. Other errors go
        // back to the caller unchanged.
        if (module == 2 && message == 754) return nx_new_boolean(false);
        return error;
    }
    return nx_new_boolean(ZEKIST(object));
}

int32_t NXUSET(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("NXUSET");
    if (tokens.empty()) return 0;
    int32_t answer = 0;
    bool set = false;
    // SET is called as a method, not as NXSET directly, so a type with its own SET decides this
    // answer too.
    if (!invoke("SET", tokens.first(1), answer) || !nx_boolean_value(answer, set)) {
        return answer != 0 ? answer : no_method("SET", tokens.first(1));
    }
    return nx_new_boolean(!set);
}

}  // namespace krv
