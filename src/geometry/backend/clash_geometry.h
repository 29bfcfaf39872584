#pragma once
// The clash geometry of elements, as the selection's geometric volume test
// asks for it.
// Implemented in elements/element_clashes.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Whether the element's clash geometry (or anything below it) meets the box
// (minimum x, y, z, maximum x, y, z). A piping component met below the
// element is tested with its implied tube too.
bool GTCLSH(std::span<const int32_t, 2> reference, int32_t type, std::span<const float, 6> box);
// Whether the first element's clash geometry meets the second's within the
// clearance; with inside, whether it lies wholly inside it (the clearance
// not used).
bool GTCLRF(std::span<const int32_t, 2> first, int32_t first_type, std::span<const int32_t, 2> second,
            int32_t second_type, float clearance, bool inside);

}  // namespace krv
