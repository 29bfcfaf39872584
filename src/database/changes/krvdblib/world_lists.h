#pragma once
// At a world the member list of the navigation routines is the list of
// top-level elements across all the MDB's databases of the world's database
// type, in MDB order.
// Implemented in world_lists.cpp.
#include <cstdint>
#include <functional>
#include <span>

namespace krv {

// Moves to the n-th top-level element of the element type (0: any) in the
// direction, counted from the current world (first and last from the ends
// of the MDB). On failure the world is current again.
bool find_across_mdb(int32_t direction, int32_t n, int32_t type);
// Calls visit with the reference and type of every top-level element of the
// element type (0: any), forwards or backwards; the world stays current.
void each_across_mdb(bool backwards, int32_t type,
                     const std::function<void(std::span<const int32_t, 2>, int32_t)>& visit);

}  // namespace krv
