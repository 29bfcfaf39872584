#pragma once
// The unit flag of the drawing primitives: false means segment coordinates,
// and the caller's matrix becomes the identity (what the library's GLUNIT
// writes).
#include <algorithm>
#include <span>

namespace krv {

inline void set_identity(std::span<float, 16> matrix) {
    std::fill(matrix.begin(), matrix.end(), 0.0F);
    for (std::size_t i = 0; i < 4; ++i) matrix[i * 5] = 1.0F;
}

inline void apply_unit_flag(bool unit, std::span<float, 16> matrix) {
    if (!unit) set_identity(matrix);
}

}  // namespace krv
