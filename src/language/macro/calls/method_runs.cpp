// Running a method written in the language: the body is the method's
// definition in its type's object file (or, for a form matched by the form's
// own type, in the form's file), found by its name and argument types. It
// runs in a function scope named "type.METHOD" with THIS bound to the object,
// driven to its end before the caller goes on.
#include <algorithm>
#include <string>
#include <vector>

#include "language/macro/calls/code_starts.h"
#include "language/macro/command_engine.h"
#include "language/macro/current_store.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/scopes/zek_scope.h"
#include "language/macro/sources/file_manager.h"
#include "language/macro/variable/zek_method.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {

void zek_bind_this(ZEKVariable& variable) { zek_current_store().createReference("THIS", variable); }

int32_t ZEKSTH(int32_t token) {
    ZEKVariable* variable = zek_current_store().variableOfTokenChecked(token);
    if (variable == nullptr) return 0;
    zek_bind_this(*variable);
    return 1;
}

int32_t zek_run_method(std::span<const int32_t> arguments, int32_t& count, int32_t& /*error*/) {
    ZekEngineData& engine = zek_engine_data();
    // The lookup's answers hold only until the next lookup: read them first.
    ZEKMethod* overload = engine.current_overload;
    const bool form = engine.form_retyped;
    const std::string form_type = engine.form_type_name;
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(arguments.size())));
    if (overload == nullptr || n == 0) return -1;
    const int32_t depth = zek_depth();
    ZEKLocalVariableStore& caller = zek_current_store();
    ZEKVariable* object = caller.variableOfTokenChecked(arguments[0]);
    if (object == nullptr) return -1;
    const std::string type = zek_lower_case(object->resolve()->typeName());
    const std::string file = form ? zek_lower_case(form_type) + ".zekfrm" : type + ".zekobj";
    const std::string method = zek_upper_case(overload->name);
    auto scope = std::make_unique<ZEKFunctionScope>(type + "." + method);
    scope->setDefinitionFile(false);
    if (!zek_file_manager().openMethod(file, method, *overload, scope->sourceIterator(), true, caller)) return -1;
    std::vector<ZEKVariable*> bound;
    for (std::size_t i = 1; i < n; ++i) bound.push_back(caller.variableOfToken(arguments[i]));
    if (!zek_push_scope(std::move(scope))) return -1;
    zek_bind_this(*object);
    auto& pushed = static_cast<ZEKFunctionScope&>(zek_top_scope());
    for (ZEKVariable* argument : bound) pushed.addArgument(argument);
    zek_drive_to_depth(depth, SuspendRequests::take_back);
    zek_run_state().execution = true;
    return zek_depth() >= 1 ? zek_top_scope().takeFunctionResult() : 0;
}

}  // namespace krv
