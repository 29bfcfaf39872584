#pragma once
// The pseudo attributes of the modelling database (database type 1): the ten
// routines that KRVPPG registers, one per value slot. Each keeps the family
// contract of pseudo_dispatch.h and has the arguments of its slot; the wrt
// type is the companion word of the real and three-real slots. Besides the
// contract: the reals name the attribute and qualifier on 209 as on 208, the
// position is (0, 0, 0) whenever KRVPPO ends with a status, and every kernel
// error met inside a branch is cleared.
// Implemented in registration.cpp and one file per slot (references.cpp,
// logicals.cpp, reals.cpp, integers.cpp, words.cpp, texts.cpp,
// directions.cpp, positions.cpp, identified_elements.cpp, orientations.cpp).
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"

namespace krv {

void KRVPRF(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void KRVPLO(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void KRVPRE(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float> values, int32_t& count, bool& found, int32_t& status);
void KRVPIN(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void KRVPWD(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void KRVPTX(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> text,
            int32_t& length, bool& found, int32_t& status);
void KRVPDI(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float, 3> value, bool& found, int32_t& status);
void KRVPPO(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float, 3> value, bool& found, int32_t& status);
void KRVPID(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, bool& found, int32_t& status);
void KRVPOR(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float, 3> value, bool& found, int32_t& status);

}  // namespace krv
