// Stand-ins of the joint, fitting and p-line point routines until they are
// built: no joint, fitting or generic-section p-line has a frame yet, so each
// answers that its data are missing and leaves its outputs as they were.
#include "geometry/backend/plines/fitting_frames.h"
#include "geometry/backend/plines/joint_frames.h"
#include "geometry/backend/plines/pline_points.h"
#include "geometry/backend/pline_statuses.h"

namespace krv {

void GJTORI(std::span<const int32_t, 2> /*joint*/, int32_t /*type*/, std::span<float, 9> /*orientation*/,
            int32_t& status) {
    status = kPlineDataMissing;
}

void GJTORG(std::span<const int32_t, 2> /*joint*/, int32_t /*type*/, std::span<float, 3> /*origin*/,
            int32_t& status) {
    status = kPlineDataMissing;
}

void GFIORI(std::span<const int32_t, 2> /*fitting*/, std::span<float, 9> /*orientation*/, int32_t& status) {
    status = kPlineDataMissing;
}
void GFIORG(std::span<const int32_t, 2> /*fitting*/, std::span<float, 3> /*origin*/, int32_t& status) {
    status = kPlineDataMissing;
}
void GPFORI(std::span<const int32_t, 2> /*fitting*/, std::span<float, 9> /*orientation*/, int32_t& status) {
    status = kPlineDataMissing;
}
void GPFORG(std::span<const int32_t, 2> /*fitting*/, std::span<float, 3> /*origin*/, int32_t& status) {
    status = kPlineDataMissing;
}
void GSFORI(std::span<const int32_t, 2> /*fitting*/, std::span<float, 9> /*orientation*/, int32_t& status) {
    status = kPlineDataMissing;
}
void GSFORG(std::span<const int32_t, 2> /*fitting*/, std::span<float, 3> /*origin*/, int32_t& status) {
    status = kPlineDataMissing;
}

void GPLDOP(std::span<const int32_t, 2> /*element*/, std::span<const int32_t, 2> /*pline*/, bool /*from_end*/,
            bool /*mode_flag*/, float /*proportion*/, float /*distance*/, std::span<float, 3> /*position*/,
            std::span<float, 9> /*orientation*/, std::span<float, 3> /*y*/, std::span<float, 3> /*z*/,
            std::span<int32_t, 2> /*element_used*/, float& /*along*/, int32_t& status) {
    status = kPlineDataMissing;
}

}  // namespace krv
