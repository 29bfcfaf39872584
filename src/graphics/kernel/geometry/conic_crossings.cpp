// Where conic spans meet axis lines, each other and line segments, their
// extremes, and the point of a span nearest to a given one.
#include <algorithm>
#include <cmath>

#include "graphics/kernel/geometry/conic_spans.h"
#include "graphics/kernel/geometry/polynomial_roots.h"

namespace krv {
namespace {

// Works on spans of seven reals: start point at 0 and 1, middle point at 2 and 3, shape w at 4,
// end point at 5 and 6, with t running from 0 to 1. Axis crossings and extremes become quadratics
// filtered by inner_roots, while the nearest point comes from a quartic whose roots are polished
// by Newton steps. Two spans are crossed by iterating from parameters that GKCNPE estimates from a
// guessed point. Segment crossings and the span built from four points are solved directly.
// Results go back through reference arguments, and no state is kept between calls.
constexpr int kRefinementSteps = 100;
constexpr int kCrossingSteps = 10;
constexpr float kVanishing = 1e-35f;

float conic_dot(const KernelPoint& a, const KernelPoint& b) { return a[0] * b[0] + a[1] * b[1]; }
float conic_cross(const KernelPoint& a, const KernelPoint& b) { return a[0] * b[1] - a[1] * b[0]; }
KernelPoint conic_minus(const KernelPoint& a, const KernelPoint& b) { return {a[0] - b[0], a[1] - b[1]}; }

// The roots of a t^2 + b t + c strictly inside (0, 1), in the solver's order.
int32_t inner_roots(float a, float b, float c, std::array<float, 2>& parameters, int32_t& count) {
    std::array<float, 2> roots{};
    int32_t n = 0;
    GKPQUA({a, b, c}, roots, n);
    count = 0;
    for (int32_t i = 0; i < n; ++i) {
        const float t = roots[static_cast<std::size_t>(i)];
        // Roots at exactly 0 or 1 are dropped, so a caller that cares about the end points must
        // test them itself.
        if (t > 0.0f && t < 1.0f) parameters[static_cast<std::size_t>(count++)] = t;
    }
    return kernel_truth(count > 0);
}

// A root of the distance equation taken by Newton steps to its point; false
// when the steps leave the span.
bool refine_nearest(const ConicSpan& span, const KernelPoint& q, float& t, KernelPoint& point, float& distance) {
    for (int steps = 0;; ++steps) {
        KernelPoint derivative{};
        GKCNDV(span, t, point, derivative);
        const KernelPoint e = conic_minus(q, point);
        const float d2 = conic_dot(derivative, derivative);
        const float e2 = conic_dot(e, e);
        distance = std::sqrt(e2);
        // A nearly vanishing derivative gives no usable step, so the current point is accepted as
        // it stands, as it is after the last permitted step.
        if (d2 < 1e-8f || steps == kRefinementSteps) return std::isfinite(distance);
        const float step = conic_dot(derivative, e) / d2;
        if (!std::isfinite(step)) return false;
        // The last test compares the move with the distance: below about 1.6 percent of it, the
        // offset is almost perpendicular to the curve. Returning before t changes keeps t, point
        // and distance in agreement.
        if (std::fabs(step) >= 1.0f || std::fabs(step) < 1e-4f || step * step * d2 <= 0.00026f * e2) return true;
        t += step;
        // The negated form rejects NaN along with parameters outside the span.
        if (!(t > 0.0f && t < 1.0f)) return false;
    }
}

}  // namespace

int32_t GKCNAX(const ConicSpan& span, int32_t axis, float v, std::array<float, 2>& parameters, int32_t& count) {
    const std::size_t k = axis == 2 ? 1 : 0;
    const float w1 = span[4] + 1.0f;
    // The span's rational equation is multiplied through by its denominator. With start 0, middle
    // 1, end 4, w = 0 and v = 1 this gives 4t^2 - 1, whose only inner root is 1/2.
    const float a = 2.0f * w1 * (span[k] + span[5 + k]) - 4.0f * (span[4] * v + span[2 + k]);
    const float b = w1 * (span[5 + k] - span[k]) - a;
    const float c = w1 * (span[k] - v);
    return inner_roots(a, b, c, parameters, count);
}

int32_t GKCNEX(const ConicSpan& span, int32_t axis, std::array<float, 2>& parameters, int32_t& count) {
    const std::size_t k = axis == 2 ? 1 : 0;
    // The coefficients are those of the coordinate's derivative set to zero. Start 0, middle 1,
    // end 0 with w = 0 leaves -2t + 1, so the extreme is at t = 1/2.
    const float a = (span[k] - span[5 + k]) * span[4];
    const float b = (span[k] + span[5 + k] - 2.0f * span[2 + k]) - a;
    const float c = ((a - span[5 + k]) - 3.0f * span[k]) / 4.0f + span[2 + k];
    return inner_roots(a, b, c, parameters, count);
}

float GKCNNP(const ConicSpan& span, const KernelPoint& q, float& t, KernelPoint& point) {
    const float w = span[4];
    std::array<float, 6> x{};
    std::array<float, 6> y{};
    // For each coordinate, c[0] to c[2] hold the derivative's numerator and c[3] to c[5] the
    // offset from q, highest power first. Their denominators are dropped because they do not move
    // the roots.
    for (std::size_t i = 0; i < 2; ++i) {
        std::array<float, 6>& c = i == 0 ? x : y;
        const float d = span[5 + i] - span[i];
        const float e = span[i] - q[i];
        const float f = 2.0f * span[2 + i] - span[i] - span[5 + i];
        const float g = w * d - f;
        c[0] = -4.0f * w * d;
        c[1] = 4.0f * g;
        c[2] = 2.0f * f + (1.0f - w) * d;
        c[3] = 4.0f * w * e + 2.0f * g;
        c[4] = c[2] - 4.0f * w * e;
        c[5] = (w + 1.0f) * e;
    }
    // Product of the two quadratics summed over x and y, from t^4 down; it is zero where the
    // offset from q is perpendicular to the curve.
    const std::array<float, 5> quartic{
        x[0] * x[3] + y[0] * y[3],
        x[0] * x[4] + x[1] * x[3] + y[0] * y[4] + y[1] * y[3],
        x[0] * x[5] + x[1] * x[4] + x[2] * x[3] + y[0] * y[5] + y[1] * y[4] + y[2] * y[3],
        x[1] * x[5] + x[2] * x[4] + y[1] * y[5] + y[2] * y[4],
        x[2] * x[5] + y[2] * y[5],
    };
    const KernelPoint p0{span[0], span[1]};
    const KernelPoint p1{span[5], span[6]};
    const float d0 = std::sqrt(conic_dot(conic_minus(q, p0), conic_minus(q, p0)));
    const float d1 = std::sqrt(conic_dot(conic_minus(q, p1), conic_minus(q, p1)));
    // The end points are candidates from the outset, since the nearest point may be an end where
    // the perpendicular condition does not hold. An equal distance goes to the start.
    float best = d0 <= d1 ? d0 : d1;
    t = d0 <= d1 ? 0.0f : 1.0f;
    point = d0 <= d1 ? p0 : p1;
    std::array<float, 4> roots{};
    int32_t count = 0;
    GKPQRT(quartic, roots, count);
    for (int32_t i = 0; i < count; ++i) {
        float root = roots[static_cast<std::size_t>(i)];
        if (!(root > 0.0f && root < 1.0f)) continue;
        KernelPoint at{};
        float distance = 0.0f;
        if (refine_nearest(span, q, root, at, distance) && distance < best) {
            best = distance;
            t = root;
            point = at;
        }
    }
    return best;
}

void GKCNPE(const ConicSpan& span, const KernelPoint& point, float& t) {
    const KernelPoint h{(span[5] - span[0]) / 2.0f, (span[6] - span[1]) / 2.0f};
    const KernelPoint centre{(span[0] + span[5]) / 2.0f, (span[1] + span[6]) / 2.0f};
    const KernelPoint mm = conic_minus({span[2], span[3]}, centre);
    const KernelPoint qq = conic_minus(point, centre);
    const float l2 = conic_dot(h, h);
    float s = 0.0f;
    // A chord of no length leaves s at 0 and therefore t at 1/2.
    if (l2 >= kVanishing) {
        const float g = h[1] * mm[0] - h[0] * mm[1];
        s = conic_dot(h, qq) / l2;
        if (g >= kVanishing) {
            // f is the height over the chord relative to the middle point's. The middle point
            // itself has f = 1, which makes s = 0 and t = 1/2. When g is not positive, the plain
            // projection on the chord stands.
            const float f = (h[1] * qq[0] - h[0] * qq[1]) / g;
            const float bend = f * span[4] + 1.0f;
            if (bend != 0.0f) s = (conic_dot(h, qq) - conic_dot(h, mm) * f) / bend / l2;
        }
    }
    t = (s + 1.0f) / 2.0f;
}

int32_t GKCNXX(const ConicSpan& a, const ConicSpan& b, KernelPoint& point, float& ta, float& tb) {
    // The point passed in is the starting guess and is replaced only on success, while ta and tb
    // change even when the result is false.
    GKCNPE(a, point, ta);
    GKCNPE(b, point, tb);
    for (int step = 0; step < kCrossingSteps; ++step) {
        KernelPoint pa{};
        KernelPoint pb{};
        KernelPoint da{};
        KernelPoint db{};
        GKCNDV(a, ta, pa, da);
        GKCNDV(b, tb, pb, db);
        const float det = conic_cross(da, db);
        // Parallel tangents, or a NaN determinant, leave the two-by-two system without a usable
        // solution.
        if (!(std::fabs(det) >= kVanishing)) return kKernelFalse;
        const KernelPoint r = conic_minus(pb, pa);
        const float step_a = conic_cross(r, db) / det;
        const float step_b = conic_cross(r, da) / det;
        // Convergence is judged on the steps alone. The parameters are not held to 0 to 1, so the
        // caller must check whether the crossing lies on both spans.
        if (std::fabs(step_a) < 1e-6f && std::fabs(step_b) < 1e-6f) {
            point = {(pa[0] + pb[0]) / 2.0f, (pa[1] + pb[1]) / 2.0f};
            return kKernelTrue;
        }
        ta += step_a;
        tb += step_b;
    }
    return kKernelFalse;
}

int32_t GKSGSG(const KernelSegment& a, const KernelSegment& b, KernelPoint& point, float& ta, float& tb) {
    const KernelPoint a1{a[0], a[1]};
    const KernelPoint a2{a[2], a[3]};
    const KernelPoint b1{b[0], b[1]};
    const KernelPoint b2{b[2], b[3]};
    const KernelPoint along_b = conic_minus(b2, b1);
    const float da = conic_cross(along_b, conic_minus(a1, b1));
    const float db = conic_cross(along_b, conic_minus(a2, b1));
    // Equal areas (collinear segments among them) have no single crossing.
    if (std::fabs(da - db) <= kVanishing * std::fabs(da)) return kKernelFalse;
    // The signed areas of a's ends against b give the ratio. For (0,0)-(2,2) and (0,2)-(2,0) they
    // are -4 and 4, so ta = 1/2. Values outside 0 to 1 mean the lines cross beyond the segment.
    ta = da / (da - db);
    const KernelPoint on_a{a1[0] + ta * (a2[0] - a1[0]), a1[1] + ta * (a2[1] - a1[1])};
    const KernelPoint along_a = conic_minus(a2, a1);
    const float ea = conic_cross(along_a, conic_minus(b1, a1));
    const float eb = conic_cross(along_a, conic_minus(b2, a1));
    tb = ea != eb ? ea / (ea - eb) : 0.0f;
    const KernelPoint on_b{b1[0] + tb * (b2[0] - b1[0]), b1[1] + tb * (b2[1] - b1[1])};
    point = {(on_a[0] + on_b[0]) / 2.0f, (on_a[1] + on_b[1]) / 2.0f};
    return kKernelTrue;
}

int32_t GKCNTG(const std::array<KernelPoint, 4>& points, ConicSpan& out) {
    const KernelPoint& a = points[0];
    const KernelPoint& d = points[3];
    const KernelPoint centre{(a[0] + d[0]) / 2.0f, (a[1] + d[1]) / 2.0f};
    // The straight chord is stored first, so a false result still leaves a well-formed span in
    // out.
    out = {a[0], a[1], centre[0], centre[1], 0.0f, d[0], d[1]};
    const KernelPoint chord = conic_minus(d, a);
    const KernelPoint ta = conic_minus(points[1], a);
    const KernelPoint td = conic_minus(points[2], d);
    if (std::sqrt(conic_dot(chord, chord)) < 2e-35f) return kKernelFalse;
    const float side_a = conic_cross(chord, ta);
    const float side_d = conic_cross(chord, td);
    // Both inner points must lie strictly on the same side of the chord; an S-shaped curve cannot
    // be a single conic.
    if (side_a == 0.0f || side_d == 0.0f || (side_a > 0.0f) != (side_d > 0.0f)) return kKernelFalse;
    // The middle point lies on the median from the chord's middle towards
    // the tangents' meeting point T (along the tangents when they are
    // parallel), where it meets the line BC; w = 1 - 2 lambda for
    // M = centre + lambda (T - centre).
    KernelPoint towards = ta;
    bool meet = false;
    const float across = conic_cross(ta, td);
    if (std::fabs(across) >= kVanishing) {
        const float s = conic_cross(conic_minus(d, a), td) / across;
        const KernelPoint apex{a[0] + s * ta[0], a[1] + s * ta[1]};
        towards = conic_minus(apex, centre);
        meet = true;
    }
    const KernelPoint bc = conic_minus(points[2], points[1]);
    const float turn = conic_cross(towards, bc);
    if (std::fabs(turn) < kVanishing) return kKernelFalse;
    // For (0,0), (1,1), (3,1), (4,0) the tangents meet at (2,2). Lambda is 1/2, the middle point
    // (2,1), and w = 0.
    const float lambda = conic_cross(conic_minus(points[1], centre), bc) / turn;
    const KernelPoint m{centre[0] + lambda * towards[0], centre[1] + lambda * towards[1]};
    const float w = meet ? 1.0f - 2.0f * lambda : 1.0f;
    // A positive lambda keeps the middle on the tangents' side of the chord, and w above -1 keeps
    // it short of their meeting point.
    if (!(lambda > 0.0f) || !(w > -1.0f) || !std::isfinite(m[0]) || !std::isfinite(m[1])) return kKernelFalse;
    if (!meet) {
        // Parallel tangents: a half conic whose middle is where the median meets BC.
        out = {a[0], a[1], m[0], m[1], 1.0f, d[0], d[1]};
        return kKernelTrue;
    }
    out = {a[0], a[1], m[0], m[1], w, d[0], d[1]};
    return kKernelTrue;
}

}  // namespace krv
