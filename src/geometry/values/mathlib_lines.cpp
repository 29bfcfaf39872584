/*
 * Finds nearest and meeting points among lines, segments, arcs, planes and single points, and
 * turns or resizes the vectors that go with them. The longest path is the arc search: DLNARC cuts
 * the arc into chords, hands them to DLNLN as clamped segments and lets DISUPD keep the best
 * result, while a line without direction goes to PONANP as a point. ISPLCI builds in a similar way
 * on PONLNP and PERLIN. The routines share only constants, and results travel through the
 * reference and span arguments. Line directions must be unit vectors, because parameters along
 * them are compared with lengths.
 */
#include "geometry/values/mathlib_lines.h"

#include <algorithm>
#include <cmath>

#include "geometry/values/mathlib_arith.h"
#include "geometry/values/mathlib_intersections.h"
#include "geometry/values/mathlib_transforms.h"
#include "runtime/output/query_numbers.h"
#include "runtime/trace/routine_trace.h"

namespace krv {

using mathlib::add;
using mathlib::cross;
using mathlib::dot;
using mathlib::length;
using mathlib::load;
using mathlib::normalise;
using mathlib::scale;
using mathlib::store;
using mathlib::subtract;
using mathlib::Vec3;

namespace {

// Distances that differ by less than this are a tie, which DISUPD settles by position code and
// parameter.
constexpr float kDisupdTieDistance = 1.0F;
constexpr float kNoCandidate = 1.0E10F;
constexpr float kLineTolerance = 0.01F;
constexpr float kTouchTolerance = 5e-6F;
constexpr float kSameDirectionDot = 0.0001F;
constexpr float kArcUnset = 1.0E9F;
constexpr float kArcEndNear = 0.1F;
constexpr float kChordEndInside = 1.0F;
// At this limit the 1 mm no longer holds: a half circle of radius 1000 would need 35 chords, and
// with 20 each stands about 3 mm off the arc.
constexpr int32_t kMostChords = 20;
constexpr float kArcFullTurn = 6.2831855F;
constexpr float kDirectionTolerance = 5e-5F;
constexpr float kPolarDegree = 0.01745329238474369F;

float distance(const Vec3& a, const Vec3& b) { return static_cast<float>(length(subtract(a, b))); }

// a unit vector, or false with v only cleaned.
bool unit(Vec3& v) { return normalise(v); }

// The number of chords that stand within about 1 mm of an arc of this
// sweep and radius, at most kMostChords. The count is worked out in double
// and limited before it becomes an integer, so that a radius of 0, a
// negative or a non-finite one, or a NaN sweep, builds no chord rather
// than an undefined conversion.
int32_t chord_count(float sweep, float rad) {
    // Written as a negated comparison so that a NaN radius ends here too.
    if (!(rad > 0.0F) || !std::isfinite(rad) || !std::isfinite(sweep)) return 0;
    // A chord over an angle a stands about rad a^2 / 8 off its arc, which is 1 for a = 2 sqrt(2 /
    // rad). A half circle of radius 100 gives 3.1416 / 0.2828 = 11.1, so 11 chords; a quotient
    // below one half gives none.
    const double n = std::round(static_cast<double>(sweep) / (2.0 * std::sqrt(2.0 / rad)));
    if (!(n > 0.0)) return 0;
    return n >= kMostChords ? kMostChords : static_cast<int32_t>(n);
}

}  // namespace

// Distance decides only outside the tie band; inside it a farther candidate can win. With d = 5
// and i1 = 4, a new distance of 5.5 with j1 = 1 is taken, while 4.5 with j1 = 4 is taken only if
// |snew| is below |s|.
bool DISUPD(float& d, float& s, int32_t& i1, int32_t& i2, float dnew, float snew, int32_t j1, int32_t j2) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/DISUPD");
    const bool none_stored = i1 == 0 || i2 == 0;
    if (j1 == 0 || j2 == 0) {
        if (none_stored) d = s = kNoCandidate;
        return false;
    }
    const bool closer = dnew < d - kDisupdTieDistance;
    // Both tests are strict, so a new distance smaller by exactly 1 is neither closer nor tied and
    // the stored candidate stays.
    const bool tie = std::abs(dnew - d) < kDisupdTieDistance;
    const bool nearer_start = std::abs(snew) < std::abs(s);
    const bool tie_wins = tie && ((i1 > 1 && nearer_start) || (i1 > 1 && j1 <= 1) ||
                                  (i1 == 1 && j1 <= 1 && nearer_start));
    if (!none_stored && !closer && !tie_wins) return false;
    d = dnew;
    s = snew;
    i1 = j1;
    i2 = j2;
    return true;
}

// Splits v along the frame (from, axis x from, axis) and rebuilds it with the same shares on (to,
// axis x to, axis), so no angle is computed. Turning +X onto +Y gives the axis +Z; v = +Y lies
// wholly on the side vector and becomes -X.
void VECROT(std::span<float, 3> out, std::span<const float, 3> v, std::span<const float, 3> to,
            std::span<const float, 3> from, std::span<const float, 3> ref, int32_t& ierr) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/VECROT");
    const Vec3 vector = load(v);
    const Vec3 target = load(to);
    const Vec3 source = load(from);
    Vec3 axis = cross(source, target);
    VNORM(axis, ierr);
    if (ierr != 0) {
        // This product is the part of ref at right angles to from, so opposite directions give a
        // half turn about it. It vanishes when ref is itself parallel to from.
        axis = cross(source, cross(load(ref), source));
        VNORM(axis, ierr);
    }
    if (ierr != 0) {
        store(out, vector);
        if (dot(source, target) > kSameDirectionDot) ierr = 0;
        return;
    }
    Vec3 side = cross(axis, source);
    Vec3 turned_side = cross(axis, target);
    unit(side);
    unit(turned_side);
    const float c1 = dot(vector, source);
    const float c2 = dot(vector, side);
    const float c3 = dot(vector, axis);
    store(out, add(add(scale(target, c1), scale(turned_side, c2)), scale(axis, c3)));
    ierr = 0;
}

// Works in stages that overwrite the parameters: nearest points of the endless lines, clamping to
// the segment, then the move onto the start plane. k2 and the distance are taken from what
// remains. meet comes from ISLNLN and is not revised after clamping.
void DLNLN(std::span<const float, 3> p1, std::span<const float, 3> d1, std::span<const float, 3> p2,
           std::span<const float, 3> d2, std::span<const float, 3> e2, bool plane, bool clamps, bool clampe, float& t1,
           float& t2, bool& meet, int32_t& k2, int32_t& k1, float& dist) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/DLNLN");
    const Vec3 start1 = load(p1);
    const Vec3 dir1 = load(d1);
    const Vec3 start2 = load(p2);
    const Vec3 dir2 = load(d2);
    const Vec3 end2 = load(e2);
    k1 = 0;
    k2 = 0;
    const float l2 = distance(end2, start2);
    dist = l2;
    const Vec3 w = subtract(start2, start1);

    int32_t ierr = 0;
    ISLNLN(start1, dir1, start2, dir2, t1, t2, meet, ierr);
    // Parallel lines have no single nearest pair, so the line's origin is dropped onto the
    // segment's line; the clamps can still move that point.
    if (ierr != 0) {
        t1 = 0.0F;
        t2 = -dot(w, dir2);
    }
    bool clamped = false;
    // A clamped end is dropped back onto the line to renew t1. With l2 = 10, t2 = 12 becomes 10,
    // while 10.005 is within the tolerance and stays.
    if (clamps && t2 < -kLineTolerance) {
        t2 = 0.0F;
        t1 = dot(w, dir1);
        clamped = true;
    } else if (clampe && t2 > l2 + kLineTolerance) {
        t2 = l2;
        t1 = dot(subtract(end2, start1), dir1);
        clamped = true;
    }

    if (std::abs(t1) < kLineTolerance) {
        k1 = 3;
    } else if (t1 >= kLineTolerance) {
        k1 = 4;
    } else {
        k1 = 1;
        if (plane) {
            float s = 0.0F;
            // Every point of this plane has t1 = 0. A cut beyond a clamped end, or a segment
            // parallel to the plane, leaves k1 = 0, which makes DISUPD pass over the candidate.
            ISPLLN(start2, dir2, dir1, dot(dir1, start1), s, ierr);
            if (ierr != 0) {
                k1 = 0;
            } else {
                t2 = s;
                t1 = 0.0F;
                k1 = ((t2 < 0.0F && clamps) || (t2 > l2 && clampe)) ? 0 : 2;
            }
        }
    }

    if (std::abs(t2) < kLineTolerance || std::abs(t2 - l2) < kLineTolerance) {
        k2 = clamped ? 2 : 3;
    } else if (t2 < -kLineTolerance || t2 > l2 + kLineTolerance) {
        k2 = 1;
    } else {
        k2 = 4;
    }

    // Measured from the final parameters, since clamping or the plane may have moved either point.
    dist = distance(add(start1, scale(dir1, t1)), add(start2, scale(dir2, t2)));
    // Without a direction the line is a single point, so its distance is handed back in t1 and
    // dist becomes 0, the same exchange DLNARC makes with s and d.
    if (length(dir1) < kLineTolerance) {
        t1 = dist;
        dist = 0.0F;
    }
}

// For the line along +X through the origin and p = (3, 4, 0), a is 3 and the difference (0, -4,
// 0), so dist is 4 and v is (0, -1, 0), pointing from p to the line.
void PERLIN(std::span<const float, 3> p0, std::span<const float, 3> d, std::span<const float, 3> p,
            std::span<float, 3> v, float& dist) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/PERLIN");
    const Vec3 origin = load(p0);
    const Vec3 direction = load(d);
    const Vec3 point = load(p);
    const float a = dot(subtract(point, origin), direction);
    Vec3 perpendicular = subtract(add(scale(direction, a), origin), point);
    dist = static_cast<float>(length(perpendicular));
    // Keeps the division from a zero length; the zero v also makes PONLNP return p itself as the
    // foot.
    if (dist > 0.0F) {
        perpendicular = scale(perpendicular, 1.0F / dist);
    } else {
        perpendicular = {0.0F, 0.0F, 0.0F};
    }
    store(v, perpendicular);
}

void PONLNP(std::span<const float, 3> p0, std::span<const float, 3> d, std::span<const float, 3> p,
            std::span<float, 3> v, float& dist, std::span<float, 3> foot) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/PONLNP");
    const Vec3 point = load(p);
    PERLIN(p0, d, point, v, dist);
    store(foot, add(point, scale(load(v), dist)));
}

void ISPLCI(std::span<const float, 3> n1, std::span<const float, 3> p1, std::span<const float, 3> n2,
            std::span<const float, 3> c, float r, std::span<float, 3> x1, std::span<float, 3> x2, int32_t& ierr) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/ISPLCI");
    const Vec3 centre = load(c);
    Vec3 on_line{};
    Vec3 along{};
    ISPLPL(n1, dot(load(n1), load(p1)), n2, dot(load(n2), centre), on_line, along, ierr);
    if (ierr != 0) return;
    Vec3 perpendicular{};
    float gap = 0.0F;
    Vec3 foot{};
    PONLNP(on_line, along, centre, perpendicular, gap, foot);
    // Stored before the tests, so a touching and a missed circle both return the foot; with
    // parallel planes x1 and x2 stay unwritten.
    store(x1, foot);
    store(x2, foot);
    const float e = distance(foot, centre);
    if (std::abs(e - r) <= kTouchTolerance) return;
    if (e < r) {
        const float h = std::sqrt(std::abs(r * r - e * e));
        store(x1, add(foot, scale(along, h)));
        store(x2, subtract(foot, scale(along, h)));
        return;
    }
    ierr = kPlaneMissesCircle;
}

// Measures to the chords, not to the curve, so d, s and x carry the chord's deviation from the
// arc. When no chord gives a candidate, t, x and tangent_out stay unwritten.
void DLNARC(std::span<const float, 3> a1, std::span<const float, 3> a2, std::span<const float, 3> b,
            std::span<const float, 3> c, float bulge, std::span<const float, 3> ax, std::span<const float, 3> cen,
            float rad, bool plane, bool /*cs*/, bool /*ce*/, float& s, float& t, bool& touch, int32_t& k1,
            int32_t& k2, float& d, std::span<float, 3> x, std::span<float, 3> tangent_out) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/DLNARC");
    const Vec3 line_start = load(a1);
    const Vec3 line_direction = load(a2);
    const Vec3 arc_start = load(b);
    const Vec3 arc_end = load(c);
    const Vec3 axis = load(ax);
    const Vec3 centre = load(cen);

    if (length(line_direction) < kLineTolerance) {
        PONANP(arc_start, arc_end, bulge, axis, centre, rad, line_start, s, t, k1, x, tangent_out);
        d = 0.0F;
        touch = s < kLineTolerance;
        k2 = 3;
        const Vec3 nearest = load(x);
        // Replaces the code from PONANP: here a point within 0.1 of an arc end already counts as
        // at the end.
        const bool at_end =
            distance(nearest, arc_start) <= kArcEndNear || distance(nearest, arc_end) <= kArcEndNear;
        k1 = at_end ? 3 : 4;
        return;
    }

    d = s = kArcUnset;
    k1 = k2 = 0;
    const float sweep = 4.0F * std::atan(std::abs(bulge));
    const int32_t chords = chord_count(sweep, rad);
    std::array<float, 12> step{};
    int32_t ierr = 0;
    // The angle is negative because the arc turns negatively about its axis.
    if (chords > 0) ROTRAM(centre, axis, -sweep / static_cast<float>(chords), step, ierr);
    if (chords > 0 && ierr == 0) {
        Vec3 p = arc_start;
        for (int32_t i = 0; i < chords; ++i) {
            Vec3 q{};
            TRAVEC(q, step, p);
            Vec3 chord = subtract(q, p);
            if (unit(chord)) {
                float t1 = 0.0F;
                float t2 = 0.0F;
                int32_t chord_code = 0;
                int32_t line_code = 0;
                float gap = 0.0F;
                DLNLN(line_start, line_direction, p, chord, q, plane, true, true, t1, t2, touch, chord_code,
                      line_code, gap);
                // x moves only together with d and s, so the three describe one candidate. Among
                // chords whose distances tie, the smaller |t1| wins.
                if (DISUPD(d, s, k1, k2, gap, t1, chord_code, line_code)) store(x, add(p, scale(chord, t2)));
            }
            p = q;
        }
    }
    // touch served as DLNLN's meet for single chords and must not leak out when there is no
    // candidate.
    touch = false;
    if (k1 == 0 || k2 == 0) return;
    const Vec3 nearest = load(x);
    Vec3 u = subtract(nearest, centre);
    Vec3 w = subtract(arc_start, centre);
    unit(u);
    unit(w);
    t = std::atan2(static_cast<float>(length(cross(w, u))), dot(w, u)) * rad;
    Vec3 tangent = cross(u, axis);
    unit(tangent);
    store(tangent_out, tangent);
    // A joint between two chords is an end for DLNLN but not for the arc, so it becomes an inside
    // point unless it lies within 1 of a true end.
    if ((k1 == 2 || k1 == 3) && distance(nearest, arc_start) > kChordEndInside &&
        distance(nearest, arc_end) > kChordEndInside)
        k1 = 4;
    touch = d < kLineTolerance;
}

// Projects p into the arc's plane, moves it out to the radius and falls back on the nearer end
// when that point is off the arc.
void PONANP(std::span<const float, 3> b, std::span<const float, 3> c, float bulge, std::span<const float, 3> ax,
            std::span<const float, 3> cen, float rad, std::span<const float, 3> p, float& dist, float& t,
            int32_t& code, std::span<float, 3> x, std::span<float, 3> tangent_out) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/PONANP");
    const Vec3 start = load(b);
    const Vec3 end = load(c);
    const Vec3 axis = load(ax);
    const Vec3 centre = load(cen);
    const Vec3 point = load(p);
    code = 4;
    Vec3 across = cross(axis, subtract(point, centre));
    Vec3 u{};
    if (unit(across)) {
        u = cross(across, axis);
    } else {
        // From the axis all points of the circle are equally far, so the start is chosen.
        u = subtract(start, centre);
        code = 3;
    }
    unit(u);
    Vec3 nearest = add(centre, scale(u, rad));
    // The sign tells on which side of the chord the point lies. For the arc from (-1, 0) over the
    // top to (1, 0) about +Z, (0, 1) gives 2 and is kept, while (0, -1) gives -2 and is replaced
    // by an end.
    if (dot(cross(subtract(start, nearest), subtract(end, nearest)), axis) < 0.0F) {
        code = 3;
        nearest = distance(start, nearest) < distance(end, nearest) ? start : end;
        u = subtract(nearest, centre);
        unit(u);
    }
    Vec3 w = subtract(start, centre);
    unit(w);
    t = std::atan2(static_cast<float>(length(cross(w, u))), dot(w, u)) * rad;
    // atan2 measures at most a half turn. On an arc of 300 degrees, a point 270 degrees along is
    // first measured as 90, then corrected to 360 - 90 = 270.
    if (std::abs(bulge) > 1.0F &&
        dot(cross(subtract(start, centre), subtract(end, centre)), cross(subtract(start, centre), u)) > 0.0F)
        t = rad * kArcFullTurn - t;
    Vec3 tangent = cross(u, axis);
    unit(tangent);
    store(tangent_out, tangent);
    store(x, nearest);
    dist = distance(point, nearest);
}

// h is measured from the Y axis: (1, 2, 0) gives h = 26.6, so i1 = 3, a1 = 26.6, i2 = 1, while (2,
// 1, 0) gives h = 63.4, so i1 = 1, a1 = 26.6, i2 = 3.
void UTQDIR(std::span<float, 3> v, float& a1, float& a2, int32_t& i1, int32_t& i2, int32_t& i3) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/UTQDIR");
    for (float& component : v) {
        if (std::abs(component) <= kDirectionTolerance) component = 0.0F;
    }
    a1 = a2 = 0.0F;
    i1 = i2 = i3 = 0;
    const float east = v[0];
    const float north = v[1];
    const float up = v[2];
    float h = 90.0F;
    if (std::abs(east) >= kDirectionTolerance && std::abs(north) >= kDirectionTolerance)
        h = std::atan2(std::abs(east), std::abs(north)) * mathlib::kDegreesPerRadian;
    float e = 90.0F;
    const float horizontal = std::sqrt(east * east + north * north);
    if (horizontal >= kDirectionTolerance) e = std::atan2(std::abs(up), horizontal) * mathlib::kDegreesPerRadian;
    const int32_t x_code = east > 0.0F ? 1 : 2;
    const int32_t y_code = north > 0.0F ? 3 : 4;

    if (east != 0.0F && north != 0.0F) {
        // An angle that QEQUAL takes as 45 goes to the X axis, so rounding does not choose the
        // first axis on a diagonal.
        if (h < 45.0F && !QEQUAL(h, 45.0F, kUnitPlainNumber)) {
            i1 = y_code;
            a1 = h;
            i2 = x_code;
        } else {
            i1 = x_code;
            a1 = 90.0F - h;
            i2 = y_code;
        }
    } else if (east != 0.0F) {
        i1 = x_code;
    } else if (north != 0.0F) {
        i1 = y_code;
    }
    if (up != 0.0F) {
        i3 = up > 0.0F ? 5 : 6;
        // A vertical direction is told by i3 alone: (0, 0, -1) gives i3 = 6 and a2 = 0.
        if (e != 90.0F) a2 = e;
    }
}

void MTPOSE(std::span<const float, 9> m, std::span<float, 9> out) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/MTPOSE");
    store(out, mathlib::transpose(load(m)));
}

void VSETLN(std::span<float, 3> out, std::span<float, 3> v, float l, int32_t& ierr) {
    VNORM(v, ierr);
    if (ierr == 0) VMULT(v, l);
    store(out, load(v));
}

void PTPOLR(std::span<float, 3> out, float ang, float r, float z) {
    const float angle = ang * kPolarDegree;
    store(out, {r * std::cos(angle), r * std::sin(angle), z});
}

void RZEROS(std::span<float> a, int32_t n) {
    // Must come before the cast, where a negative n would become huge and clear the whole span.
    if (n <= 0) return;
    const auto count = std::min(a.size(), static_cast<std::size_t>(n));
    std::fill_n(a.begin(), count, 0.0F);
}

}  // namespace krv
