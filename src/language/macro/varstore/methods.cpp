// Methods and functions: defining and filing them, and calls with overload
// resolution.
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "language/macro/diagnostics/engine_diagnostics.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/tables/recent_names.h"
#include "language/macro/variable/object_definition.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/variable_store.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

// Opens a definition that addArgumentType fills and endFunction files. The name and the method are
// pushed together, so the backs of the two stacks describe the same definition; with several open,
// the one begun last is completed first. A blank name, or neither callback given, pushes nothing.
void ZEKVariableStore::begin_method(std::string_view name, ZekRoutineCallback routine, ZEKMethodCallback object,
                                    int32_t line) {
    if (name.empty()) {
        zek_internal_error("FUNCTION NAME IS BLANK");
        return;
    }
    if (routine == nullptr && object == nullptr) {
        zek_internal_error("FUNCTION SUPPLIED IS NULL");
        return;
    }
    ZekEngineData& engine = zek_engine_data();
    auto method = std::make_unique<ZEKMethod>();
    method->name = name;
    method->routine = routine;
    method->object = object;
    // call_overload goes by this flag: a routine gets the argument tokens, an object callback gets
    // resolved variables.
    method->object_layer = object != nullptr;
    method->body_line = line;
    engine.defining_method_names.emplace_back(name);
    engine.defining_methods.push_back(std::move(method));
    engine.defining_method = true;
}

void ZEKVariableStore::defineFunction(std::string_view name, ZekRoutineCallback callback) {
    begin_method(name, callback, nullptr, 0);
}

void ZEKVariableStore::defineObjectFunction(std::string_view name, ZEKMethodCallback callback) {
    begin_method(name, nullptr, callback, 0);
}

void ZEKVariableStore::defineLanguageMethod(int32_t body_line, std::string_view name, ZekRoutineCallback runner) {
    begin_method(name, runner, nullptr, body_line);
}

void ZEKVariableStore::addArgumentType(std::string_view type_name) {
    ZekEngineData& engine = zek_engine_data();
    if (engine.defining_methods.empty()) {
        zek_internal_error("ADD ARGUMENT TYPE with no matching DEFINE statement");
        return;
    }
    ZEKMethod& method = *engine.defining_methods.back();
    // The first type is kept by name as well as by code, since endFunction looks up the type's
    // definition by name.
    if (method.argument_types.empty()) method.first_type_name = type_name;
    method.argument_types.push_back(typeCodeOfName(type_name));
}

void ZEKVariableStore::endFunction() {
    ZekEngineData& engine = zek_engine_data();
    if (engine.defining_method_names.empty()) {
        zek_internal_error("ENDFUNCTION or ENDMETHOD with no matching DEFINE statement");
        return;
    }
    // A reference into the stack, so it may be used only until the pop at the end.
    const std::string& name = engine.defining_method_names.back();
    // The first overload of a name creates the list and later ones join it. The table holds a
    // plain pointer; all_overloads owns the list through a unique_ptr, so its address holds while
    // that vector grows.
    OverloadList* list = engine.functions.find(name);
    if (list == nullptr) {
        engine.all_overloads.push_back(std::make_unique<OverloadList>());
        list = engine.all_overloads.back().get();
        engine.functions.add(name, list);
    }
    // Ownership moves before the pop, so the plain pointers filed below in the list and in the
    // type's definition outlive the stack entry.
    engine.all_methods.push_back(std::move(engine.defining_methods.back()));
    ZEKMethod* method = engine.all_methods.back().get();
    ZEKObjectDefinition::insertOverload(*list, method);
    if (name == "ASSIGN" && method->first_type_name == "ANY") engine.any_assignments = list;
    // Some methods are also filed on the definition of their first argument's type, to be reached
    // without a search by name. For a type POINT, POINT(POINT) becomes the constructor, while
    // POINT(POINT, INTEGER) stays an ordinary overload.
    if (ZEKObjectDefinition* definition = engine.definitions.find(method->first_type_name)) {
        if (name == "ASSIGN") {
            definition->assignments = list;
        } else if (name == "DEREFERENCE") {
            definition->dereference = method;
        } else if (name == method->first_type_name && method->argument_types.size() == 1) {
            definition->constructor = method;
        }
    }
    engine.defining_methods.pop_back();
    engine.defining_method_names.pop_back();
    // Ending an inner definition leaves the outer one open: with two begun, the flag stays true
    // after the first end and falls after the second.
    engine.defining_method = !engine.defining_methods.empty();
}

// Works on the type being defined, found by engine.defining_name. The destructor takes one
// argument of that type and is complete at once, with no endFunction. It is not entered in
// engine.functions, so a call by name does not reach it; a second one replaces the pointer in the
// definition.
void ZEKVariableStore::make_destructor(ZekRoutineCallback routine, ZEKMethodCallback object) {
    ZekEngineData& engine = zek_engine_data();
    if (!engine.defining) zek_routine_error(46, 93, true);
    ZEKObjectDefinition* definition = engine.defining ? engine.definitions.find(engine.defining_name) : nullptr;
    if (definition == nullptr) {
        zek_internal_error("PROBLEM SETTING DESTRUCTOR METHOD");
        return;
    }
    if (routine == nullptr && object == nullptr) {
        zek_internal_error("FUNCTION SUPPLIED IS NULL");
        return;
    }
    auto method = std::make_unique<ZEKMethod>();
    method->name = definition->name();
    method->first_type_name = definition->name();
    method->argument_types.push_back(definition->typeCode());
    method->routine = routine;
    method->object = object;
    method->object_layer = object != nullptr;
    definition->destructor = method.get();
    engine.all_methods.push_back(std::move(method));
}

void ZEKVariableStore::setDestructor(ZekRoutineCallback callback) { make_destructor(callback, nullptr); }

void ZEKVariableStore::setObjectDestructor(ZEKMethodCallback callback) { make_destructor(nullptr, callback); }

// Wraps the method in a list of one, so that the answer follows the same matching rules as a real
// call. The const_cast is there because the list holds non-const pointers.
bool ZEKVariableStore::matches(const ZEKMethod& method, std::span<const int32_t> codes) {
    const OverloadList one = {const_cast<ZEKMethod*>(&method)};
    return ZEKObjectDefinition::findOverload(one, codes) != nullptr;
}

const OverloadList* ZEKVariableStore::function_list(std::string_view name) {
    ZekEngineData& engine = zek_engine_data();
    // A call in a loop of the language names the same function time after time.
    if (const OverloadList* recent = engine.called_lists.find(name)) return recent;
    const OverloadList* list = engine.functions.find(name);
    // Only names that were found are remembered, so a function defined after a failed look-up is
    // still found. A remembered list stays current because endFunction adds overloads to it in
    // place.
    if (list != nullptr) engine.called_lists.remember(name, list);
    return list;
}

// Writes the resolved type code of each argument; codes must be at least as long as arguments. On
// false, a token named no variable and the codes from there on are unwritten.
bool ZEKVariableStore::argument_codes(std::span<const int32_t> arguments, std::span<int32_t> codes) const {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const ZEKVariable* variable = variableOfToken(arguments[i]);
        if (variable == nullptr) return false;
        codes[i] = variable->resolvedType();
    }
    return true;
}

// A call of a routine-layer method made in place: invokeMethod makes one for
// every call of the language.
[[gnu::always_inline]] inline int32_t ZEKVariableStore::call_overload(const ZEKMethod& method,
                                                                       std::span<const int32_t> arguments,
                                                                       int32_t& error) {
    const RoutineTrace<kMacroEngineFlag> trace("ZEKVariableStore::callOverload");
    const std::size_t declared = method.argument_types.size();
    // A wrong count is reported through error with the answer 0, and the method is not run: with
    // two declared types, one argument gives kZekTooFewArguments and three give
    // kZekTooManyArguments.
    if (arguments.size() != declared) {
        error = arguments.size() < declared ? kZekTooFewArguments : kZekTooManyArguments;
        return 0;
    }
    // Set before the call, so that a callback shared by several methods can tell which one is
    // running and read its body_line.
    zek_engine_data().current_overload = const_cast<ZEKMethod*>(&method);
    auto count = static_cast<int32_t>(arguments.size());
    if (!method.object_layer) [[likely]] return method.routine(arguments, count, error);
    return call_object_overload(method, arguments, count);
}

int32_t ZEKVariableStore::callOverload(const ZEKMethod& method, std::span<const int32_t> arguments, int32_t& error) {
    return call_overload(method, arguments, error);
}

int32_t ZEKVariableStore::call_object_overload(const ZEKMethod& method, std::span<const int32_t> arguments,
                                               int32_t count) {
    std::vector<ZEKVariable*> variables(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        ZEKVariable* variable = variableOfTokenChecked(arguments[i]);
        // The callback is never given an argument that does not exist.
        if (variable == nullptr) return -1;
        variables[i] = variable->resolve();
    }
    // The receiver is the object of the first argument, which is also passed as variables[0]; a
    // call without arguments has a null receiver.
    ZEKBaseObject* receiver = variables.empty() ? nullptr : variables.front()->getObject();
    const ZEKVariable* result = method.object(receiver, variables, count);
    return result != nullptr ? result->token() : 0;
}

// True with result 0 means the method ran and gave no value; true with another result is the token
// of the answer. False covers a call that could not be matched or that failed.
bool ZEKVariableStore::invokeMethod(std::string_view name, std::span<const int32_t> arguments, int32_t& result) {
    const RoutineTrace<kMacroEngineFlag> trace("ZEKVariableStore::invokeMethod");
    result = 0;
    ZekEngineData& engine = zek_engine_data();
    // The argument types are gathered into a fixed array: a longer call is refused.
    if (arguments.size() > static_cast<std::size_t>(kZekMostArguments)) return false;
    const OverloadList* list = function_list(name);
    if (list == nullptr) return false;
    // Only the first arguments.size() codes are written and read.
    std::array<int32_t, kZekMostArguments> gathered;
    const std::span<int32_t> codes(gathered.data(), arguments.size());
    if (!argument_codes(arguments, codes)) return false;
    engine.form_retyped = false;
    ZEKMethod* found = nullptr;
    // When recall answers true, its finding is taken as it is, even a null one; the overload
    // search runs only when it answers false.
    const ZEKMethod* method = list->recall(codes, found) ? found : ZEKObjectDefinition::findOverload(*list, codes);
    if (method == nullptr) {
        // A form variable: a method of its own form type fits it too.
        if (codes.empty() || engine.form_code < 0 || codes[0] != engine.form_code) return false;
        const OverloadList* strings = engine.functions.find("STRING");
        const ZEKMethod* string_method =
            strings == nullptr ? nullptr : ZEKObjectDefinition::findOverload(*strings, codes.first(1));
        if (string_method == nullptr) return false;
        int32_t error = 0;
        const int32_t text = callOverload(*string_method, arguments.first(1), error);
        if (text == -1) return false;
        engine.form_type_name.clear();
        getStringValue(text, engine.form_type_name);
        codes[0] = ZEKVariable::typeCodeOf(engine.form_type_name);
        engine.form_retyped = true;
        method = ZEKObjectDefinition::findOverload(*list, codes);
        if (method == nullptr) return false;
    }
    int32_t error = 0;
    const int32_t token = call_overload(*method, arguments, error);
    if (token == 0) return true;
    if (token == -1) return false;
    const ZEKVariable* answer = variableOfToken(token);
    if (answer == nullptr) {
        report_invalid_token(token, "INVALID RESULT TOKEN: Invoke Method");
        return false;
    }
    // Set before the type test, so a caller told false because the answer is an error still gets
    // that error's token. On the other failures result stays 0.
    result = token;
    return answer->resolvedType() != engine.error_code;
}

// Unlike invokeMethod, answers a call that cannot be matched with an error made by createError,
// and does not retry a form variable under its own type.
int32_t ZEKVariableStore::callFunction(std::string_view name, std::span<const int32_t> arguments) {
    const RoutineTrace<kMacroEngineFlag> trace("ZEKVariableStore::callFunction");
    ZekEngineData& engine = zek_engine_data();
    const OverloadList* list = function_list(name);
    if (list != nullptr && arguments.size() <= static_cast<std::size_t>(kZekMostArguments)) {
        std::array<int32_t, kZekMostArguments> gathered;
        const std::span<int32_t> codes(gathered.data(), arguments.size());
        if (argument_codes(arguments, codes)) {
            if (const ZEKMethod* method = ZEKObjectDefinition::findOverload(*list, codes)) {
                int32_t error = 0;
                return callOverload(*method, arguments, error);
            }
        }
    }
    // Spells the failed call with its argument types for the message, such as AREA(POINT,
    // INTEGER), in a string the engine keeps between calls.
    std::string& call = engine.call_text;
    call.assign(name);
    call += '(';
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) call += ", ";
        std::string type_name;
        getVariableType(arguments[i], type_name);
        call += type_name;
    }
    call += ')';
    zek_set_message_name(1, call);
    return createError(46, 58, zek_error_text(46, 58), true, true);
}

}  // namespace krv
