/*
 * Works out the six points that show how a joint or fitting ties its owner to the member attached
 * to it, packed as 18 floats, three to a point. GSTRPT finds the element's origin and axis, then
 * branches on the owner: a primary node works from the node's position, a secondary node or a
 * section from the nearest points of neutral axes. PISTPT puts a type check in front of the same
 * calculation. Status 205 comes with the points filled in, so it reports a substitute for the
 * attached member's point, not a lack of result.
 */
#include <algorithm>

#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/fitting_frames.h"
#include "geometry/backend/joint_frames.h"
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

inline constexpr int32_t kNoAttached = 205;

// A line without ends: nearest() may give a point before the start of the member or beyond its
// end.
struct Axis {
    rd::Vec3 point{};
    rd::Vec3 direction{};
};

// The nearest points of two axes, on a and on b; false for parallel axes.
bool nearest(const Axis& a, const Axis& b, rd::Vec3& on_a, rd::Vec3& on_b) {
    // s1 and s2 count along each line in units of its own direction: a line at (1,0,0) along
    // (0,0,1) with s1 = 4 gives (1,0,4). The meet flag is not consulted, because skew axes have
    // nearest points too.
    float s1 = 0.0F;
    float s2 = 0.0F;
    bool meet = false;
    int32_t status = 0;
    ISLNLN(a.point, a.direction, b.point, b.direction, s1, s2, meet, status);
    if (status != 0) return false;
    on_a = mathlib::add(a.point, mathlib::scale(a.direction, s1));
    on_b = mathlib::add(b.point, mathlib::scale(b.direction, s2));
    return true;
}

// The neutral axis of a section or generic section as an axis, carried by
// the transform.
bool neutral_axis(const rd::Ref& member, const std::array<float, 12>& t, Axis& axis) {
    const DB_StackGuard keep;
    if (!rd::go_to(member)) return false;
    int32_t key = 0;
    rd::Ref pline{};
    rd::Ref set{};
    GTNAID(key, pline, set);
    ml::SpaceLine line;
    if (ml::pline_line(member, pline, line) != 0) return false;
    // The start is a position and takes the whole transform; the direction takes the rotation
    // alone, since a translation must not change it.
    std::array<float, 3> start{};
    TRAVEC(start, t, line.start);
    axis = {start, mathlib::multiply(mathlib::rotation_of(t), line.direction)};
    return true;
}

// With no rotation and no translation, neutral_axis returns the line in the section's own system.
std::array<float, 12> identity_twelve() {
    std::array<float, 12> t{};
    mathlib::store(t, mathlib::kIdentity, rd::Vec3{});
    return t;
}

// Points are numbered from 0, so index 4 fills floats 12 to 14; the span has room for indexes 0 to
// 5.
void put(std::span<float, 18> points, int index, const rd::Vec3& p) {
    std::copy(p.begin(), p.end(), points.begin() + 3 * index);
}

}  // namespace

void GSTRPT(std::span<const int32_t, 2> element, int32_t type, std::span<float, 18> points, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSTRPT");
    const DB_StackGuard keep;
    // Cleared first, so that an early return leaves zeros in the points not yet written.
    std::fill(points.begin(), points.end(), 0.0F);
    std::array<float, 3> origin{};
    std::array<float, 9> orientation{};
    if (rd::is_joint(type)) {
        GJTORG(element, type, origin, status);
        if (status == 0) GJTORI(element, type, orientation, status);
    } else if (type == rd::type::kSubFitting) {
        GSFORG(element, origin, status);
        if (status == 0) GSFORI(element, orientation, status);
    } else {
        GFIORG(element, origin, status);
        if (status == 0) GFIORI(element, orientation, status);
    }
    if (status != 0) return;
    // Floats 6 to 8 of the orientation are its third axis, the line along which the element
    // points.
    const Axis joint_axis{origin, {orientation[6], orientation[7], orientation[8]}};
    put(points, 0, origin);
    if (!rd::go_to(element)) {
        status = kPlineDataMissing;
        return;
    }
    rd::Ref member{};
    Axis attached;
    bool has_attached = false;
    if (rd::reference(rd::code::kAttached, member) && !rd::is_null(member)) {
        std::array<float, 12> t{};
        // A local status: an attached member that cannot be placed only leaves has_attached false
        // and does not end the calculation.
        int32_t failed = 0;
        GSTRAM(element, type, member, rd::type_of(member), t, failed);
        has_attached = failed == 0 && neutral_axis(member, t, attached);
    }
    rd::Ref owner{};
    rd::reference(name_code("OWNER"), owner);
    const int32_t owner_type = rd::type_of(owner);
    status = 0;
    if (owner_type == rd::type::kPrimaryNode) {
        rd::Vec3 base{};
        {
            const DB_StackGuard at_node;
            if (!rd::go_to(owner) || !rd::three(rd::code::kNodePosition, base)) {
                status = kPlineDataMissing;
                return;
            }
        }
        // At a primary node the node position serves as points 1, 3 and 5; only points 2 and 4 are
        // projected onto an axis.
        const rd::Vec3 on_axis = ml::foot_on(joint_axis.point, joint_axis.direction, base);
        put(points, 1, base);
        put(points, 2, on_axis);
        put(points, 3, base);
        put(points, 5, base);
        if (has_attached) {
            put(points, 4, ml::foot_on(attached.point, attached.direction, base));
        } else {
            put(points, 4, on_axis);
            status = kNoAttached;
        }
        return;
    }
    const bool secondary = owner_type == rd::type::kSecondaryNode;
    if (!secondary && owner_type != rd::type::kSection) {
        status = kPlineUnsuitableElement;
        return;
    }
    rd::Ref section = owner;
    std::array<float, 3> base{};
    if (secondary) {
        const DB_StackGuard at_node;
        GSNPOS(owner, base, status);
        if (status != 0) return;
        rd::go_to(owner);
        // Cleared before the read, because it still holds the node, which must not pass for the
        // section if the read fails.
        section = {};
        rd::reference(name_code("OWNER"), section);
    } else {
        GFIPOS(element, base, status);
        if (status != 0) return;
    }
    Axis owning;
    if (!neutral_axis(section, identity_twelve(), owning)) {
        status = kPlineDataMissing;
        return;
    }
    rd::Vec3 on_member{};
    rd::Vec3 on_axis{};
    // Parallel axes have no single nearest pair, so the base position and its foot on the joint
    // axis stand in.
    if (!nearest(owning, joint_axis, on_member, on_axis)) {
        on_member = base;
        on_axis = ml::foot_on(joint_axis.point, joint_axis.direction, base);
    }
    put(points, 1, base);
    put(points, 2, on_axis);
    put(points, 3, on_member);
    rd::Vec3 on_owning{};
    rd::Vec3 on_attached{};
    // The attached member's axis replaces the joint's here only under a secondary node; otherwise
    // points 4 and 5 repeat points 2 and 3.
    if (secondary && has_attached && nearest(owning, attached, on_owning, on_attached)) {
        put(points, 4, on_attached);
        put(points, 5, on_owning);
        return;
    }
    put(points, 4, on_axis);
    put(points, 5, on_member);
    status = kNoAttached;
}

void PISTPT(std::span<const int32_t, 2> element, int32_t type, std::span<float, 18> points, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/PISTPT");
    // The type given by the caller is tested before any read, because GSTRPT treats each type it
    // does not recognise as a fitting.
    if (!rd::is_joint(type) && type != rd::type::kSubFitting && type != rd::type::kCompoundFitting &&
        type != rd::type::kFitting) {
        std::fill(points.begin(), points.end(), 0.0F);
        status = kPlineUnsuitableElement;
        return;
    }
    GSTRPT(element, type, points, status);
}

}  // namespace krv
