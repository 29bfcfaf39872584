#pragma once
// The pseudo attributes of elements of every database type: the family that
// the dispatchers call directly for attributes whose database-type list
// begins with ALL. Each routine keeps the family contract of
// pseudo_dispatch.h and has the arguments of its slot.
// Implemented in one file per kind of value.
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"

namespace krv {

void GALPRF(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void GALPLO(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void GALPRE(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t companion, std::span<float> values, int32_t& count, bool& found, int32_t& status);
void GALPIN(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void GALPWD(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> values,
            int32_t& count, bool& found, int32_t& status);
void GALPTX(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> text,
            int32_t& length, bool& found, int32_t& status);
void GALPDI(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t companion, std::span<float, 3> value, bool& found, int32_t& status);
void GALPPO(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t companion, std::span<float, 3> value, bool& found, int32_t& status);
void GALPID(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, int32_t list,
            int32_t& count, bool& found, int32_t& status);
void GALPOR(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t companion, std::span<float, 3> value, bool& found, int32_t& status);

}  // namespace krv
