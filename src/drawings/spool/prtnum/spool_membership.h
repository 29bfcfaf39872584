#pragma once
// Whether an element belongs to a spool drawing, by its spool reference.
// Implemented in spool_membership.cpp.
#include <array>
#include <cstdint>

namespace krv {

bool DELPRT(const std::array<int32_t, 2>& drawing, const std::array<int32_t, 2>& element, int32_t element_type);
// The current element against the identified spool drawing.
bool PRTMEM(int32_t element_type);

}  // namespace krv
