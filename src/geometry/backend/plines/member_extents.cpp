/*
 * Finds where a member's p-lines end. One path cuts a p-line with the planes at the member's two
 * ends and serves GTSPLX, GTSPLS and GTSPLE. The other, GTMLEX, takes the member line and places
 * its end by what is connected there: a node, another section's line or, failing those, the
 * member's own end. Results are built in locals and stored only on status 0, so a failed call
 * leaves the caller's point as it was. The lookups work on the current element, so detours to
 * other elements sit inside stack guards.
 */
#include <algorithm>
#include <cmath>

#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/member_transforms.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/pline_points.h"
#include "geometry/backend/pline_statuses.h"
#include "geometry/backend/plines/member_lines.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_lines.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace rd = pline_reads;
namespace ml = member_lines;

namespace {

inline constexpr int32_t kOtherLineMissing = 215;
// Below this the p-line runs too nearly along an end plane's normal's
// plane for the normal to cut it; its own direction stands in.
inline constexpr float kEndPlaneGrazing = 0.001F;

// The point of the member line nearest the member line (or joint line) of
// the section that owns a secondary joint's node, in the member's system.
int32_t secondary_joint_extent(std::span<const int32_t, 2> member, int32_t type, const rd::Ref& joint, const ml::SpaceLine& line,
                               rd::Vec3& point) {
    rd::Ref section{};
    {
        const DB_StackGuard keep;
        if (!rd::go_to(joint) || !rd::go_to_owner() || !rd::go_to_owner()) return kOtherLineMissing;
        section = rd::current_reference();
    }
    const DB_StackGuard keep;
    rd::go_to(section);
    const int32_t section_type = rd::current_type();
    int32_t key = 0;
    rd::Ref pline{};
    rd::Ref set{};
    int32_t status = 0;
    GTMLID(key, pline, set, status);
    // A section without a usable member line falls back to its joint line. If that lookup leaves
    // pline null, pline_line takes the section's own axis.
    if (status != 0) GTJLID(key, pline, set);
    ml::SpaceLine other;
    if (ml::pline_line(section, pline, other) != 0) return kOtherLineMissing;
    std::array<float, 12> t{};
    GSTRAM(member, type, section, section_type, t, status);
    if (status != 0) return kOtherLineMissing;
    std::array<float, 3> moved{};
    TRAVEC(moved, t, other.start);
    // A direction takes only the rotation; the translation belongs to the start point alone.
    const rd::Vec3 direction = mathlib::multiply(mathlib::rotation_of(t), other.direction);
    float s1 = 0.0F;
    float s2 = 0.0F;
    bool meet = false;
    // The flag meet is not tested, so lines that pass without touching are accepted and s1 marks
    // the nearest point on the member line. Only a non-zero status, taken as parallel lines,
    // fails.
    ISLNLN(line.start, line.direction, moved, direction, s1, s2, meet, status);
    if (status != 0) return kParallelLines;
    point = mathlib::add(line.start, mathlib::scale(line.direction, s1));
    return 0;
}

// The foot on the member line of the position of a node, carried from the
// node's system into the member's.
int32_t node_extent(std::span<const int32_t, 2> member, int32_t type, const rd::Ref& node, const ml::SpaceLine& line,
                    rd::Vec3& point) {
    rd::Vec3 position{};
    {
        const DB_StackGuard keep;
        if (!rd::go_to(node) || !rd::three(rd::code::kNodePosition, position)) return kPlineDataMissing;
    }
    std::array<float, 12> t{};
    int32_t status = 0;
    GSTRAM(member, type, node, rd::type_of(node), t, status);
    if (status != 0) return status;
    std::array<float, 3> moved{};
    TRAVEC(moved, t, position);
    point = ml::foot_on(line.start, line.direction, moved);
    return 0;
}

// The element must be current, because GTDIRS and GTPSPE are given no element. Both cuts must
// succeed, so a failure at one end also fails a caller that wants only the other.
void clipped(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, rd::Vec3& start, rd::Vec3& end,
             int32_t& status) {
    ml::SpaceLine line;
    status = ml::pline_line(element, pline, line);
    if (status != 0) return;
    std::array<float, 3> ds{};
    std::array<float, 3> de{};
    std::array<float, 3> reference{};
    std::array<float, 3> axis{};
    GTDIRS(ds, de, reference, axis, status);
    if (status != 0) return;
    std::array<float, 3> member_start{};
    std::array<float, 3> member_end{};
    GTPSPE(member_start, member_end, status);
    if (status != 0) return;
    // For unit vectors 0.001 is the cosine of about 89.94 degrees, so a p-line within some 0.06
    // degrees of lying in the end plane would be cut very far away or not at all. The p-line's own
    // Z then serves as the normal, with the plane still passing through the member's end.
    const rd::Vec3 start_normal =
        std::abs(mathlib::dot(line.z_start, ds)) < kEndPlaneGrazing ? line.z_start : rd::Vec3(ds);
    const rd::Vec3 end_normal = std::abs(mathlib::dot(line.z_end, de)) < kEndPlaneGrazing ? line.z_end : rd::Vec3(de);
    status = ml::meet_plane(line.start, line.direction, member_start, start_normal, start) &&
                     ml::meet_plane(line.start, line.direction, member_end, end_normal, end)
                 ? 0
                 : kLineParallelToPlane;
}

}  // namespace

void GTSPLX(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, std::span<float, 3> start,
            std::span<float, 3> end, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GTSPLX");
    rd::Vec3 s{};
    rd::Vec3 e{};
    clipped(element, pline, s, e, status);
    if (status != 0) return;
    mathlib::store(start, s);
    mathlib::store(end, e);
}

void GTSPLS(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, std::span<float, 3> point,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GTSPLS");
    rd::Vec3 s{};
    rd::Vec3 e{};
    clipped(element, pline, s, e, status);
    if (status == 0) mathlib::store(point, s);
}

void GTSPLE(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, std::span<float, 3> point,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GTSPLE");
    rd::Vec3 s{};
    rd::Vec3 e{};
    clipped(element, pline, s, e, status);
    if (status == 0) mathlib::store(point, e);
}

void GTMLEX(std::span<const int32_t, 2> element, int32_t type, int32_t end, std::span<float, 3> point,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GTMLEX");
    const DB_StackGuard keep;
    // The element is made current first, since GTMLID and GTPSPE read the current element.
    if (!rd::go_to(element)) {
        status = kPlineDataMissing;
        return;
    }
    int32_t key = 0;
    rd::Ref pline{};
    rd::Ref set{};
    GTMLID(key, pline, set, status);
    if (status != 0) return;
    ml::SpaceLine line;
    status = ml::pline_line(element, pline, line);
    if (status != 0) return;
    // An end of 1 means the start; any other value is taken as the end.
    const bool at_start = end == 1;
    rd::Ref connection{};
    rd::reference(at_start ? rd::code::kStartConnection : rd::code::kEndConnection, connection);
    int32_t connected = rd::type_of(connection);
    // A sub-joint is replaced by its owner, and the type is read again so that the branches below
    // see the owner. If the owner cannot be read, the connection stays as it is.
    if (connected == rd::type::kSubJoint) {
        const DB_StackGuard keep_joint;
        rd::go_to(connection);
        rd::Ref owner{};
        if (rd::reference(name_code("OWNER"), owner)) connection = owner;
        connected = rd::type_of(connection);
    }
    rd::Vec3 found{};
    if (rd::is_primary_joint(connected)) {
        rd::Ref node{};
        {
            const DB_StackGuard keep_joint;
            rd::go_to(connection);
            rd::reference(name_code("OWNER"), node);
        }
        status = node_extent(element, type, node, line, found);
    } else if (rd::is_secondary_joint(connected)) {
        status = secondary_joint_extent(element, type, connection, line, found);
    } else if (connected == rd::type::kFixing) {
        rd::Ref node{};
        {
            const DB_StackGuard keep_fixing;
            rd::go_to(connection);
            rd::reference(name_code("OWNER"), node);
        }
        // A fixing counts only when its owner is a primary node; with another owner the call fails
        // and does not fall back to the member's own end.
        status = rd::type_of(node) == rd::type::kPrimaryNode ? node_extent(element, type, node, line, found)
                                                              : kPlineDataMissing;
    } else {
        std::array<float, 3> member_start{};
        std::array<float, 3> member_end{};
        GTPSPE(member_start, member_end, status);
        // Projecting the member's end keeps the result on the member line even when that line is
        // offset from the axis: for a line through (50, 0, 0) along (0, 0, 1), an end at (0, 0,
        // 3000) gives (50, 0, 3000).
        if (status == 0) found = ml::foot_on(line.start, line.direction, at_start ? rd::Vec3(member_start) : rd::Vec3(member_end));
    }
    if (status == 0) mathlib::store(point, found);
}

void PIMLEX(int32_t end, std::span<float, 3> point, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PIMLEX");
    const int32_t type = rd::current_type();
    if (!rd::is_member(type)) {
        status = kPlineUnsuitableElement;
        return;
    }
    // The type is passed on because GSTRAM refuses an element whose type differs from the one
    // given.
    GTMLEX(rd::current_reference(), type, end, point, status);
}

}  // namespace krv
