#pragma once
// Making and deleting a variable of the current store, inline for the
// entries every temporary's cycle passes (ZEKCV, ZEKDVT): their own frames
// then stand in for the helpers'.
#include <cstdint>
#include <string_view>

#include "language/macro/current_store.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/variable/zek_variable.h"
#include "language/macro/varstore/local_variable_store.h"

namespace krv {

// The variable's token, or the error its making or its constructor raised.
inline int32_t zek_make_variable(std::string_view name, std::string_view type, bool global) {
    ZEKVariable* variable = zek_current_store().CreateVariable(name, type, global);
    if (variable == nullptr) [[unlikely]] return zek_take_pending_error();
    if (variable->typeCode() < zek_type::first_object || variable->typeCode() == zek_engine_data().form_code) {
        return variable->token();
    }
    const int32_t error = variable->construct();
    return error != 0 ? error : variable->token();
}

}  // namespace krv
