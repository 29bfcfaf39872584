/*
 * Gives the start and end points of p-lines and neutral axes, mainly for joints, and the offsets
 * between a fixing and a generic section's p-lines. A joint's p-line starts at the joint's refined
 * origin plus the p-line's offset from the neutral axis, and runs along the joint's axis to its
 * cutting plane. The GT routines take an element and keep their results in the p-line cache, while
 * the PI routines apply them to the current element. The neutral-axis lookup takes no element
 * argument, so the element asked about should be current in both cases.
 */
#include <algorithm>
#include <cmath>

#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/cache/pline_cache.h"
#include "geometry/backend/joint_frames.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_points.h"
#include "geometry/backend/pline_statuses.h"
#include "geometry/backend/plines/member_lines.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace rd = pline_reads;
namespace ml = member_lines;

namespace {

// PICOFF's status when the fixing's orientation can be neither read nor defaulted.
inline constexpr int32_t kFixingUnreadable = 216;
inline constexpr float kJointAcross = 5e-6F;

DB_Ref key_of(std::span<const int32_t, 2> r) { return DB_Ref(r.data()); }

// Where p + s d meets the plane through q normal to n, stored in out; 202
// when they are parallel.
int32_t stored_meeting(const rd::Vec3& p, const rd::Vec3& d, const rd::Vec3& q, const rd::Vec3& n,
                       std::span<float, 3> out) {
    // The output is written on success alone; a parallel line leaves it as the caller had it.
    rd::Vec3 met{};
    if (!ml::meet_plane(p, d, q, n, met)) return kLineParallelToPlane;
    mathlib::store(out, met);
    return 0;
}

bool is_zero(std::span<const float, 3> v) { return v[0] == 0.0F && v[1] == 0.0F && v[2] == 0.0F; }

// The offset of a p-line from the element's neutral axis at its start;
// zero when the element has no neutral axis.
int32_t axis_offset(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, rd::Vec3& offset) {
    offset = {};
    int32_t key = 0;
    rd::Ref axis{};
    rd::Ref set{};
    GTNAID(key, axis, set);
    // A null p-line or neutral axis gives a zero offset with status 0, so the caller ends up on
    // the origin itself.
    if (rd::is_null(axis) || rd::is_null(pline)) return 0;
    std::array<float, 3> shift{};
    float angle = 0.0F;
    int32_t status = 0;
    GPLOF3(element, 0.0F, pline, axis, shift, angle, status);
    if (status == 0) offset = shift;
    return status;
}

}  // namespace

// The cache is asked first, and a hit skips the origin work altogether. A new point is stored once
// both the origin and the offset have succeeded.
void GTJPLS(std::span<const int32_t, 2> joint, int32_t type, std::span<const int32_t, 2> pline,
            std::span<float, 3> point, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GTJPLS");
    status = 0;
    if (pline_cache_get_pline_start(key_of(joint), type, key_of(pline), point) != 0) return;
    std::array<float, 3> origin{};
    GJTORG(joint, type, origin, status);
    if (status != 0) return;
    rd::Vec3 offset{};
    status = axis_offset(joint, pline, offset);
    if (status != 0) return;
    mathlib::store(point, mathlib::add(origin, offset));
    pline_cache_put_pline_start(key_of(joint), type, key_of(pline), point);
}

// Builds on GTJPLS, so a p-line whose start cannot be formed has no end either, and the start's
// status is passed on.
void GTJPLE(std::span<const int32_t, 2> joint, int32_t type, std::span<const int32_t, 2> pline,
            std::span<float, 3> point, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GTJPLE");
    status = 0;
    if (pline_cache_get_pline_end(key_of(joint), type, key_of(pline), point) != 0) return;
    std::array<float, 3> start{};
    GTJPLS(joint, type, pline, start, status);
    if (status != 0) return;
    if (type == rd::type::kPrimaryCutJoint) {
        // The joint's p-line ends where it starts: it has no length of its own.
        std::copy(start.begin(), start.end(), point.begin());
    } else {
        std::array<float, 3> direction{};
        GNADIR(joint, type, direction, status);
        if (status != 0) return;
        std::array<float, 3> origin{};
        GJTORG(joint, type, origin, status);
        if (status != 0) return;
        const DB_StackGuard keep;
        rd::go_to(joint);
        float length = 0.0F;
        rd::real(rd::code::kPlaneDistance, length);
        // A joint without a cutting plane of its own is cut square to its axis.
        const rd::Vec3 normal = rd::direction_or(rd::code::kPlaneNormal, direction);
        // The plane passes through the point at the given length on the axis, so a slanted normal
        // gives each p-line its own length. With the origin at zero, axis (0, 0, 1), length 10 and
        // normal (0.6, 0, 0.8), a p-line starting at (4, 0, 0) ends at (4, 0, 7).
        const rd::Vec3 through = mathlib::add(origin, mathlib::scale(direction, length));
        status = stored_meeting(start, direction, through, normal, point);
        if (status != 0) return;
    }
    // An end at exactly (0, 0, 0) is returned but not cached, so the next call works it out again.
    if (!is_zero(point)) pline_cache_put_pline_end(key_of(joint), type, key_of(pline), point);
}

// For a member this is the end of the neutral axis's own p-line; for a joint it is the origin
// moved along the axis by the plane distance. Either result is cached when the status is 0.
void GTNAEN(std::span<const int32_t, 2> element, int32_t type, std::span<float, 3> point, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GTNAEN");
    status = 0;
    if (pline_cache_get_axis_end(key_of(element), type, point) != 0) return;
    if (rd::is_member(type)) {
        int32_t key = 0;
        rd::Ref axis{};
        rd::Ref set{};
        GTNAID(key, axis, set);
        GTSPLE(element, axis, point, status);
    } else if (rd::is_joint(type)) {
        std::array<float, 3> origin{};
        GJTORG(element, type, origin, status);
        std::array<float, 3> direction{};
        if (status == 0) GNADIR(element, type, direction, status);
        if (status != 0) return;
        const DB_StackGuard keep;
        rd::go_to(element);
        float length = 0.0F;
        rd::real(rd::code::kPlaneDistance, length);
        rd::Ref member{};
        rd::Ref owner{};
        // With length 0 the end is the origin whatever the direction, so the member and owner need
        // no look.
        if (length != 0.0F && rd::reference(rd::code::kAttached, member) && !rd::is_null(member) &&
            rd::reference(name_code("OWNER"), owner)) {
            std::array<float, 3> dq{};
            int32_t failed = 0;
            GSCDIR(member, dq, failed);
            if (failed == 0 && std::abs(mathlib::dot(dq, direction)) <= kJointAcross) {
                int32_t end_status = 0;
                const bool at_start = STACON(element, member, end_status);
                // Points along the member away from the joint; a member that names the joint at
                // neither end keeps its own direction.
                const rd::Vec3 into = at_start || end_status != 0 ? rd::Vec3(dq) : mathlib::negate(dq);
                std::array<float, 3> d0{};
                GSCDIR(owner, d0, failed);
                // The part of the member direction perpendicular to the owner's direction, the
                // same axis that joint_axes rebuilds for GJTORG. It is brought to unit length
                // because it is scaled by the length below. If the member runs parallel to the
                // owner the product is zero, and the joint's own direction is kept.
                rd::Vec3 rebuilt = mathlib::cross(mathlib::cross(d0, into), d0);
                if (failed == 0 && mathlib::normalise(rebuilt)) direction = rebuilt;
            }
        }
        mathlib::store(point, mathlib::add(origin, mathlib::scale(direction, length)));
    } else {
        status = kPlineUnsuitableElement;
    }
    if (status == 0) pline_cache_put_axis_end(key_of(element), type, point);
}

void PIPLST(std::span<const int32_t, 2> pline, std::span<float, 3> point, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PIPLST");
    // Zeros go out first, so the point is defined even when the element's type is refused.
    std::fill(point.begin(), point.end(), 0.0F);
    const rd::Ref self = rd::current_reference();
    const int32_t type = rd::current_type();
    if (rd::is_member(type)) {
        GTSPLS(self, pline, point, status);
    } else if (rd::is_joint(type)) {
        GTJPLS(self, type, pline, point, status);
    } else {
        status = kPlineUnsuitableElement;
    }
}

void PIPLEN(std::span<const int32_t, 2> pline, std::span<float, 3> point, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PIPLEN");
    std::fill(point.begin(), point.end(), 0.0F);
    const rd::Ref self = rd::current_reference();
    const int32_t type = rd::current_type();
    if (rd::is_member(type)) {
        GTSPLE(self, pline, point, status);
    } else if (rd::is_joint(type)) {
        GTJPLE(self, type, pline, point, status);
    } else {
        status = kPlineUnsuitableElement;
    }
}

// The type is checked before GTNAEN is called, so an unsuitable element is refused without a cache
// lookup; the point is then zero.
void PINAEN(std::span<float, 3> point, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PINAEN");
    std::fill(point.begin(), point.end(), 0.0F);
    const int32_t type = rd::current_type();
    if (!rd::is_member(type) && !rd::is_joint(type)) {
        status = kPlineUnsuitableElement;
        return;
    }
    GTNAEN(rd::current_reference(), type, point, status);
}

// Carries one end of a member's p-line through the transform and follows the line's z from there
// to the given plane. The plane must be given in the system the transform leads to. An end of 2
// picks the far end, and other values pick the start.
void JPLPOS(std::span<const int32_t, 2> member, std::span<const int32_t, 2> pline, int32_t end,
            std::span<const float, 12> transform, std::span<const float, 3> plane_point,
            std::span<const float, 3> normal, std::span<float, 3> point, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/JPLPOS");
    const DB_StackGuard keep;
    if (!rd::go_to(member)) {
        status = kPlineDataMissing;
        return;
    }
    // The member's own axis stands in for a p-line that cannot be formed.
    ml::SpaceLine line;
    status = ml::pline_line(member, pline, line);
    // A null p-line has already tried the neutral axis, so it is not tried a second time.
    if (status != 0 && !rd::is_null(pline)) status = ml::pline_line(member, rd::Ref{}, line);
    if (status != 0) return;
    const bool at_end = end == 2;
    std::array<float, 3> at{};
    TRAVEC(at, transform, at_end ? line.end : line.start);
    // A direction takes the rotation without the shift, unlike the point above.
    const rd::Vec3 z = mathlib::multiply(mathlib::rotation_of(transform), at_end ? line.z_end : line.z_start);
    status = stored_meeting(at, z, mathlib::load(plane_point), mathlib::load(normal), point);
}

// Works in the fixing's system on one plane, through the fixing's end point and normal to the
// given direction. The first offset runs from the fixing's point to the member's p-line; the
// second is the fixing's point moved by the step from that p-line to the joint line. If the last
// intersection fails, the first offset has already been written.
void PICOFF(std::span<const int32_t, 2> fixing, std::span<const int32_t, 2> member, bool end_flag,
            std::span<const float, 3> direction, std::span<float, 3> offset1, std::span<float, 3> offset2,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PICOFF");
    const DB_StackGuard keep;
    status = 0;
    if (rd::type_of(member) != rd::type::kGenericSection) {
        status = kPlineUnsuitableElement;
        return;
    }
    rd::Ref positioned{};
    {
        // The inner guard undoes the climb, and clearing the error keeps a climb that finds no
        // such owner from looking like a failure of this routine.
        const DB_StackGuard member_kept;
        int32_t climbed = 0;
        if (rd::go_to(member)) CLIMBA(rd::code::kPosition, climbed);
        db_clear_error();
        if (climbed == 0) positioned = rd::current_reference();
    }
    std::array<float, 12> t{};
    int32_t failed = 0;
    CSTRAM(t, fixing, positioned, failed);
    db_clear_error();
    if (!rd::go_to(fixing)) {
        status = kPlineDataMissing;
        return;
    }
    if (rd::current_type() != rd::type::kFixing) {
        status = kPlineUnsuitableElement;
        return;
    }
    std::array<float, 9> orientation{};
    // A fixing that holds no orientation stands square to its owner.
    if (!orientation_or_default(name_code("ORI"), orientation)) {
        status = kFixingUnreadable;
        return;
    }
    const rd::Mat3 m = mathlib::load(std::span<const float, 9>(orientation));
    // The transposed matrix is the inverse of a rotation, so this turns the direction into the
    // fixing's own axes.
    const rd::Vec3 q = mathlib::multiply_transposed(m, mathlib::load(direction));
    rd::Ref owner{};
    rd::reference(name_code("OWNER"), owner);
    // Under a primary node the line runs along the fixing's own Z; under other owners it runs
    // along the owner's Z, seen in the fixing's axes.
    const rd::Vec3 r = rd::type_of(owner) == rd::type::kPrimaryNode ? rd::Vec3{0.0F, 0.0F, 1.0F}
                                                                : mathlib::multiply_transposed(m, {0.0F, 0.0F, 1.0F});
    rd::Vec3 shift{};
    {
        int32_t key = 0;
        rd::integer(rd::code::kSecondKey, key);
        rd::Ref pline{};
        rd::Ref set{};
        if (key != 0) GTPLID(key, pline, set);
        // An offset that cannot be formed counts as zero, so the fixing's point then lies on its
        // neutral axis.
        if (!rd::is_null(pline) && axis_offset(fixing, pline, shift) != 0) shift = {};
    }
    float distance = 0.0F;
    rd::real(rd::code::kPlaneDistance, distance);
    std::array<float, 3> fixing_point{};
    // With shift (5, 0, 0), distance 20 and both r and q equal to (0, 0, 1), the fixing's point is
    // (5, 0, 20). A direction perpendicular to r gives no meeting point and ends the routine here.
    status = stored_meeting(shift, r, mathlib::scale(r, distance), q, fixing_point);
    if (status != 0) return;
    if (!rd::go_to(member)) {
        status = kPlineDataMissing;
        return;
    }
    int32_t key = 0;
    rd::integer(end_flag ? rd::code::kStartPlineKey : rd::code::kEndPlineKey, key);
    const rd::Ref pline = ml::pline_or_neutral_axis(key);
    const int32_t end = end_flag ? 1 : 2;
    std::array<float, 3> p{};
    JPLPOS(member, pline, end, t, fixing_point, q, p, status);
    if (status != 0) return;
    mathlib::store(offset1, mathlib::subtract(p, fixing_point));
    int32_t joint_key = 0;
    rd::Ref joint_line{};
    rd::Ref set{};
    // The member is still current, since JPLPOS restores the current element, so this looks up the
    // member's joint line.
    GTJLID(joint_key, joint_line, set);
    // On the same p-line the second intersection would equal p and the step would be zero, so the
    // fixing's point is the answer directly.
    if (joint_line == pline) {
        mathlib::store(offset2, fixing_point);
        return;
    }
    std::array<float, 3> q_point{};
    JPLPOS(member, joint_line, end, t, fixing_point, q, q_point, status);
    if (status != 0) return;
    // With the fixing's point (5, 0, 20), p = (8, 0, 20) and q_point = (8, 3, 20), the first
    // offset is (3, 0, 0) and the second is (5, 3, 20).
    mathlib::store(offset2, mathlib::add(mathlib::subtract(q_point, p), fixing_point));
}

}  // namespace krv
