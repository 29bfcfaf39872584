// ---- Loops ---------------------------------------------------------------------
// Loops have no shapes yet: no loop holds a vertex.
#include "geometry/backend/loop_vertices.h"

namespace krv {

void LOOPVP(int32_t /*number*/, std::span<float, 3> position, int32_t& status) {
    std::fill(position.begin(), position.end(), 0.0F);
    status = 1;
}

int32_t NLOOPT() { return 0; }

}  // namespace krv

// ---- Plate size ------------------------------------------------------------------
// Plate faces are not found yet: every element is one without a plate face.
#include "geometry/backend/plate_size.h"

namespace krv {

int32_t queryPlateSize(std::span<const int32_t, 2> /*element*/, double& /*length*/, double& /*width*/,
                       double& /*angle*/) {
    return 12;
}

}  // namespace krv
