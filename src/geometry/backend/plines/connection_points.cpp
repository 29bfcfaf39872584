#include <algorithm>

#include "database/objects/stack_guard.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/plines/fitting_frames.h"
#include "geometry/backend/plines/joint_frames.h"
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

inline constexpr int32_t kCheckUnsuitable = 210;
inline constexpr int32_t kCheckMissing = 211;
inline constexpr int32_t kNoAttached = 205;

struct Axis {
    Vec3 point{};
    Vec3 direction{};
};

Vec3 foot(const Axis& axis, const Vec3& p) {
    std::array<float, 3> v{};
    std::array<float, 3> f{};
    float distance = 0.0F;
    PONLNP(axis.point, axis.direction, p, v, distance, f);
    return f;
}

// The nearest points of two axes, on a and on b; false for parallel axes.
bool nearest(const Axis& a, const Axis& b, Vec3& on_a, Vec3& on_b) {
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
bool neutral_axis(const Ref& member, const std::array<float, 12>& t, Axis& axis) {
    const DB_StackGuard keep;
    if (!rd::go_to(member)) return false;
    int32_t key = 0;
    Ref pline{};
    Ref set{};
    GTNAID(key, pline, set);
    std::array<std::array<float, 3>, 6> line{};
    int32_t status = 0;
    GSPLNU(member, pline, line[0], line[1], line[2], line[3], line[4], line[5], status);
    if (status != 0) return false;
    Vec3 d = mathlib::subtract(line[1], line[0]);
    if (!mathlib::normalise(d)) d = line[3];
    std::array<float, 3> start{};
    TRAVEC(start, t, line[0]);
    axis = {start, mathlib::multiply(mathlib::rotation_of(t), d)};
    return true;
}

std::array<float, 12> identity_twelve() {
    std::array<float, 12> t{};
    mathlib::store(t, mathlib::kIdentity, Vec3{});
    return t;
}

void put(std::span<float, 18> points, int index, const Vec3& p) {
    std::copy(p.begin(), p.end(), points.begin() + 3 * index);
}

}  // namespace

void GSTRPT(std::span<const int32_t, 2> element, int32_t type, std::span<float, 18> points, int32_t& status) {
    const RoutineTrace<kLibrariesFlag> trace("pllib/GSTRPT");
    const DB_StackGuard keep;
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
    const Axis joint_axis{origin, {orientation[6], orientation[7], orientation[8]}};
    put(points, 0, origin);
    if (!rd::go_to(element)) {
        status = kCheckMissing;
        return;
    }
    Ref member{};
    Axis attached;
    bool has_attached = false;
    if (rd::reference(rd::code::kAttached, member) && !rd::is_null(member)) {
        std::array<float, 12> t{};
        int32_t failed = 0;
        GSTRAM(element, type, member, rd::type_of(member), t, failed);
        has_attached = failed == 0 && neutral_axis(member, t, attached);
    }
    Ref owner{};
    rd::reference(name_code("OWNER"), owner);
    const int32_t owner_type = rd::type_of(owner);
    status = 0;
    if (owner_type == rd::type::kPrimaryNode) {
        Vec3 base{};
        {
            const DB_StackGuard at_node;
            if (!rd::go_to(owner) || !rd::three(rd::code::kNodePosition, base)) {
                status = kCheckMissing;
                return;
            }
        }
        const Vec3 on_axis = foot(joint_axis, base);
        put(points, 1, base);
        put(points, 2, on_axis);
        put(points, 3, base);
        put(points, 5, base);
        if (has_attached) {
            put(points, 4, foot(attached, base));
        } else {
            put(points, 4, on_axis);
            status = kNoAttached;
        }
        return;
    }
    const bool secondary = owner_type == rd::type::kSecondaryNode;
    if (!secondary && owner_type != rd::type::kSection) {
        status = kCheckUnsuitable;
        return;
    }
    Ref section = owner;
    std::array<float, 3> base{};
    if (secondary) {
        const DB_StackGuard at_node;
        GSNPOS(owner, base, status);
        if (status != 0) return;
        rd::go_to(owner);
        section = {};
        rd::reference(name_code("OWNER"), section);
    } else {
        GFIPOS(element, base, status);
        if (status != 0) return;
    }
    Axis owning;
    if (!neutral_axis(section, identity_twelve(), owning)) {
        status = kCheckMissing;
        return;
    }
    Vec3 on_member{};
    Vec3 on_axis{};
    if (!nearest(owning, joint_axis, on_member, on_axis)) {
        on_member = base;
        on_axis = foot(joint_axis, base);
    }
    put(points, 1, base);
    put(points, 2, on_axis);
    put(points, 3, on_member);
    Vec3 on_owning{};
    Vec3 on_attached{};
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
    if (!rd::is_joint(type) && type != rd::type::kSubFitting && type != rd::type::kCompoundFitting &&
        type != rd::type::kFitting) {
        std::fill(points.begin(), points.end(), 0.0F);
        status = kCheckUnsuitable;
        return;
    }
    GSTRPT(element, type, points, status);
}

}  // namespace krv
