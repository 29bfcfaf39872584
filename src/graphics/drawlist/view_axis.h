#pragma once
// The axis the 3D view looks along, as the words X, Y and Z, each 1, -1 or
// 0, that the clip-box query reads.
// Implemented in pending.cpp: nothing sets the words, so they stay at Z.
#include <array>
#include <cstdint>

namespace krv {

std::array<int32_t, 3> view_axis_words();

}  // namespace krv
