/*
 * Works out transforms between the systems of two elements, the place of a secondary node along
 * its section, and the angle between a joint and its attached member. GSTRAM resolves both
 * elements to ones that carry a position before asking for the transform, and PATANG builds on it.
 * SSTRAN works further up, between owning structures. Errors left by climbs and transforms are
 * cleared and turned into statuses, or into an identity transform in SSTRAN, and stack guards put
 * the current element back.
 */
#include "geometry/backend/member_transforms.h"

#include <algorithm>

#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/joint_frames.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_statuses.h"
#include "geometry/backend/plines/member_lines.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/plines/profile_frames.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_transforms.h"
#include "geometry/values/mathlib_vectors.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace rd = pline_reads;

namespace {

// Also returned when the attached element is not a section, or when STACON reports a failure in
// telling which end the joint is on.
inline constexpr int32_t kNoAttachedMember = 201;
inline constexpr int32_t kPlanePerpendicularToY = name_code("YPLANE");
inline constexpr int32_t kPlanePerpendicularToX = name_code("XPLANE");

std::array<float, 12> identity_transform() {
    std::array<float, 12> t{};
    mathlib::store(t, mathlib::kIdentity, rd::Vec3{});
    return t;
}

// The element whose system the transforms use for an element of the type:
// itself, or for a type that carries no position of its own the nearest
// owner on which the position is valid. The stack is left where it got to.
int32_t positioned(std::span<const int32_t, 2> element, int32_t type, rd::Ref& out) {
    if (!rd::go_to(element)) return kPlineDataMissing;
    // The stated type must match the element, since it decides below whether to climb.
    if (rd::current_type() != type) return kPlineUnsuitableElement;
    if (IFCOMP(type) > 0) {
        int32_t climbed = 0;
        CLIMBA(rd::code::kPosition, climbed);
        // The outcome of the climb is carried by climbed, so the kernel error is cleared at once
        // and does not linger for later reads.
        db_clear_error();
        if (climbed != 0) return kPlineDataMissing;
    }
    out = rd::current_reference();
    return rd::is_null(out) ? kPlineDataMissing : 0;
}

// The owning structure of an element; null when there is none.
rd::Ref owning_structure(std::span<const int32_t, 2> element) {
    const DB_StackGuard keep;
    if (!rd::go_to(element)) return {};
    int32_t status = 0;
    CLIMB(rd::type::kStructure, status);
    db_clear_error();
    return status == 0 ? rd::current_reference() : rd::Ref{};
}

}  // namespace

void GSNPOS(std::span<const int32_t, 2> node, std::span<float, 3> position, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSNPOS");
    const DB_StackGuard keep;
    status = 0;
    if (!rd::go_to(node)) {
        status = kPlineDataMissing;
        return;
    }
    if (rd::current_type() != rd::type::kSecondaryNode) {
        status = kPlineUnsuitableElement;
        return;
    }
    float distance = 0.0F;
    // The distance belongs to the node and has to be read before stepping up to the owner, whose
    // axis point_along then follows.
    if (!rd::real(rd::code::kNodeDistance, distance) || !rd::go_to_owner()) {
        status = kPlineDataMissing;
        return;
    }
    rd::Vec3 at{};
    status = member_lines::point_along(distance, at);
    if (status == 0) mathlib::store(position, at);
}

void PISNPS(std::span<const int32_t, 2> node, std::span<float, 3> position, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PISNPS");
    GSNPOS(node, position, status);
}

void GSTRAM(std::span<const int32_t, 2> element1, int32_t type1, std::span<const int32_t, 2> element2,
            int32_t type2, std::span<float, 12> transform, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSTRAM");
    const DB_StackGuard keep;
    rd::Ref first{};
    rd::Ref second{};
    status = positioned(element1, type1, first);
    if (status != 0) return;
    status = positioned(element2, type2, second);
    if (status != 0) return;
    int32_t failed = 0;
    CSTRAM(transform, first, second, failed);
    db_clear_error();
    if (failed != 0) status = kPlineDataMissing;
}

void SSTRAN(std::span<const int32_t, 2> element, std::span<float, 12> transform) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/SSTRAN");
    // The identity goes in first because there is no status: a missing attachment, a missing
    // structure, a shared structure and a failed transform all leave it in place, and a caller
    // cannot tell them apart.
    const std::array<float, 12> identity = identity_transform();
    std::copy(identity.begin(), identity.end(), transform.begin());
    const DB_StackGuard keep;
    rd::Ref attached{};
    if (!rd::go_to(element) || !rd::reference(rd::code::kAttached, attached) || rd::is_null(attached)) return;
    const rd::Ref own = owning_structure(element);
    const rd::Ref other = owning_structure(attached);
    if (rd::is_null(own) || rd::is_null(other) || own == other) return;
    // A scratch array keeps a failed CSTRAM from spoiling the identity already stored.
    std::array<float, 12> between{};
    int32_t failed = 0;
    CSTRAM(between, own, other, failed);
    db_clear_error();
    if (failed == 0) std::copy(between.begin(), between.end(), transform.begin());
}

void GSJFDT(int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSJFDT");
    status = 0;
}

void PATANG(std::span<const int32_t, 2> joint, int32_t type, int32_t plane, float& angle, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PATANG");
    const DB_StackGuard keep;
    status = 0;
    rd::Ref member{};
    if (!rd::go_to(joint) || !rd::reference(rd::code::kAttached, member) || rd::is_null(member)) {
        status = kNoAttachedMember;
        return;
    }
    const int32_t member_type = rd::type_of(member);
    if (member_type == 0) {
        status = kJointAngleFailed;
        return;
    }
    int32_t end_status = 0;
    // STACON is asked only about a section; for another type end_status stays 0 and the type test
    // below rejects it.
    const bool at_start = member_type == rd::type::kSection && STACON(joint, member, end_status);
    if (member_type != rd::type::kSection || end_status != 0) {
        status = kNoAttachedMember;
        return;
    }
    std::array<float, 9> frame{};
    float x = 0.0F;
    float y = 0.0F;
    rd::go_to(joint);
    // Each step from here runs only while failed is 0, so the first failure skips the rest and
    // ends as kJointAngleFailed.
    int32_t failed = profile_frames::joint_profile_frame(joint, type, frame, x, y);
    std::array<float, 3> axis{};
    if (failed == 0) GSCDIR(member, axis, failed);
    std::array<float, 12> t{};
    if (failed == 0) GSTRAM(member, member_type, joint, type, t, failed);
    if (failed != 0) {
        status = kJointAngleFailed;
        return;
    }
    // At the member's end the axis is reversed, so that the angle is measured in the same sense at
    // either end.
    rd::Vec3 d = at_start ? rd::Vec3(axis) : mathlib::negate(axis);
    d = mathlib::multiply(mathlib::rotation_of(t), d);
    const rd::Mat3 m = mathlib::load(std::span<const float, 9>(frame));
    // An unknown plane also picks column 0 here, but the test that follows rejects it before
    // across is used.
    const rd::Vec3 across = mathlib::column(m, plane == kPlanePerpendicularToY ? 1 : 0);
    if (plane != kPlanePerpendicularToY && plane != kPlanePerpendicularToX) {
        status = kJointAngleFailed;
        return;
    }
    // This removes from d its part along across. With across (0, 1, 0) and d along (1, 1, 1) it
    // leaves (1, 0, 1), which is 45 degrees from a frame Z of (0, 0, 1). When d runs along across,
    // nothing is left to measure.
    const rd::Vec3 projected = mathlib::cross(across, mathlib::cross(d, across));
    float radians = 0.0F;
    VANGLE(projected, mathlib::column(m, 2), radians, failed);
    if (failed != 0) {
        status = kJointAngleFailed;
        return;
    }
    angle = radians * mathlib::kDegreesPerRadian;
}

}  // namespace krv
