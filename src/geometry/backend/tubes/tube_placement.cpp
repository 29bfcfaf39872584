/*
 * Builds a piece's placement from its two ends: a rotation from the axis between them, then the
 * midpoint as origin.
 */
#include <algorithm>
#include <array>

#include "geometry/backend/tubes/tube_pieces.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_vectors.h"

namespace krv {

void TUMAT(std::span<const float, 3> p1, std::span<const float, 3> d1, std::span<const float, 3> p2,
           std::span<float, 12> transform) {
    std::array<float, 3> axis{p1[0] - p2[0], p1[1] - p2[1], p1[2] - p2[2]};
    int32_t ierr = 0;
    VNORM(axis, ierr);
    // Ends that coincide give no axis of their own: the start direction does.
    if (ierr != 0) std::copy(d1.begin(), d1.end(), axis.begin());
    std::array<float, 9> rotation{1.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F, 0.0F, 0.0F, 1.0F};
    DIRMAT(rotation, axis, ierr);
    std::copy(rotation.begin(), rotation.end(), transform.begin());
    // The origin follows the nine rotation terms: p1 (0, 0, 10) and p2 (0, 0, 4) give the axis (0,
    // 0, 1) and the origin (0, 0, 7).
    for (std::size_t i = 0; i < 3; ++i) transform[9 + i] = (p1[i] + p2[i]) / 2.0F;
}

}  // namespace krv
