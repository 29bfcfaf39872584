#pragma once
// The library's 4 x 4 row matrix (axes in rows 1 to 3, shift in row 4) of
// an element frame transform (rotation by columns, then the shift), and
// setting it on a segment that exists.
#include <array>
#include <span>

#include "geometry/values/mathlib_matrices.h"
#include "platform/pelvane/pelvane.h"

namespace krv {

inline pelvane::Matrix frame_matrix(const std::array<float, 12>& transform) {
    pelvane::Matrix matrix{};
    MAT16(matrix, std::span<const float, 9>(transform.data(), 9), std::span<const float, 3>(transform.data() + 9, 3));
    return matrix;
}

inline void set_segment_matrix(std::span<const int32_t, 2> name, const std::array<float, 12>& transform) {
    const pelvane::SegmentName segment{name[0], name[1]};
    if (pelvane::GLXIST(segment) != 1) return;
    pelvane::GLGOTO(segment);
    pelvane::GLSMAT(frame_matrix(transform));
}

}  // namespace krv
