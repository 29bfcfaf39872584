#pragma once
// The routine of a family's slot that serves no attribute: status 201 with
// found false and nothing counted; the position slot's also sets the zero
// vector. Each family names the routines of such slots after these.
// Implemented in unserved_slots.cpp.
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"

namespace krv {

// Slots 1, 2, 4 and 5.
void unserved_values(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                     std::span<int32_t> values, int32_t& count, bool& found, int32_t& status);
// Slot 3.
void unserved_reals(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
                    int32_t companion, std::span<float> values, int32_t& count, bool& found, int32_t& status);
// Slot 6.
void unserved_text(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                   std::span<int32_t> text, int32_t& length, bool& found, int32_t& status);
// Slots 7 and 10; slot 8 with the zero vector.
void unserved_three(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
                    int32_t companion, std::span<float, 3> value, bool& found, int32_t& status);
void unserved_position(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier,
                       GetterElement wrt, int32_t companion, std::span<float, 3> value, bool& found,
                       int32_t& status);
// Slot 9.
void unserved_list(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t list,
                   int32_t& count, bool& found, int32_t& status);

}  // namespace krv
