#include "geometry/backend/plines/element_cache_seam.h"

namespace krv::element_cache_seam {

void create() {}
bool get_orientation(std::span<const int32_t, 2> /*element*/, std::span<float, 9> /*m*/) { return false; }
void put_orientation(std::span<const int32_t, 2> /*element*/, std::span<const float, 9> /*m*/) {}
bool get_origin(std::span<const int32_t, 2> /*element*/, std::span<float, 3> /*p*/) { return false; }
void put_origin(std::span<const int32_t, 2> /*element*/, std::span<const float, 3> /*p*/) {}

}  // namespace krv::element_cache_seam
