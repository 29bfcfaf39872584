/*
 * Computes meeting points, distances and arcs from points, lines and planes in single precision.
 * ISPLPL finishes with ISPLLN, and CIR3PT finds its centre by giving two bisectors to ISLNLN. The
 * line and plane formulas take directions and normals as unit vectors and do not normalise them.
 * Vector inputs are copied before a vector output is stored, and in the routines with ierr a
 * result not yet computed at a refusal keeps the caller's value.
 */
#include "geometry/values/mathlib_intersections.h"

#include <cmath>
#include <string>
#include <string_view>

#include "geometry/values/mathlib_arith.h"
#include "geometry/values/mathlib_vectors.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

using mathlib::add;
using mathlib::cross;
using mathlib::dot;
using mathlib::length;
using mathlib::load;
using mathlib::normalise;
using mathlib::store;
using mathlib::scale;
using mathlib::subtract;
using mathlib::Vec3;

namespace {

constexpr float kParallelPlaneDot = 5e-6F;
constexpr float kParallelPlanesCross = 5e-6F;
// For unit directions the cross product's length is the sine of the angle between them, so lines
// within about 0.06 degrees count as parallel.
constexpr float kParallelLinesCross = 0.001F;
constexpr double kMeetingGap = 0.001;
constexpr double kSamePoint = 1e-5;
constexpr double kNearPoint = 1.0;     // millimetres
constexpr float kOnLineAngle = 0.01F;  // radians
constexpr float kRightAngleDot = 1e-6F;
constexpr float kAlongPlaneDot = 0.0001F;
constexpr double kNoMovement = 0.0001;

Vec3 midpoint(const Vec3& a, const Vec3& b) {
    return {(a[0] + b[0]) * 0.5F, (a[1] + b[1]) * 0.5F, (a[2] + b[2]) * 0.5F};
}

// POSCAL writes its inputs and result to the channel "DEBUG" while bit 0
// of the position flag is set.
bool position_debug() { return (trace_flag<kPositionFlag>() & 1) != 0; }

void debug_vector(std::string_view title, const Vec3& v) {
    OCMESR(std::string(title) + "$/[ $S,", v[0], 1);
    OCMESR("$S,", v[1], 1);
    OCMESR("$S ]$/", v[2], 1);
}

// Runs write with "DEBUG" selected, the caller's channel kept.
template <typename Write>
void on_debug_channel(Write write) {
    OCPUSH();
    OCSEL("DEBUG");
    write();
    OCPOP();
}

}  // namespace

void PTONLN(std::span<const float, 3> p, std::span<const float, 3> d, float s, std::span<float, 3> c) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/PTONLN");
    store(c, add(load(p), scale(load(d), s)));
}

void ISPLLN(std::span<const float, 3> p, std::span<const float, 3> d, std::span<const float, 3> n, float dist, float& s,
            int32_t& ierr) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/ISPLLN");
    const Vec3 normal = load(n);
    const float along = dot(load(d), normal);
    // Also refused for a NaN, which has no meeting point.
    if (!(std::abs(along) > kParallelPlaneDot)) {
        ierr = kLineParallelToPlane;
        return;
    }
    ierr = 0;
    s = (dist - dot(load(p), normal)) / along;
}

void ISPLPL(std::span<const float, 3> n1, float dist1, std::span<const float, 3> n2, float dist2, std::span<float, 3> p,
            std::span<float, 3> d, int32_t& ierr) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/ISPLPL");
    ierr = 0;
    const Vec3 normal1 = load(n1);
    const Vec3 normal2 = load(n2);
    Vec3 direction = cross(normal1, normal2);
    const double size = length(direction);
    if (!(size > kParallelPlanesCross)) {
        ierr = kParallelPlanes;
        return;
    }
    direction = scale(direction, static_cast<float>(1.0 / size));
    // d is set from here on, even when the ISPLLN call below refuses; p is then left alone.
    store(d, direction);
    // From the foot point of plane 1 across the line, within plane 1.
    const Vec3 foot = scale(normal1, dist1);
    const Vec3 across = cross(normal1, direction);
    float s = 0.0F;
    // Planes z = 2 and x = 3 give foot (0,0,2) and across (-1,0,0), hence s = -3 and p = (3,0,2).
    ISPLLN(foot, across, normal2, dist2, s, ierr);
    if (ierr != 0) return;
    store(p, add(foot, scale(across, s)));
}

void ISLNLN(std::span<const float, 3> p1, std::span<const float, 3> d1, std::span<const float, 3> p2,
            std::span<const float, 3> d2, float& s1, float& s2, bool& meet, int32_t& ierr) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/ISLNLN");
    ierr = 0;
    meet = false;
    const Vec3 a = load(d1);
    const Vec3 b = load(d2);
    if (!(length(cross(a, b)) > kParallelLinesCross)) {
        ierr = kParallelLines;
        return;
    }
    const Vec3 start1 = load(p1);
    const Vec3 start2 = load(p2);
    const Vec3 w = subtract(start1, start2);
    const float c = dot(a, b);
    // k is the squared sine of the angle for unit directions, the determinant of the nearest-point
    // equations. Lines from (0,0,0) along x and from (3,4,0) along y have k = 1, t1 = 3 and t2 =
    // -4.
    const float k = 1.0F - c * c;
    const float t1 = dot(w, subtract(scale(b, c), a)) / k;
    const float t2 = dot(w, subtract(b, scale(a, c))) / k;
    s1 = t1;
    s2 = t2;
    const Vec3 nearest1 = add(start1, scale(a, t1));
    const Vec3 nearest2 = add(start2, scale(b, t2));
    meet = length(subtract(nearest1, nearest2)) <= kMeetingGap;
}

void VECDIS(float& dis, std::span<const float, 3> p1, std::span<const float, 3> d1, std::span<const float, 3> p2,
            std::span<const float, 3> d2) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/VECDIS");
    dis = 0.0F;
    const Vec3 w = subtract(load(p2), load(p1));
    if (length(w) < kSamePoint) return;
    const Vec3 a = load(d1);
    const Vec3 b = load(d2);
    const Vec3 m = cross(b, cross(a, b));
    const float across = dot(a, m);
    // Parallel lines have no nearest point to measure to.
    if (across == 0.0F) return;
    const float t = dot(w, m) / across;
    dis = static_cast<float>(length(scale(a, t)));
}

// Whether p lies on the line from q along r, judged by angle, so the sideways play grows with
// distance: 0.01 radians is about 10 mm at 1000 mm. A p within 1 mm of q counts as on the line, as
// does one for which VANGLE fails.
bool LCROSS(std::span<const float, 3> p, std::span<const float, 3> q, std::span<const float, 3> r) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/LCROSS");
    const Vec3 w = subtract(load(p), load(q));
    if (length(w) < kNearPoint) return true;
    float angle = 0.0F;
    int32_t ierr = 0;
    VANGLE(w, r, angle, ierr);
    if (ierr != 0) return true;
    return !(std::abs(angle) > kOnLineAngle);
}

void CIR3PT(std::span<const float, 3> p1, std::span<const float, 3> p2, std::span<const float, 3> p3,
            std::span<float, 3> c, float& rad, float& bulge) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/CIR3PT");
    const Vec3 first = load(p1);
    const Vec3 middle = load(p2);
    const Vec3 last = load(p3);
    // Zeros are the answer for points that coincide or lie in line, since the early returns below
    // leave them standing.
    store(c, {0.0F, 0.0F, 0.0F});
    rad = 0.0F;
    bulge = 0.0F;

    Vec3 a = subtract(middle, first);
    Vec3 b = subtract(last, middle);
    Vec3 e = subtract(last, first);
    if (!normalise(a) || !normalise(b) || !normalise(e)) return;
    const Vec3 m12 = midpoint(first, middle);
    const Vec3 m23 = midpoint(middle, last);
    const Vec3 m31 = midpoint(last, first);

    // The perpendicular bisectors of the two chords, in the plane of the points.
    const float turn = dot(a, b);
    const bool half_circle = std::abs(turn) < kRightAngleDot;
    // A right angle at the middle point makes each chord parallel to the other's bisector, so the
    // chords serve directly.
    Vec3 u = b;
    Vec3 v = scale(a, -1.0F);
    if (!half_circle) {
        Vec3 n = cross(a, b);
        normalise(n);
        u = cross(n, a);
        v = cross(b, n);
        normalise(u);
        normalise(v);
    }
    float s1 = 0.0F;
    float s2 = 0.0F;
    bool meet = false;
    int32_t ierr = 0;
    ISLNLN(m12, u, m23, v, s1, s2, meet, ierr);
    if (ierr != 0) return;

    const Vec3 centre = add(m12, scale(u, s1));
    const auto radius = static_cast<float>(length(subtract(centre, first)));
    const auto h = static_cast<float>(length(subtract(last, first)) / 2.0);
    // The bulge is the arc's height over half its chord. With radius 5 and h 4 the minor arc gives
    // (5 - 3) / 4 = 0.5 and the major one (5 + 3) / 4 = 2, its reciprocal. The inner abs keeps
    // rounding from putting a negative number under the root when h is close to the radius.
    float b_value = std::abs((radius - std::sqrt(std::abs(radius * radius - h * h))) / h);
    if (half_circle) {
        b_value = 1.0F;
    } else if (turn < 0.0F) {
        b_value = 1.0F / b_value;  // the middle point lies on the major arc
    }
    const Vec3 sense = cross(subtract(last, first), subtract(middle, m31));
    // Negative when the middle point is left of the chord seen from +z, a clockwise arc: (0,0),
    // (1,1), (2,0) gives z = 2 and bulge -1.
    if (sense[2] > 0.0F) b_value = -b_value;
    store(c, centre);
    rad = radius;
    bulge = b_value;
}

void POSCAL(std::span<const float, 3> p0, std::span<const float, 3> d, std::span<const float, 3> po,
            std::span<const float, 3> pd, float dist, std::span<float, 3> pout, bool& moved) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/POSCAL");
    const Vec3 origin = load(p0);
    const Vec3 direction = load(d);
    const Vec3 plane_origin = load(po);
    const Vec3 plane_direction = load(pd);
    const bool debug = position_debug();
    if (debug) {
        on_debug_channel([&] {
            debug_vector("Movement origin", origin);
            debug_vector("Movement direction", direction);
            debug_vector("Plane origin", plane_origin);
            debug_vector("Plane direction", plane_direction);
            OCMESR("Distance $S$/", dist, 1);
        });
    }

    Vec3 result = origin;
    moved = false;
    if (std::abs(dot(direction, plane_direction)) > kAlongPlaneDot) {
        // Says that the direction can reach the plane; it is true even when p0 is already within
        // 0.0001 of the target point and stays put.
        moved = true;
        const Vec3 r = subtract(add(scale(plane_direction, dist), plane_origin), origin);
        if (!(length(r) < kNoMovement)) {
            // s lies in the plane of pd and d, across pd.
            Vec3 s = cross(plane_direction, cross(plane_direction, direction));
            normalise(s);
            const float e = dot(s, direction);
            // For unit vectors 1 - e * e is the square of d . pd, which the test above keeps from
            // zero, and t comes to (r . pd) / (d . pd). With pd = (0,0,1), d = (0,0.6,0.8) and r =
            // (0,0,8), e is -0.6 and t = 6.4 / 0.64 = 10, a rise of 8.
            const float t = (dot(r, direction) - dot(r, s) * e) / (1.0F - e * e);
            result = add(origin, scale(direction, t));
        }
    }
    store(pout, result);
    if (debug) on_debug_channel([&] { debug_vector("Calculated position", result); });
}

float ZPRJPL(std::span<const float, 4> pl, float x, float y) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/ZPRJPL");
    // A plane parallel to the z axis has no single height at x, y; the caller cannot tell this 0
    // from a computed one.
    if (pl[2] == 0.0F) return 0.0F;
    return (pl[3] - pl[0] * x - pl[1] * y) / pl[2];
}

}  // namespace krv
