#pragma once
// The spatial map asked for the elements whose boxes meet a box.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The elements of the types (the map's default types when count is 0) whose
// boxes meet the box (low corner, then high corner), three words each in
// candidates (reference, type), as many as fit; found is how many met it.
void MAPVO2(std::span<const float, 6> box, std::span<int32_t> candidates, int32_t& found, int32_t code,
            int32_t type_count, std::span<const int32_t> types);

}  // namespace krv
