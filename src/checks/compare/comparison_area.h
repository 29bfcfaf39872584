#pragma once
// The comparison memory area: one tree-structured area tagged
// "Zezave/CMSPAR", made on first use and kept for the process. Every record
// of the comparison is an element of it.
// Implemented in cmlib/comparison_area.cpp.
#include <cstdint>

namespace krv {

// The area's number; 0 or less when it could not be made.
int32_t CMSPAR();

}  // namespace krv
