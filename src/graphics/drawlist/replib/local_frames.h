#pragma once
// Local frames of the drawing primitives as 16-real matrices in the row
// form (axes in rows 1 to 3, translation in row 4), and their placement by
// a caller's matrix.
// arc_through is implemented in arc_frame.cpp.
#include <array>
#include <span>

#include "geometry/values/mathlib_matrices.h"

namespace krv {

using FrameMatrix = std::array<float, 16>;

inline FrameMatrix frame_of(std::span<const float, 3> x, std::span<const float, 3> y, std::span<const float, 3> z,
                            std::span<const float, 3> origin) {
    return {x[0], x[1], x[2], 0.0F, y[0], y[1], y[2], 0.0F, z[0], z[1], z[2], 0.0F, origin[0], origin[1], origin[2], 1.0F};
}

// The frame placed inside the matrix: a point p of the frame goes to
// p · frame · matrix. MATMUL multiplies in column order, where the same 16
// reals stand for the transposed matrices, so the matrix comes first there.
inline FrameMatrix placed(const FrameMatrix& frame, std::span<const float, 16> matrix) {
    FrameMatrix out{};
    MATMUL(matrix, frame, out, 4, 4);
    return out;
}

// p · matrix for a point p.
inline std::array<float, 3> mapped_point(std::span<const float, 16> matrix, std::span<const float, 3> p) {
    const std::array<float, 4> point{p[0], p[1], p[2], 1.0F};
    std::array<float, 4> out{};
    MVMUL(matrix, point, out);
    return {out[0], out[1], out[2]};
}

// The arc through three points: its frame (X towards the first point, Z
// normal to the plane of the three, origin at the centre), radius and swept
// angle in radians; false for collinear points.
struct ArcFrame {
    FrameMatrix frame{};
    float radius = 0.0F;
    float sweep = 0.0F;
};
bool arc_through(std::span<const float, 3> first, std::span<const float, 3> middle, std::span<const float, 3> last,
                 ArcFrame& arc);

}  // namespace krv
