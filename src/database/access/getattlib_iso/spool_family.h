#pragma once
// The pseudo attributes of the isometric (spooling) database (database type
// 6): the single weld's element, the rows of spool, weld, joint, item and
// weld-data tables, and the spool's box. The ten routines ISOPPG registers
// keep the family contract of pseudo_dispatch.h with the arguments of their
// slots. Implemented in registration.cpp, answers.cpp and weld_answers.cpp;
// the other slots are getattlib's unserved routines.
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib/unserved_slots.h"

namespace krv {

void ISOPRF(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void ISOPLO(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void ISOPRE(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float> values, int32_t& count, bool& found, int32_t& status);
void ISOPIG(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
inline constexpr auto ISOPWD = &unserved_values;
inline constexpr auto ISOPTX = &unserved_text;
inline constexpr auto ISOPDI = &unserved_three;
void ISOPPO(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float, 3> value, bool& found, int32_t& status);
void ISOPID(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, bool& found, int32_t& status);
inline constexpr auto ISOPOR = &unserved_three;

}  // namespace krv
