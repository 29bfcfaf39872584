#pragma once
// Whether the current element holds a logical attribute: the connected and
// oriented flags that moves and orientations set are not on every type
// they reach, and a put of one an element lacks would print an error.
#include <cstdint>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"

namespace krv {

inline bool holds_logical(int32_t attribute) {
    int32_t value = 0;
    DGETL(attribute, value);
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

}  // namespace krv
