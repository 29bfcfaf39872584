// The methods the engine files for its own types: STRING of an ERROR, the
// ATTRIBUTES and ATTRIBUTE of PUBLIC_ERROR, and those addAttributeMethods
// files for any type.
#include <array>
#include <string>

#include "language/macro/current_store.h"
#include "language/macro/engine/error_objects.h"
#include "language/macro/engine_methods.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {
namespace {

// Argument n with references followed, so the methods below work on the value itself. Too few
// arguments and a token without a variable both give null, which the callers turn into the answer
// 0.
ZEKVariable* argument(std::span<const int32_t> arguments, std::size_t n) {
    if (n >= arguments.size()) return nullptr;
    ZEKVariable* variable = zek_current_store().variableOfTokenChecked(arguments[n]);
    return variable == nullptr ? nullptr : variable->resolve();
}

// The text in a new nameless STRING, answered by its token; 0 when the store could not create one.
int32_t new_text(std::string_view text) {
    ZEKVariable* variable = zek_current_store().CreateVariable("", "STRING", false);
    if (variable == nullptr) return 0;
    variable->setValue(std::string(text));
    return variable->token();
}

// The error that a PUBLIC_ERROR's ERRORTOKEN names, or null.
ZEKVariable* named_error(const ZEKVariable& public_error) {
    // The token is kept as a REAL member and turned back into an integer below. An unset member
    // means that no error is named.
    const ZEKVariable* number = zek_error_member(public_error, "ERRORTOKEN", zek_type::real);
    if (number == nullptr || !number->isSet()) return nullptr;
    ZEKVariable* variable = nullptr;
    const int32_t token = number->intValue();
    // Asked before the token is used as an error: a PUBLIC_ERROR is a copy and may still carry a
    // number that no table holds any more.
    if (zek_current_store().tableOfToken(token, variable) == kZekNoTable) return nullptr;
    return zek_error_object(token);
}

// Passes null along, so callers need not tell a missing error from a missing stack or a missing
// element.
ZEKVariable* call_stack_element(ZEKVariable* error, int32_t index) {
    ZEKVariable* stack = error == nullptr ? nullptr : zek_call_stack(*error);
    return stack == nullptr ? nullptr : stack->element(index);
}

}  // namespace

// Answers a new STRING holding the text, not the token of the error's own TEXT member.
int32_t zek_error_string_method(std::span<const int32_t> arguments, int32_t& /*count*/, int32_t& /*error*/) {
    const ZEKVariable* error = argument(arguments, 0);
    return error == nullptr ? 0 : new_text(zek_error_member_text(*error, "TEXT"));
}

// The object is not looked at: the list is fixed and must match the names that
// zek_public_error_attribute compares with.
int32_t zek_public_error_attributes(std::span<const int32_t> /*arguments*/, int32_t& /*count*/, int32_t& /*error*/) {
    ZEKVariable* names = zek_current_store().CreateVariable("", "ARRAY", false);
    if (names == nullptr) return 0;
    for (const std::string_view name : std::array<std::string_view, 4>{"TEXT", "LINE", "COMMAND", "CALLSTACK"}) {
        zek_append_text(*names, name);
    }
    return names->token();
}

// TEXT comes from the PUBLIC_ERROR itself and so works without the error object; the other names
// go through named_error to its call stack. Names are compared exactly, and an unknown one answers
// 0.
int32_t zek_public_error_attribute(std::span<const int32_t> arguments, int32_t& /*count*/, int32_t& /*error*/) {
    ZEKVariable* public_error = argument(arguments, 0);
    const ZEKVariable* name = argument(arguments, 1);
    if (public_error == nullptr || name == nullptr || name->typeCode() != zek_type::string) return 0;
    const std::string wanted = zek_string_text(*name);
    if (wanted == "TEXT") return ZEKVariableStore::memberToken(*public_error, "TEXT");
    ZEKVariable* error = named_error(*public_error);
    if (wanted == "LINE" || wanted == "COMMAND") {
        const bool line = wanted == "LINE";
        // Element 1 of the call stack is the error line and element 2 the command. The element's
        // own token is answered here, while CALLSTACK below answers copies.
        if (const ZEKVariable* element = call_stack_element(error, line ? 1 : 2)) return element->token();
        return new_text(line ? " *** Error Line not available" : " *** Error Command not available");
    }
    if (wanted != "CALLSTACK") return 0;
    ZEKVariable* copies = zek_current_store().CreateVariable("", "ARRAY", false);
    if (copies == nullptr) return 0;
    // The calls start at element 3, after the line and the command. A stack of 5 elements gives 3
    // copies, and at most 97 (3 to 99) are made. Without an error the first step breaks and the
    // new array is answered with nothing appended.
    for (int32_t index = 3; index <= 99; ++index) {
        const ZEKVariable* element = call_stack_element(error, index);
        if (element == nullptr) break;
        ZEKVariable* copy = element->clone();
        if (copy == nullptr) break;
        copy->setValue(*element);
        if (!copies->append(copy)) break;
    }
    return copies->token();
}

// The names are written into a new ARRAY by the store; the 5 passed below is the length of the
// word "ARRAY".
int32_t zek_attributes_method(std::span<const int32_t> arguments, int32_t& /*count*/, int32_t& /*error*/) {
    ZEKVariable* object = argument(arguments, 0);
    if (object == nullptr) return 0;
    const int32_t names = zek_create_variable({}, 0, "ARRAY", 5, false);
    ZEKVariable* list = zek_current_store().variableOfToken(names);
    // The token answered need not be that of an array; if it is not, it is handed on unchanged as
    // the method's result.
    if (list == nullptr || list->typeCode() != zek_type::array) return names;
    zek_current_store().GetStructureMembers(*object, *list);
    return names;
}

// The name is passed on exactly as given, trailing blanks included, and memberToken decides the
// answer; there is no fixed list as for PUBLIC_ERROR.
int32_t zek_attribute_method(std::span<const int32_t> arguments, int32_t& /*count*/, int32_t& /*error*/) {
    const ZEKVariable* object = argument(arguments, 0);
    const ZEKVariable* name = argument(arguments, 1);
    if (object == nullptr || name == nullptr || name->typeCode() != zek_type::string) return 0;
    return ZEKVariableStore::memberToken(*object, zek_string_text(*name));
}

}  // namespace krv
