/*
 * Finds where a joint sits, first from its own data and its owners, then shifted sideways to line
 * up with the member attached to it. The first stage walks up the owner chain and leaves the
 * current element there, so the public routines hold a stack guard and the refinement returns to
 * the joint before reading more of it. A sub-joint needs the refined origin of its owner, which
 * makes the two stages recursive. Where the refinement does not apply or its lines do not meet,
 * the unrefined origin stands with status 0.
 */
#include <cmath>

#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/joint_frames.h"
#include "geometry/backend/member_transforms.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_statuses.h"
#include "geometry/backend/plines/keyed_axes.h"
#include "geometry/backend/plines/member_lines.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/plines/profile_frames.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_orientations.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace rd = pline_reads;
namespace ml = member_lines;

namespace {

// Limit on the dot product of joint Z and member direction below which the two count as
// perpendicular.
inline constexpr float kAcross = 5e-6F;

rd::Vec3 in_frame(const rd::Mat3& m, const rd::Vec3& v) { return mathlib::multiply(m, v); }

// A secondary joint's origin: on its node's snap position, by its key.
int32_t secondary_origin(rd::Vec3& origin) {
    int32_t key = 0;
    if (!rd::integer(rd::code::kJointKey, key)) return kPlineDataMissing;
    rd::Vec3 offset{};
    // The result is not tested: a joint without an offset is no error. Key, offset and fallback
    // direction are all read before the moves to the owners.
    rd::three(rd::code::kJointOffset, offset);
    const rd::Vec3 fallback = rd::direction_or(rd::code::kJointZ, {0.0F, 0.0F, 1.0F});
    if (!rd::go_to_owner()) return kPlineDataMissing;
    const rd::Ref node = rd::current_reference();
    std::array<float, 3> snap{};
    int32_t status = 0;
    GSNPOS(node, snap, status);
    if (status != 0) return status;
    if (!rd::go_to_owner()) return kPlineDataMissing;
    const rd::Ref section = rd::current_reference();
    // These two keys name a direction instead of a p-line, so there is no line to intersect: the
    // origin is the snap position plus the offset turned into the keyed frame.
    if (key == kStartDirectionKey || key == kEndDirectionKey) {
        rd::Vec3 z{};
        rd::Vec3 reference{};
        status = rd::keyed_axes(section, key, fallback, z, reference);
        if (status != 0) return status;
        std::array<float, 9> frame{};
        ORNMAT(z, reference, frame, status);
        if (status != 0) return status;
        origin = mathlib::add(snap, in_frame(mathlib::load(std::span<const float, 9>(frame)), offset));
        return 0;
    }
    ml::SpaceLine line;
    status = ml::pline_line(section, ml::pline_or_neutral_axis(key), line);
    if (status != 0) return status;
    std::array<float, 3> axis{};
    GSCDIR(section, axis, status);
    if (status != 0) return status;
    // Slides along the p-line to the cross-section of the member that holds the snap position.
    if (!ml::meet_plane(line.start, line.direction, snap, axis, origin)) return kLineParallelToPlane;
    rd::Mat3 frame{};
    // The columns are z × y, z and y, a right-handed set for perpendicular unit axes, as (z × y) ×
    // z gives y. An offset of (0, 0, 10) therefore moves the origin 10 along the line's y.
    mathlib::set_column(frame, 0, mathlib::cross(line.z_start, line.y_start));
    mathlib::set_column(frame, 1, line.z_start);
    mathlib::set_column(frame, 2, line.y_start);
    origin = mathlib::add(origin, in_frame(frame, offset));
    return 0;
}

// A sub-joint's origin: its arrive p-point in the frame of its owning joint.
int32_t sub_joint_origin(rd::Vec3& origin) {
    rd::Vec3 arrive{};
    rd::Vec3 direction{};
    // Reads the sub-joint itself, so it has to come before the step to the owner.
    if (!ml::arrive_point(arrive, direction)) return kPlineDataMissing;
    rd::Vec3 offset{};
    rd::three(rd::code::kJointOffset, offset);
    if (!rd::go_to_owner()) return kPlineDataMissing;
    const rd::Ref owner = rd::current_reference();
    const int32_t owner_type = rd::current_type();
    std::array<float, 9> axis_frame{};
    std::array<float, 3> owner_origin{};
    float x = 0.0F;
    float y = 0.0F;
    int32_t status = profile_frames::joint_profile_frame(owner, owner_type, axis_frame, x, y);
    // Recurses for the owner's refined origin, so a shift of the owner towards its member carries
    // its sub-joints along.
    if (status == 0) GJTORG(owner, owner_type, owner_origin, status);
    if (status != 0) return status;
    std::array<float, 9> f{};
    const rd::Vec3 d = direction;
    ORNMAT(d, rd::up_reference(d), f, status);
    if (status != 0) return status;
    // The offset is turned into the arrive direction's frame and added to the arrive point; the
    // owner's frame then takes the sum into the outer system.
    const rd::Vec3 local = mathlib::add(arrive, in_frame(mathlib::load(std::span<const float, 9>(f)), offset));
    origin = mathlib::add(owner_origin, in_frame(mathlib::load(std::span<const float, 9>(axis_frame)), local));
    return 0;
}

// Expects the joint to be current and may leave an owner current instead; callers guard the stack
// or go back to the joint themselves.
int32_t own_origin(int32_t type, rd::Vec3& origin) {
    if (rd::is_primary_joint(type)) {
        rd::Vec3 offset{};
        rd::three(rd::code::kJointOffset, offset);
        rd::Vec3 node{};
        if (!rd::go_to_owner() || !rd::three(rd::code::kNodePosition, node)) return kPlineDataMissing;
        // A primary joint's offset is added unturned, in the same system as the node position.
        origin = mathlib::add(node, offset);
        return 0;
    }
    if (rd::is_secondary_joint(type)) return secondary_origin(origin);
    if (type == rd::type::kSubJoint) return sub_joint_origin(origin);
    return kPlineUnsuitableElement;
}

// The joint's axes turned onto its neutral axis, rebuilt from its owner's
// direction when Z lies across the member direction dq.
int32_t joint_axes(const rd::Ref& joint, int32_t type, const rd::Vec3& dq, rd::Mat3& axes) {
    std::array<float, 9> turned{};
    float x = 0.0F;
    float y = 0.0F;
    const int32_t status = profile_frames::joint_profile_frame(joint, type, turned, x, y);
    if (status != 0) return status;
    axes = mathlib::load(std::span<const float, 9>(turned));
    // With Z across the member, the plane normal to Z would run parallel to the member's line and
    // GJTORG would find no meeting point.
    if (std::abs(mathlib::dot(mathlib::column(axes, 2), dq)) > kAcross) return 0;
    rd::Ref owner{};
    if (!rd::reference(name_code("OWNER"), owner)) return 0;
    std::array<float, 3> d0{};
    int32_t failed = 0;
    GSCDIR(owner, d0, failed);
    if (failed != 0) return 0;
    // The new Z is (d0 × dq) × d0, the part of dq perpendicular to the owner's direction. With d0
    // = (1, 0, 0) and dq = (0, 0, 1), X is (0, -1, 0) and Z is (0, 0, 1). If the owner or its
    // direction cannot be read, the turned axes above are kept.
    const rd::Vec3 x_axis = mathlib::cross(d0, dq);
    mathlib::set_column(axes, 0, x_axis);
    mathlib::set_column(axes, 1, d0);
    mathlib::set_column(axes, 2, mathlib::cross(x_axis, d0));
    return 0;
}

// The offset of the p-line of the joint's second key from its neutral axis;
// a joint without catalogue or without that p-line has none.
int32_t second_key_offset(const rd::Ref& joint, rd::Vec3& offset) {
    offset = {};
    int32_t key = 0;
    rd::integer(rd::code::kSecondKey, key);
    rd::Ref pline{};
    rd::Ref set{};
    // Key 0 skips the lookup, so the p-line stays null and the offset zero.
    if (key != 0) GTPLID(key, pline, set);
    if (rd::is_null(pline)) return 0;
    int32_t found = 0;
    rd::Ref axis{};
    GTNAID(found, axis, set);
    std::array<float, 3> shift{};
    float angle = 0.0F;
    int32_t status = 0;
    GPLOF3(joint, 0.0F, pline, axis, shift, angle, status);
    if (status != 0) return status;
    offset = shift;
    return 0;
}

// The attached member's line for the joint, carried into the joint's
// system; false with a status when it cannot be formed, true with status 0
// and no line for a member that is neither kind of section.
int32_t attached_line(const rd::Ref& joint, int32_t type, const rd::Ref& member, int32_t member_type, bool at_start,
                      ml::SpaceLine& line, bool& usable) {
    // The returned value is the status, and usable tells whether a line was formed. The guard
    // makes the joint current again after the visit to the member.
    usable = false;
    const DB_StackGuard keep;
    if (!rd::go_to(member)) return 0;
    int32_t key = 0;
    if (member_type == rd::type::kSection) {
        rd::integer(rd::code::kSecondKey, key);
    } else if (member_type == rd::type::kGenericSection) {
        // A generic section has a p-line key for each end, so the key depends on which end meets
        // the joint.
        rd::integer(at_start ? rd::code::kStartPlineKey : rd::code::kEndPlineKey, key);
    } else {
        return 0;
    }
    int32_t status = ml::pline_line(member, ml::pline_or_neutral_axis(key), line);
    if (status != 0) return status;
    std::array<float, 12> t{};
    GSTRAM(joint, type, member, member_type, t, status);
    if (status != 0) return status;
    // The start is a point and takes the whole transform; the direction takes just the rotation.
    // The line's other fields stay in the member's system.
    const rd::Vec3 start = line.start;
    std::array<float, 3> moved{};
    TRAVEC(moved, t, start);
    line.start = moved;
    line.direction = mathlib::multiply(mathlib::rotation_of(t), line.direction);
    usable = true;
    return 0;
}

}  // namespace

// Gives the origin without the shift towards the attached member, and leaves the output untouched
// on failure.
void GJDORG(std::span<const int32_t, 2> /*joint*/, int32_t type, std::span<float, 3> origin, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GJDORG");
    const DB_StackGuard keep;
    rd::Vec3 found{};
    status = own_origin(type, found);
    if (status == 0) mathlib::store(origin, found);
}

void GJTORG(std::span<const int32_t, 2> joint, int32_t type, std::span<float, 3> origin, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GJTORG");
    const DB_StackGuard keep;
    const rd::Ref self{joint[0], joint[1]};
    rd::Vec3 origin0{};
    status = own_origin(type, origin0);
    if (status != 0) return;
    // Stored early, so each later return leaves at least the unrefined origin in the output.
    mathlib::store(origin, origin0);
    // own_origin may have moved to an owner; the attributes read next belong to the joint.
    rd::go_to(self);
    bool fixed = false;
    rd::logical(rd::code::kFixedOrigin, fixed);
    rd::Ref member{};
    rd::reference(rd::code::kAttached, member);
    if (type == rd::type::kPrimaryCutJoint || type == rd::type::kSecondaryCutJoint || fixed || rd::is_null(member)) {
        return;
    }
    int32_t end_status = 0;
    const bool at_start = STACON(self, member, end_status);
    if (end_status != 0) {
        if (end_status != 1) status = end_status;
        return;
    }
    std::array<float, 3> axis{};
    int32_t failed = 0;
    GSCDIR(member, axis, failed);
    // Makes dq point along the member away from the end that meets the joint.
    const rd::Vec3 dq = at_start ? rd::Vec3(axis) : mathlib::negate(axis);
    rd::Mat3 axes{};
    status = joint_axes(self, type, dq, axes);
    if (status != 0) return;
    const rd::Vec3 z = mathlib::column(axes, 2);
    rd::Vec3 offset{};
    status = second_key_offset(self, offset);
    if (status != 0) return;
    float distance = 0.0F;
    rd::real(rd::code::kPlaneDistance, distance);
    // A joint without a cutting plane of its own is cut square to its axis.
    const rd::Vec3 normal = rd::direction_or(rd::code::kPlaneNormal, z);
    // p1 lies on the joint's own p-line, p2 on its cutting plane, and p3 is where that p-line
    // crosses the plane.
    const rd::Vec3 p1 = mathlib::add(origin0, offset);
    const rd::Vec3 p2 = mathlib::add(origin0, mathlib::scale(z, distance));
    rd::Vec3 p3{};
    if (!ml::meet_plane(p1, z, p2, normal, p3)) return;
    ml::SpaceLine line;
    bool usable = false;
    status = attached_line(self, type, member, rd::type_of(member), at_start, line, usable);
    if (status != 0 || !usable) return;
    rd::Vec3 p4{};
    if (!ml::meet_plane(line.start, line.direction, p3, z, p4)) return;
    // p3 and p4 share a plane normal to Z, so the origin moves sideways and not along Z. With the
    // origin at zero, Z = (0, 0, 1), offset (50, 0, 0) and distance 10, p3 is (50, 0, 10); a
    // member line crossing at p4 = (70, 5, 10) moves the origin to (20, 5, 0).
    mathlib::store(origin, mathlib::add(origin0, mathlib::subtract(p4, p3)));
}

}  // namespace krv
