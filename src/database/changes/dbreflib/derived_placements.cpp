// Positions and orientations of structural elements that are placed on the
// p-lines of their sections and joints rather than by attributes of their own.
#include <algorithm>
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/dbreflib/frame_roles.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/member_transforms.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_points.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_vectors.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kDatabaseAccessFlag>;
using frame_reads::Matrix;
using frame_reads::Vector;
namespace roles = frame_roles;

// The reads below answer true when they gave three reals.
bool owner_attribute(int32_t attribute, Vector& values) {
    // The guard puts the current element back on return, so callers can go on reading the element
    // they started from.
    const DB_StackGuard keep;
    return frame_reads::go_to_owner() && frame_reads::three_reals(attribute, values);
}

// The constant true lets the sum close a chain of && reads, so it is made only when all of them
// gave values.
bool sum_of(const Vector& a, const Vector& b, Vector& out) {
    VSUM(out, a, b);
    return true;
}

// The offset of the element plus the node position of its owner.
bool offset_on_owner_node(Vector& position) {
    // An offset of (10, 0, 5) on a node at (100, 200, 0) gives (110, 200, 5). When either read
    // fails, position is left as it came.
    Vector offset{};
    Vector node{};
    return frame_reads::three_reals(roles::kOffset, offset) && owner_attribute(roles::kNodePosition, node) &&
           sum_of(offset, node, position);
}

// The climb is counted from the current element: 0 snaps that element itself, 1 its owner and 2
// its owner's owner. Running out of owners is a failure, not a snap on the last one reached.
bool snap_on_owner(int32_t levels, Vector& position) {
    const DB_StackGuard keep;
    for (int32_t i = 0; i < levels; ++i) {
        if (!frame_reads::go_to_owner()) return false;
    }
    int32_t status = 0;
    PISNPS(current_reference(), position, status);
    return status == 0;
}

// The fourth joint of group A: on a joint of group B, the two offsets and the
// node position of the joint's owner; otherwise snapped on its owner's owner.
bool joint_on_joint(Vector& position) {
    if (frame_reads::owner_type() != roles::kGroupB) return snap_on_owner(2, position);
    Vector own{};
    Vector owner_offset{};
    Vector node{};
    if (!frame_reads::three_reals(roles::kOffset, own) || !owner_attribute(roles::kOffset, owner_offset)) return false;
    {
        // owner_attribute has already come back to the joint, so both steps count from the joint
        // and end on its owner's owner, which holds the node position.
        const DB_StackGuard keep;
        if (!frame_reads::go_to_owner() || !frame_reads::go_to_owner() ||
            !frame_reads::three_reals(roles::kNodePosition, node)) {
            return false;
        }
    }
    Vector both{};
    VSUM(both, own, owner_offset);
    return sum_of(both, node, position);
}

// PINAPS is asked first for every type of the group, and the fallbacks serve only when it fails.
// They pick types by their place in kGroupA, so reordering that list changes which type gets which
// fallback.
bool group_a_position(int32_t type, Vector& position) {
    int32_t status = 0;
    PINAPS(position, status);
    if (status == 0) return true;
    if (type == roles::kGroupA[0]) return offset_on_owner_node(position);
    if (type == roles::kGroupA[3]) return joint_on_joint(position);
    return snap_on_owner(1, position);
}

bool origin_position(Vector& position) {
    int32_t status = 0;
    PICOPS(position, status);
    return status == 0;
}

// The first matching test decides, so the order matters for a type that is in more than one role.
// The element must already be current, as most branches read the current element and only two use
// the reference. Only some branches set status; the returned bool is what tells success.
bool derived_position(std::span<const int32_t, 2> element, int32_t type, Vector& position, int32_t& status) {
    if (roles::one_of(roles::kGroupA, type)) return group_a_position(type, position);
    if (type == roles::kGroupB) return offset_on_owner_node(position);
    if (roles::one_of(roles::kOriginTypes, type)) return origin_position(position);
    if (roles::is(roles::kSnapType, type)) return snap_on_owner(0, position);
    if (roles::is(roles::kSectionType, type)) return frame_reads::three_reals(roles::kSectionStart, position);
    if (roles::is(roles::kNodeType, type)) return frame_reads::three_reals(roles::kNodePosition, position);
    if (roles::is(roles::kSectionEndType, type)) {
        GTSEPS(element, type, position, status);
        return status == 0;
    }
    if (type == roles::kFlatWhenPanelled) {
        // The element's own position is read before the climb, as three_reals reads whatever is
        // current. Only the third coordinate of the owner's origin is added: (1, 2, 3) under an
        // origin of (10, 20, 30) becomes (1, 2, 33).
        frame_reads::three_reals(roles::kPosition, position);
        Vector origin{};
        const DB_StackGuard keep;
        if (frame_reads::go_to_owner() && origin_position(origin)) position[2] += origin[2];
        return true;
    }
    if (roles::is(roles::kReferencedOriginType, type)) {
        // The answer is true whatever PICOPS reports, which leaves DERPOS to judge by the database
        // error alone.
        origin_position(position);
        return true;
    }
    if (roles::one_of(roles::kPlineData, type)) {
        // PIPLDP gives position and orientation together; the position alone is kept here, and
        // derived_orientation makes the same call for the other half.
        Matrix unused{};
        Vector y{};
        Vector z{};
        std::array<int32_t, 2> used{};
        float along = 0.0F;
        PIPLDP(element, position, unused, y, z, used, along, status);
        return status == 0;
    }
    return frame_reads::three_reals(roles::kPosition, position);
}

// The branches mirror derived_position but are not the same: kPlineOrientationData is named only
// here, and a type in no branch has its stored angles turned into a matrix by GTORI1.
bool derived_orientation(std::span<const int32_t, 2> element, int32_t type, Matrix& orientation) {
    int32_t status = 0;
    if (roles::one_of(roles::kGroupA, type) || type == roles::kGroupB || roles::is(roles::kSectionType, type)) {
        PINAOR(orientation, status);
    } else if (roles::one_of(roles::kOriginTypes, type)) {
        PICAOR(orientation, status);
    } else if (roles::one_of(roles::kPlineData, type) || type == roles::kPlineOrientationData) {
        Vector unused{};
        Vector y{};
        Vector z{};
        std::array<int32_t, 2> used{};
        float along = 0.0F;
        PIPLDP(element, unused, orientation, y, z, used, along, status);
    } else if (roles::is(roles::kReferencedOriginType, type)) {
        orientation = frame_reads::identity_matrix();
    } else {
        Vector angles{};
        if (!frame_reads::three_reals(roles::kOrientation, angles)) return false;
        GTORI1(orientation, angles);
    }
    return status == 0;
}

}  // namespace

// The position is written on failure too, as zeros, so callers must look at status. derived_level,
// for one, keeps the stored level when it isn't 0.
void DERPOS(std::span<const int32_t, 2> element, int32_t type, std::span<float, 3> position, int32_t& status) {
    const Trace trace("dbreflib/DERPOS");
    const DB_StackGuard keep;
    const frame_reads::CatalogueContextKeeper context;
    status = 0;
    Vector derived{};
    const bool read = go_to_reference(element) && derived_position(element, type, derived, status);
    // A branch may answer true and still leave a database error behind, so both are tested.
    // Zeroing derived drops any half-made sum, and the one failure code replaces whatever status
    // GTSEPS or PIPLDP set.
    if (!read || db_last_error() != 0) {
        status = kFrameNotDerived;
        derived = {0.0F, 0.0F, 0.0F};
    } else {
        status = 0;
    }
    // The failure is now told by status, so the error is cleared and can't be mistaken for one of
    // the caller's next read.
    db_clear_error();
    std::copy(derived.begin(), derived.end(), position.begin());
}

void DERORI(std::span<const int32_t, 2> element, int32_t type, std::span<float, 9> orientation, int32_t& status) {
    const Trace trace("dbreflib/DERORI");
    const DB_StackGuard keep;
    Matrix derived = frame_reads::identity_matrix();
    const bool read = go_to_reference(element) && derived_orientation(element, type, derived);
    status = read && db_last_error() == 0 ? 0 : kFrameNotDerived;
    // A failed derivation gives the unit matrix, never a partly filled one.
    if (status != 0) derived = frame_reads::identity_matrix();
    db_clear_error();
    std::copy(derived.begin(), derived.end(), orientation.begin());
}

void GTSEPS(std::span<const int32_t, 2> element, int32_t /*type*/, std::span<float, 3> position, int32_t& status) {
    const Trace trace("dbreflib/GTSEPS");
    const DB_StackGuard keep;
    // Zeros and the failure code are set up front, so each early return below leaves a complete
    // answer; status becomes 0 only after the last sum.
    std::fill(position.begin(), position.end(), 0.0F);
    status = kFrameUnreachable;
    if (!go_to_reference(element) || !roles::is(roles::kSectionEndType, current_element_type())) return;
    int32_t key = 0;
    // A key that is absent or 0 means the default p-line.
    if (!read_integer(roles::kPlineKey, key) || key == 0) key = roles::kDefaultPlineKey;
    float distance = 0.0F;
    DGETR(roles::kSectionEndDistance, distance);
    // The key and the distance may both be absent: the distance then stays 0, and the error is
    // dropped so that DERPOS doesn't take it for a failure.
    db_clear_error();
    Vector offset{};
    // The offset belongs to the end element, so it must be read before CLIMB makes the section
    // current. The reads after the climb are the section's.
    frame_reads::three_reals(roles::kOffset, offset);
    int32_t climbed = 0;
    CLIMB(roles::kSectionType, climbed);
    if (climbed != 0) return;
    Matrix section{};
    Matrix unused{};
    Vector origin{};
    Vector start{};
    std::array<int32_t, 2> pline{};
    std::array<int32_t, 2> set{};
    int32_t failed = 0;
    PINAOR(section, failed);
    // Each step needs the one before: the key finds the p-line, and the p-line gives its origin.
    // The first failure skips the rest.
    if (failed == 0) PIPLID(key, pline, set, failed);
    if (failed == 0) PIPLOR(pline, unused, origin, failed);
    frame_reads::three_reals(roles::kSectionStart, start);
    if (failed != 0) return;
    // The distance runs along the section's own third axis. With an unturned section starting at
    // (100, 0, 0), a distance of 500, an offset of (0, 10, 0) and a p-line origin of (5, 0, 0),
    // the end lies at (105, 10, 500).
    const Vector along{0.0F, 0.0F, distance};
    Vector turned_along{};
    Vector turned_offset{};
    MVMULT(turned_along, section, along);
    MVMULT(turned_offset, section, offset);
    for (std::size_t i = 0; i < 3; ++i) position[i] = start[i] + turned_along[i] + turned_offset[i] + origin[i];
    status = 0;
}

}  // namespace krv
