#pragma once
// The element data cache as the section frames use it, until the cache
// itself is built: every lookup misses and stores keep nothing.
// Implemented in element_cache_seam.cpp.
#include <cstdint>
#include <span>

namespace krv::element_cache_seam {

void create();
bool get_orientation(std::span<const int32_t, 2> element, std::span<float, 9> m);
void put_orientation(std::span<const int32_t, 2> element, std::span<const float, 9> m);
bool get_origin(std::span<const int32_t, 2> element, std::span<float, 3> p);
void put_origin(std::span<const int32_t, 2> element, std::span<const float, 3> p);

}  // namespace krv::element_cache_seam
