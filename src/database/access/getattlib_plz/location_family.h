#pragma once
// The pseudo attributes of the multi-location database (database type 11):
// a database's locations, a location's primary databases and locations,
// the identifier of a multi-location operation and a location's database
// entries. The ten routines PLZPPG registers keep the family contract of
// pseudo_dispatch.h with the arguments of their slots.
// Implemented in registration.cpp and answers.cpp; the other slots are
// getattlib's unserved routines.
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib/unserved_slots.h"

namespace krv {

void PLZPRF(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
inline constexpr auto PLZPLO = &unserved_values;
inline constexpr auto PLZPRE = &unserved_reals;
inline constexpr auto PLZPIN = &unserved_values;
inline constexpr auto PLZPWD = &unserved_values;
void PLZPTX(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> text,
            int32_t& length, bool& found, int32_t& status);
inline constexpr auto PLZPDI = &unserved_three;
inline constexpr auto PLZPPO = &unserved_position;
void PLZPID(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, bool& found, int32_t& status);
inline constexpr auto PLZPOR = &unserved_three;

}  // namespace krv
