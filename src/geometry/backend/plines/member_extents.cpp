#include <algorithm>
#include <cmath>

#include "database/objects/stack_guard.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/plines/member_transforms.h"
#include "geometry/backend/plines/pline_points.h"
#include "geometry/backend/plines/pline_reads.h"
#include "geometry/backend/section_frames.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_lines.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

namespace rd = pline_reads;
using rd::Ref;
using rd::Vec3;

namespace {

inline constexpr int32_t kExtentUnsuitable = 210;
inline constexpr int32_t kExtentMissing = 211;
inline constexpr int32_t kOtherLineMissing = 215;
// Below this the p-line runs too nearly along an end plane's normal's
// plane for the normal to cut it; its own direction stands in.
inline constexpr float kEndPlaneGrazing = 0.001F;

struct Line {
    Vec3 start{};
    Vec3 end{};
    Vec3 direction{};  // unit, start to end
    Vec3 z_start{};
    Vec3 z_end{};
};

int32_t pline_line(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, Line& line) {
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    std::array<float, 3> ys{};
    std::array<float, 3> zs{};
    std::array<float, 3> ye{};
    std::array<float, 3> ze{};
    int32_t status = 0;
    GSPLNU(element, pline, start, end, ys, zs, ye, ze, status);
    if (status != 0) return status;
    line.start = start;
    line.end = end;
    line.direction = mathlib::subtract(end, start);
    if (!mathlib::normalise(line.direction)) line.direction = zs;
    line.z_start = zs;
    line.z_end = ze;
    return 0;
}

// Where the line through p along d meets the plane through q normal to n.
int32_t onto_plane(const Vec3& p, const Vec3& d, const Vec3& q, const Vec3& n, Vec3& out) {
    float s = 0.0F;
    int32_t status = 0;
    ISPLLN(p, d, n, mathlib::dot(n, q), s, status);
    if (status == 0) out = mathlib::add(p, mathlib::scale(d, s));
    return status;
}

Vec3 foot_on(const Line& line, const Vec3& p) {
    std::array<float, 3> v{};
    std::array<float, 3> foot{};
    float distance = 0.0F;
    PONLNP(line.start, line.direction, p, v, distance, foot);
    return foot;
}

// The point of the member line nearest the member line (or joint line) of
// the section that owns a secondary joint's node, in the member's system.
int32_t secondary_joint_extent(std::span<const int32_t, 2> member, int32_t type, const Ref& joint, const Line& line,
                               Vec3& point) {
    Ref section{};
    {
        const DB_StackGuard keep;
        if (!rd::go_to(joint) || !rd::go_to_owner() || !rd::go_to_owner()) return kOtherLineMissing;
        section = rd::current_reference();
    }
    const DB_StackGuard keep;
    rd::go_to(section);
    const int32_t section_type = rd::current_type();
    int32_t key = 0;
    Ref pline{};
    Ref set{};
    int32_t status = 0;
    GTMLID(key, pline, set, status);
    if (status != 0) GTJLID(key, pline, set);
    Line other;
    if (pline_line(section, pline, other) != 0) return kOtherLineMissing;
    std::array<float, 12> t{};
    GSTRAM(member, type, section, section_type, t, status);
    if (status != 0) return kOtherLineMissing;
    std::array<float, 3> moved{};
    TRAVEC(moved, t, other.start);
    const Vec3 direction = mathlib::multiply(mathlib::rotation_of(t), other.direction);
    float s1 = 0.0F;
    float s2 = 0.0F;
    bool meet = false;
    ISLNLN(line.start, line.direction, moved, direction, s1, s2, meet, status);
    if (status != 0) return kParallelLines;
    point = mathlib::add(line.start, mathlib::scale(line.direction, s1));
    return 0;
}

// The foot on the member line of the position of a node, carried from the
// node's system into the member's.
int32_t node_extent(std::span<const int32_t, 2> member, int32_t type, const Ref& node, const Line& line,
                    Vec3& point) {
    Vec3 position{};
    {
        const DB_StackGuard keep;
        if (!rd::go_to(node) || !rd::three(rd::code::kNodePosition, position)) return kExtentMissing;
    }
    std::array<float, 12> t{};
    int32_t status = 0;
    GSTRAM(member, type, node, rd::type_of(node), t, status);
    if (status != 0) return status;
    std::array<float, 3> moved{};
    TRAVEC(moved, t, position);
    point = foot_on(line, moved);
    return 0;
}

void clipped(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, Vec3& start, Vec3& end,
             int32_t& status) {
    Line line;
    status = pline_line(element, pline, line);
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
    const Vec3 start_normal =
        std::abs(mathlib::dot(line.z_start, ds)) < kEndPlaneGrazing ? line.z_start : Vec3(ds);
    const Vec3 end_normal = std::abs(mathlib::dot(line.z_end, de)) < kEndPlaneGrazing ? line.z_end : Vec3(de);
    status = onto_plane(line.start, line.direction, member_start, start_normal, start);
    if (status == 0) status = onto_plane(line.start, line.direction, member_end, end_normal, end);
}

}  // namespace

void GTSPLX(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, std::span<float, 3> start,
            std::span<float, 3> end, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GTSPLX");
    Vec3 s{};
    Vec3 e{};
    clipped(element, pline, s, e, status);
    if (status != 0) return;
    mathlib::store(start, s);
    mathlib::store(end, e);
}

void GTSPLS(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, std::span<float, 3> point,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GTSPLS");
    Vec3 s{};
    Vec3 e{};
    clipped(element, pline, s, e, status);
    if (status == 0) mathlib::store(point, s);
}

void GTSPLE(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, std::span<float, 3> point,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GTSPLE");
    Vec3 s{};
    Vec3 e{};
    clipped(element, pline, s, e, status);
    if (status == 0) mathlib::store(point, e);
}

void GTMLEX(std::span<const int32_t, 2> element, int32_t type, int32_t end, std::span<float, 3> point,
            int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GTMLEX");
    const DB_StackGuard keep;
    if (!rd::go_to(element)) {
        status = kExtentMissing;
        return;
    }
    int32_t key = 0;
    Ref pline{};
    Ref set{};
    GTMLID(key, pline, set, status);
    if (status != 0) return;
    Line line;
    status = pline_line(element, pline, line);
    if (status != 0) return;
    const bool at_start = end == 1;
    Ref connection{};
    rd::reference(at_start ? rd::code::kStartConnection : rd::code::kEndConnection, connection);
    int32_t connected = rd::type_of(connection);
    if (connected == rd::type::kSubJoint) {
        const DB_StackGuard keep_joint;
        rd::go_to(connection);
        Ref owner{};
        if (rd::reference(name_code("OWNER"), owner)) connection = owner;
        connected = rd::type_of(connection);
    }
    Vec3 found{};
    if (rd::is_primary_joint(connected)) {
        Ref node{};
        {
            const DB_StackGuard keep_joint;
            rd::go_to(connection);
            rd::reference(name_code("OWNER"), node);
        }
        status = node_extent(element, type, node, line, found);
    } else if (rd::is_secondary_joint(connected)) {
        status = secondary_joint_extent(element, type, connection, line, found);
    } else if (connected == rd::type::kFixing) {
        Ref node{};
        {
            const DB_StackGuard keep_fixing;
            rd::go_to(connection);
            rd::reference(name_code("OWNER"), node);
        }
        status = rd::type_of(node) == rd::type::kPrimaryNode ? node_extent(element, type, node, line, found)
                                                              : kExtentMissing;
    } else {
        std::array<float, 3> member_start{};
        std::array<float, 3> member_end{};
        GTPSPE(member_start, member_end, status);
        if (status == 0) found = foot_on(line, at_start ? Vec3(member_start) : Vec3(member_end));
    }
    if (status == 0) mathlib::store(point, found);
}

void PIMLEX(int32_t end, std::span<float, 3> point, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PIMLEX");
    const int32_t type = rd::current_type();
    if (!rd::is_member(type)) {
        status = kExtentUnsuitable;
        return;
    }
    GTMLEX(rd::current_reference(), type, end, point, status);
}

}  // namespace krv
