/*
 * Computes with points, segments and corner arcs in the plane, and reverses stored point lists.
 * CORNER ties most of it together: for a rounding it offsets both legs with OFFS, intersects them
 * with RINTSS to get the centre, drops perpendiculars with RCLOSP to get the arc ends, and takes
 * the bulge from RBPPC. For a cut it steps back along the legs and needs only RBPPC. PTLREV stands
 * apart and works through the memory-area calls instead of spans.
 */
#include "geometry/values/mathlib_planar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {

namespace {

using Vec2 = std::array<float, 2>;
using Segment = std::array<float, 4>;

constexpr double kLeastSquares2 = 1e-10;
constexpr float kLeastDistance = 1e-7F;
constexpr float kLeastTurnTerm = 0.0003F;

Vec2 load2(std::span<const float, 2> v) { return {v[0], v[1]}; }
void store2(std::span<float, 2> out, const Vec2& v) {
    out[0] = v[0];
    out[1] = v[1];
}
Vec2 minus(const Vec2& a, const Vec2& b) { return {a[0] - b[0], a[1] - b[1]}; }
float dot2(const Vec2& a, const Vec2& b) { return a[0] * b[0] + a[1] * b[1]; }
float cross2(const Vec2& a, const Vec2& b) { return a[0] * b[1] - a[1] * b[0]; }

Vec2 start_of(std::span<const float, 4> s) { return {s[0], s[1]}; }
Vec2 end_of(std::span<const float, 4> s) { return {s[2], s[3]}; }

// The arc form: start, bulge, end.
void store_arc(std::span<float, 5> arc, const Vec2& start, float bulge, const Vec2& end) {
    arc[0] = start[0];
    arc[1] = start[1];
    arc[2] = bulge;
    arc[3] = end[0];
    arc[4] = end[1];
}

}  // namespace

void V2SUB(std::span<float, 2> c, std::span<const float, 2> a, std::span<const float, 2> b) {
    store2(c, minus(load2(a), load2(b)));
}

float VDOT2(std::span<const float, 2> a, std::span<const float, 2> b) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/VDOT2");
    return dot2(load2(a), load2(b));
}

float VCROS2(std::span<const float, 2> a, std::span<const float, 2> b) { return cross2(load2(a), load2(b)); }

void VNORM2(std::span<float, 2> v, bool& ok) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/VNORM2");
    const double x = v[0];
    const double y = v[1];
    // Squared in double, so components whose squares would overflow a float still normalise.
    // Callers that ignore ok still receive a usable unit vector.
    const double squares = x * x + y * y;
    if (squares < kLeastSquares2) {
        v[0] = 1.0F;
        v[1] = 0.0F;
        ok = false;
        return;
    }
    const double size = std::sqrt(squares);
    v[0] = static_cast<float>(x / size);
    v[1] = static_cast<float>(y / size);
    ok = true;
}

float PPDIST(std::span<const float, 2> a, std::span<const float, 2> b) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/PPDIST");
    const float dx = std::abs(a[0] - b[0]);
    const float dy = std::abs(a[1] - b[1]);
    // Differences up to 1e-7 count as zero. These two exits also keep the division below from
    // meeting a zero divisor.
    if (dx <= kLeastDistance) return dy > kLeastDistance ? dy : 0.0F;
    if (dy <= kLeastDistance) return dx;
    const float high = std::max(dx, dy);
    const float low = std::min(dx, dy);
    // Only the ratio, at most 1, is squared. Differences 3 and 4 give 0.75, then 4 * sqrt(1.5625)
    // = 5.
    const float ratio = low / high;
    return high * std::sqrt(1.0F + ratio * ratio);
}

void ROTMAT(float angle, std::span<float, 4> m) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/ROTMAT");
    // The angle is in radians, unlike that of SINCOS, and nothing is snapped to exact values at
    // quarter turns.
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    m[0] = c;
    m[1] = s;
    m[2] = -s;
    m[3] = c;
}

void OFFS(std::span<const float, 4> s, float dist, std::span<float, 4> out) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/OFFS");
    // The copy lets out share storage with s: the coordinates are all read before the first is
    // written.
    const Segment in{s[0], s[1], s[2], s[3]};
    const float dx = in[2] - in[0];
    const float dy = in[3] - in[1];
    const auto size = static_cast<float>(std::sqrt(double{dx} * dx + double{dy} * dy));
    if (!(size > kLeastDistance)) {
        std::copy(in.begin(), in.end(), out.begin());
        return;
    }
    // (-dy, dx) is the direction turned a quarter anticlockwise, hence the left side. The segment
    // (0,0)-(10,0) with dist 2 moves by (0,2).
    const float ox = -dy * dist / size;
    const float oy = dx * dist / size;
    out[0] = in[0] + ox;
    out[1] = in[1] + oy;
    out[2] = in[2] + ox;
    out[3] = in[3] + oy;
}

void RINTSS(std::span<const float, 4> s1, std::span<const float, 4> s2, std::span<float, 2> p) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/RINTSS");
    const float a = s2[0];
    const float b = s2[1];
    const float c = s2[2];
    const float e = s2[3];
    const Vec2 start = start_of(s1);
    const Vec2 end = end_of(s1);
    // Which side of the line of s2 each end of s1 lies on.
    const float fs = (e - b) * (start[0] - a) - (c - a) * (start[1] - b);
    const float fe = (e - b) * (end[0] - a) - (c - a) * (end[1] - b);
    if (std::max(std::abs(fs), std::abs(fe)) >= kLeastDistance) {
        // fs and fe scale with the distances of the ends of s1 from the line of s2. Equal values
        // mean that s1 runs parallel to it.
        const float gap = fs - fe;
        if (!(std::abs(gap) >= kLeastDistance)) return;  // parallel lines
        // The weights sum to 1 and may leave the range 0 to 1, since lines are intersected, not
        // segments. For (0,2)-(10,2) and (8,0)-(8,10), fs = -80 and fe = 20 give weights 0.2 and
        // 0.8 and the point (8,2).
        const float ws = -fe / gap;
        const float we = fs / gap;
        store2(p, {ws * start[0] + we * end[0], ws * start[1] + we * end[1]});
        return;
    }
    // s1 lies on the line of s2.
    const Vec2 middle{(a + c) * 0.5F, (b + e) * 0.5F};
    // A tie goes to the end of s1.
    store2(p, PPDIST(start, middle) < PPDIST(end, middle) ? start : end);
}

void RCLOSP(std::span<const float, 4> s, std::span<const float, 2> q, std::span<float, 2> p) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/RCLOSP");
    const Vec2 start = start_of(s);
    const Vec2 d = minus(end_of(s), start);
    const float squares = dot2(d, d);
    // A zero-length segment has no line: its start is the nearest point.
    if (squares == 0.0F) {
        store2(p, start);
        return;
    }
    // t is not clamped, so the foot may lie beyond either end. For (0,0)-(10,0) and q (8,2), t =
    // 80/100 and the foot is (8,0).
    const float t = dot2(minus(load2(q), start), d) / squares;
    store2(p, {start[0] + t * d[0], start[1] + t * d[1]});
}

float RBPPC(std::span<const float, 2> a, std::span<const float, 2> b, std::span<const float, 2> c) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/RBPPC");
    const Vec2 origin = load2(a);
    const Vec2 u = minus(load2(b), origin);
    const Vec2 v = minus(load2(c), origin);
    const float cr = cross2(u, v);
    const float dt = dot2(u, v);
    // h equals |u||v|, so cr / h and dt / h are the sine and cosine of theta. The result is cos /
    // (1 + sin), or equally (1 - sin) / cos.
    const float h = std::sqrt(dt * dt + cr * cr);
    // Of the two equal forms, the one whose denominator stays away from 0.
    if (cr >= 0.0F) return cr + h <= kLeastTurnTerm ? 0.0F : dt / (cr + h);
    // Here theta is negative. Near -90 degrees dt vanishes and the tangent grows without bound, so
    // 0 is returned. The limit applies to a product of lengths, not to an angle, so very short
    // vectors give 0 too.
    return std::abs(dt) <= kLeastTurnTerm ? 0.0F : (h - cr) / dt;
}

void CORNER(std::span<const float, 6> l, float dist, std::span<float, 5> arc, std::span<float, 2> p) {
    const RoutineTrace<kLibrariesFlag> trace("mathlib/CORNER");
    const Vec2 p0{l[0], l[1]};
    const Vec2 p1{l[2], l[3]};
    const Vec2 p2{l[4], l[5]};
    auto point_arc = [&] {
        // Both outputs are filled here, so they are set even when there is nothing to round.
        store_arc(arc, p1, 0.0F, p1);
        store2(p, p1);
    };
    if (std::abs(dist) < kLeastDistance) return point_arc();

    if (dist > 0.0F) {
        // The cross product is positive for a left turn. It is also 0 when a leg has no length or
        // doubles back, so OFFS is not reached with a null leg.
        const float turn = cross2(minus(p1, p0), minus(p2, p1));
        if (std::abs(turn) < kLeastDistance) return point_arc();
        // OFFS moves left for a positive distance, so a right turn needs a negative one to reach
        // the inside.
        const float d = turn < 0.0F ? -std::abs(dist) : std::abs(dist);
        const Segment in{p0[0], p0[1], p1[0], p1[1]};
        const Segment out{p1[0], p1[1], p2[0], p2[1]};
        Segment in_offset{};
        Segment out_offset{};
        OFFS(in, d, in_offset);
        OFFS(out, d, out_offset);
        // The centre of the rounding; the corner itself should the offset
        // lines come out parallel in single precision.
        Vec2 centre = p1;
        RINTSS(in_offset, out_offset, centre);
        Vec2 start{};
        Vec2 end{};
        RCLOSP(in, centre, start);
        RCLOSP(out, centre, end);
        float bulge = RBPPC(start, end, centre);
        // A bulge of 1 is a half circle, which a rounding never exceeds; -1 / bulge is the rest of
        // the circle, run the other way. P0 (0,0), P1 (10,0), P2 (10,10) and dist 2 give centre
        // (8,2), ends (8,0) and (10,2), and bulge 0.414. With P2 (10,-10), RBPPC gives 2.414,
        // which becomes -0.414.
        if (std::abs(bulge) > 1.0F) bulge = -1.0F / bulge;
        store_arc(arc, start, bulge, end);
        store2(p, centre);
        return;
    }

    // A corner cut back from the vertex.
    const Vec2 u = minus(p0, p1);
    const Vec2 v = minus(p2, p1);
    const float uu = dot2(u, u);
    const float vv = dot2(v, v);
    if (!(uu >= kLeastDistance && vv >= kLeastDistance)) return point_arc();
    const float cut = std::abs(dist);
    // Scales each leg to length cut. The cut is not limited by the leg, so an end may pass P0 or
    // P2.
    const float su = cut / std::sqrt(uu);
    const float sv = cut / std::sqrt(vv);
    const Vec2 start{p1[0] + su * u[0], p1[1] + su * u[1]};
    const Vec2 end{p1[0] + sv * v[0], p1[1] + sv * v[1]};
    float bulge = RBPPC(start, end, p1);
    // The arc about P1 must run clockwise, so a positive bulge is swapped for its complement. The
    // left turn above with dist -2 has ends (8,0) and (10,2); 2.414 becomes -0.414.
    if (bulge > 0.0F) bulge = -1.0F / bulge;
    store_arc(arc, start, bulge, end);
    store2(p, p1);
}

void PTLREV(int32_t h) {
    const int32_t n = HQLNIR(h);
    std::array<float, 3> low{};
    std::array<float, 3> high{};
    // n / 6 is half the number of points, and a middle point stays put. Indices count from 1: n =
    // 12 swaps 1 with 10 and 4 with 7. n must be a multiple of 3, or back would miss the start of
    // a point.
    for (int32_t k = 0; k < n / 6; ++k) {
        const int32_t front = 3 * k + 1;
        const int32_t back = n - 3 * k - 2;
        // Both points are read before either is written, as each overwrites the other's place.
        HGETRA(h, front, low, 3);
        HGETRA(h, back, high, 3);
        HPUTRA(h, front, high, 3);
        HPUTRA(h, back, low, 3);
    }
}

}  // namespace krv
