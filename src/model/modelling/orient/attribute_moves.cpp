// One position or direction attribute of the current element moved by a
// transform and put back through the guarded puts.
#include <array>

#include "database/changes/guarded_puts.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/modelling/orient/rigid_moves.h"

namespace krv {

void ROTPOS(int32_t attribute, std::span<const int32_t, 2> element, int32_t type,
            std::span<const float, 12> transform) {
    std::array<float, 3> position{};
    if (!ppoint_reads::three_reals(attribute, position)) return;
    std::array<float, 3> moved{};
    TRAVEC(moved, transform, position);
    bool ok = false;
    BPUTRA(attribute, moved, 3, element, type, ok);
}

void ROTDIR(int32_t attribute, std::span<const int32_t, 2> element, int32_t type,
            std::span<const float, 12> transform) {
    std::array<float, 3> direction{};
    if (!ppoint_reads::three_reals(attribute, direction)) return;
    std::array<float, 3> turned{};
    MVMULT(turned, transform.first<9>(), direction);
    bool ok = false;
    BPUTRA(attribute, turned, 3, element, type, ok);
}

}  // namespace krv
