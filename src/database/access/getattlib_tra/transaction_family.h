#pragma once
// The pseudo attributes of the transaction database (database type 12): the
// stored moments of operations and messages as date texts, and the type and
// access mode of the database an operation names as words. Only the text slot
// serves attributes. The ten routines TRAPPG registers keep the family
// contract of pseudo_dispatch.h with the arguments of their slots.
// Implemented in registration.cpp and texts.cpp; the other slots are
// getattlib's unserved routines.
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib/unserved_slots.h"

namespace krv {

inline constexpr auto TRAPRF = &unserved_values;
inline constexpr auto TRAPLO = &unserved_values;
inline constexpr auto TRAPRE = &unserved_reals;
inline constexpr auto TRAPIN = &unserved_values;
inline constexpr auto TRAPWD = &unserved_values;
void TRAPTX(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> text,
            int32_t& length, bool& found, int32_t& status);
inline constexpr auto TRAPDI = &unserved_three;
inline constexpr auto TRAPPO = &unserved_position;
inline constexpr auto TRAPID = &unserved_list;
inline constexpr auto TRAPOR = &unserved_three;

}  // namespace krv
