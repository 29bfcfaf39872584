#pragma once
// A name map recorded as the map command records it (From, Name and edit
// string) and entered into the table; answers MGPACK's status.
#include <cstdint>
#include <string_view>

#include "checks/compare/mglib/comparison_settings.h"

namespace krv::testing {

inline int32_t entered_map(int32_t table, std::string_view from, std::string_view name, std::string_view edit) {
    put_map_text(MGWORK().map_from, from);
    put_map_text(MGWORK().map_name, name);
    put_map_text(MGWORK().edit_string, edit);
    int32_t status = -1;
    MGPACK(table, status);
    return status;
}

}  // namespace krv::testing
