#include <algorithm>
#include <cmath>

#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/stack_guard.h"
#include "geometry/backend/plines/pline_points.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/values/mathlib_orientations.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace rd = pline_reads;
using rd::Mat3;
using rd::Ref;
using rd::Vec3;

namespace {

inline constexpr int32_t kSpineMissing = 211;
inline constexpr int32_t kMirrored = name_code("LMIRR");
inline constexpr float kNoTaper = 0.01F;

}  // namespace

void GPLDOP(std::span<const int32_t, 2> /*element*/, std::span<const int32_t, 2> /*pline*/, bool /*from_end*/,
            bool /*mode_flag*/, float /*proportion*/, float /*distance*/, std::span<float, 3> /*position*/,
            std::span<float, 9> /*orientation*/, std::span<float, 3> /*y*/, std::span<float, 3> /*z*/,
            std::span<int32_t, 2> /*element_used*/, float& /*along*/, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPLDOP");
    status = kSpineMissing;
}

void GPLDAP(std::span<const int32_t, 2> element, bool from_end, float proportion, float distance,
            std::span<float, 3> position, std::span<float, 9> orientation, std::span<float, 3> y,
            std::span<float, 3> z, std::span<int32_t, 2> element_used, float& along, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPLDAP");
    const Ref joint_line{};
    GPLDOP(element, joint_line, from_end, false, proportion, distance, position, orientation, y, z, element_used,
           along, status);
}

void PIPLDP(std::span<const int32_t, 2> element, std::span<float, 3> position, std::span<float, 9> orientation,
            std::span<float, 3> y, std::span<float, 3> z, std::span<int32_t, 2> element_used, float& along,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PIPLDP");
    GPLDAP(element, false, 0.0F, 0.0F, position, orientation, y, z, element_used, along, status);
}

void GPLDAT(std::span<const int32_t, 2> element, std::span<const int32_t, 2> /*pline*/, float proportion,
            float length, std::span<const float, 3> y, std::span<float, 2> offset, std::span<const float, 2> change,
            float angle, std::span<float, 9> rotation, std::span<float, 3> direction, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GPLDAT");
    const DB_StackGuard keep;
    status = 0;
    int32_t climbed = 0;
    if (rd::go_to(element)) CLIMB(rd::type::kGenericSection, climbed);
    db_clear_error();
    if (climbed != 0 || rd::current_type() != rd::type::kGenericSection) {
        status = kSpineMissing;
        return;
    }
    const double taper = std::hypot(static_cast<double>(change[0]), static_cast<double>(change[1]));
    if (taper > kNoTaper && proportion > kNoTaper && length > kNoTaper) {
        offset[0] += proportion / length * change[0];
        offset[1] += proportion / length * change[1];
    }
    Vec3 d{std::cos(angle), std::sin(angle), 0.0F};
    bool mirrored = false;
    if (rd::logical(kMirrored, mirrored) && mirrored) {
        offset[0] = -offset[0];
        d[0] = -d[0];
    }
    const Vec3 given = mathlib::load(y);
    Vec3 across = mathlib::subtract(given, mathlib::scale(d, mathlib::dot(given, d)));
    if (!mathlib::normalise(across)) across = {0.0F, 0.0F, 1.0F};
    mathlib::store(direction, d);
    ORNMAT(d, across, rotation, status);
}

}  // namespace krv
