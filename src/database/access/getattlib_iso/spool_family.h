#pragma once
// The pseudo attributes of the isometric (spooling) database (database type
// 6): the single weld's element, the rows of spool, weld, joint, item and
// weld-data tables, and the spool's box. The ten routines ISOPPG registers
// keep the family contract of pseudo_dispatch.h with the arguments of their
// slots. Implemented in registration.cpp and answers.cpp; the other slots are
// getattlib's unserved routines.
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib/unserved_slots.h"

namespace krv {

void ISOPRF(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
inline constexpr auto ISOPLO = &unserved_values;
inline constexpr auto ISOPRE = &unserved_reals;
void ISOPIG(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
inline constexpr auto ISOPWD = &unserved_values;
inline constexpr auto ISOPTX = &unserved_text;
inline constexpr auto ISOPDI = &unserved_three;
inline constexpr auto ISOPPO = &unserved_position;
void ISOPID(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, bool& found, int32_t& status);
inline constexpr auto ISOPOR = &unserved_three;

}  // namespace krv
