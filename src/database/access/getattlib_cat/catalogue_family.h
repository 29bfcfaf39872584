#pragma once
// The pseudo attributes of the catalogue database (database type 2): the ten
// routines that CATPPG registers, one per value slot. Each keeps the family
// contract of pseudo_dispatch.h and has the arguments of its slot; the reals
// name the attribute and qualifier on 209 as on 208. CATPLO, CATPPO and
// CATPOR serve no attribute.
// Implemented in registration.cpp and one file per slot.
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"

namespace krv {

void CATPRF(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void CATPLO(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void CATPRE(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float> values, int32_t& count, bool& found, int32_t& status);
void CATPIN(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void CATPWD(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void CATPTX(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> text,
            int32_t& length, bool& found, int32_t& status);
void CATPDI(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float, 3> value, bool& found, int32_t& status);
void CATPPO(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float, 3> value, bool& found, int32_t& status);
void CATPID(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, bool& found, int32_t& status);
void CATPOR(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float, 3> value, bool& found, int32_t& status);

}  // namespace krv
