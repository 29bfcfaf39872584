// Creating an object and running its constructor, the method named like its
// type, with the new variable as an l-value for the call. A type without a
// constructor is made without one when no arguments are given.
#include <vector>

#include "language/macro/current_store.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/engine_methods.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {

bool zek_create_object(std::string_view name, std::string_view type_name, bool global,
                       std::span<const int32_t> arguments, int32_t& token) {
    ZEKVariable* variable = zek_current_store().CreateVariable(name, type_name, global);
    if (variable == nullptr) {
        token = zek_take_pending_error();
        return false;
    }
    if (arguments.empty() &&
        (variable->typeCode() < zek_type::first_object || variable->typeCode() == zek_engine_data().form_code)) {
        token = variable->token();
        return true;
    }
    return zek_construct_object(*variable, type_name, arguments, token);
}

bool zek_construct_object(ZEKVariable& variable, std::string_view type_name, std::span<const int32_t> arguments,
                          int32_t& token) {
    std::vector<int32_t> call(1, variable.token());
    call.insert(call.end(), arguments.begin(), arguments.end());
    const bool lvalue = variable.lValue();
    variable.setlValue(true);
    int32_t result = 0;
    const bool constructed = zek_current_store().invokeMethod(type_name, call, result);
    variable.setlValue(lvalue);
    if (constructed) {
        token = variable.token();
        return true;
    }
    if (result != 0) {
        token = result;
        return false;
    }
    if (!arguments.empty()) {
        zek_set_message_name(1, type_name);
        const ZEKVariable* error = zek_current_store().createErrorFromMessage(46, 58);
        token = error == nullptr ? 0 : error->token();
        return false;
    }
    token = variable.token();
    return true;
}

}  // namespace krv
