/*
 * Works out how a joint is turned in space and which way an element's neutral axis runs. The joint
 * routines pick a Z axis and a reference direction by joint type, build a frame from the pair and
 * turn it about Z by the beta angle. They read whatever element is current and ignore the
 * reference passed in, so the joint must be current before the call. A sub-joint recurses through
 * its owner, and axis directions are kept in the p-line cache.
 */
#include <cmath>

#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/cache/pline_cache.h"
#include "geometry/backend/joint_frames.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_statuses.h"
#include "geometry/backend/plines/keyed_axes.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_orientations.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace rd = pline_reads;

namespace {

// GJTORG takes this value as a reason to keep the unrefined origin, and passes other non-zero
// values on as failures.
inline constexpr int32_t kNeitherEnd = 1;
inline constexpr float kSmall = 5e-6F;

// The joint orientation with the beta taken as given or as 0.
void joint_orientation(int32_t type, bool with_beta,
                       std::span<float, 9> orientation, int32_t& status) {
    const DB_StackGuard keep;
    // Identity goes out first, so a caller that meets a failing status still holds a usable
    // matrix.
    mathlib::store(orientation, mathlib::kIdentity);
    status = 0;
    rd::Vec3 z{0.0F, 0.0F, 1.0F};
    rd::Vec3 reference{};
    rd::Mat3 owner_frame = mathlib::kIdentity;
    bool sub_joint = false;
    // Beta belongs to the joint, so it is read before the branches below move the current element
    // to an owner.
    const float beta = with_beta ? rd::beta_radians() : 0.0F;
    if (rd::is_primary_joint(type)) {
        if (!rd::three(rd::code::kPrimaryZ, z)) {
            status = kPlineDataMissing;
            return;
        }
        reference = rd::up_reference(z);
    } else if (type == rd::type::kSubJoint) {
        sub_joint = true;
        z = rd::direction_or(rd::code::kJointZ, {0.0F, 0.0F, 1.0F});
        reference = rd::up_reference(z);
        if (!rd::go_to_owner()) {
            status = kPlineDataMissing;
            return;
        }
        const rd::Ref owner = rd::current_reference();
        std::array<float, 9> owned{};
        // The owner is current here, as GJTORI needs. If the owner is itself a sub-joint, the call
        // recurses one level further up.
        GJTORI(owner, rd::current_type(), owned, status);
        if (status != 0) return;
        float x = 0.0F;
        float y = 0.0F;
        GNAORI(owner, owned, owner_frame, x, y, status);
        if (status != 0) return;
    } else if (rd::is_secondary_joint(type)) {
        int32_t key = 0;
        if (!rd::integer(rd::code::kJointKey, key)) {
            status = kPlineDataMissing;
            return;
        }
        // Read while the joint is still current; the two steps up then pass the node and reach the
        // section that the key refers to.
        const rd::Vec3 fallback = rd::direction_or(rd::code::kJointZ, {0.0F, 0.0F, 1.0F});
        if (!rd::go_to_owner() || !rd::go_to_owner()) {
            status = kPlineDataMissing;
            return;
        }
        status = pline_reads::keyed_axes(rd::current_reference(), key, fallback, z, reference);
        if (status != 0) return;
    } else {
        status = kPlineUnsuitableElement;
        return;
    }
    std::array<float, 9> frame{};
    ORNMAT(z, reference, frame, status);
    if (status != 0) return;
    rd::Mat3 m = rd::turned_about_z(frame, beta);
    // A sub-joint's Z is given in its owner's system, so the owner's frame multiplies from the
    // left, after the beta turn.
    if (sub_joint) m = mathlib::multiply(owner_frame, m);
    mathlib::store(orientation, m);
}

}  // namespace

void GJTORI(std::span<const int32_t, 2> /*joint*/, int32_t type, std::span<float, 9> orientation, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GJTORI");
    joint_orientation(type, true, orientation, status);
}

void GJTOR0(std::span<const int32_t, 2> /*joint*/, int32_t type, std::span<float, 9> orientation, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GJTOR0");
    joint_orientation(type, false, orientation, status);
}

bool STACON(std::span<const int32_t, 2> joint, std::span<const int32_t, 2> section, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/STACON");
    const DB_StackGuard keep;
    status = 0;
    rd::Ref start{};
    rd::Ref end{};
    if (!rd::go_to(section)) {
        status = kPlineDataMissing;
        return false;
    }
    const bool read_start = rd::reference(rd::code::kStartConnection, start);
    const bool read_end = rd::reference(rd::code::kEndConnection, end);
    const rd::Ref wanted{joint[0], joint[1]};
    // The start is compared first, so a section connected to the same joint at both ends reports
    // its start. False means the end when the status is 0.
    if (read_start && start == wanted) return true;
    if (read_end && end == wanted) return false;
    status = kNeitherEnd;
    return false;
}

// A joint goes through GJTORI, so it must be the current element unless its direction is already
// cached. Results enter the cache when the status is 0, so a failure is worked out afresh next
// time.
void GNADIR(std::span<const int32_t, 2> element, int32_t type, std::span<float, 3> direction, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GNADIR");
    status = 0;
    const DB_Ref key(element.data());
    if (pline_cache_get_axis_direction(key, type, direction) != 0) return;
    if (type == rd::type::kSection) {
        GSCDIR(element, direction, status);
    } else if (rd::is_joint(type)) {
        std::array<float, 9> m{};
        GJTORI(element, type, m, status);
        // The last three of the nine values are the frame's Z axis.
        if (status == 0) std::copy(m.begin() + 6, m.end(), direction.begin());
    } else {
        status = kPlineUnsuitableElement;
    }
    if (status == 0) pline_cache_put_axis_direction(key, type, direction);
}

}  // namespace krv
