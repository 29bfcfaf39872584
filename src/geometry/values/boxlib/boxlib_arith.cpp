/*
 * Transposing the TRAM's rotation inverts it while it is orthonormal, so the result is its row i.
 */
#include "geometry/values/boxlib/boxlib_arith.h"

#include <array>

#include "geometry/values/mathlib_lines.h"

namespace krv::boxlib {

mathlib::Vec3 world_axis_in_local(Tram t, int i) {
    std::array<float, 9> transposed{};
    MTPOSE(t.first<9>(), transposed);
    return mathlib::column(transposed, i);
}

}  // namespace krv::boxlib
