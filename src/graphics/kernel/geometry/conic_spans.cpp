// Conic spans evaluated, split and bounded.
#include "graphics/kernel/geometry/conic_spans.h"

#include <algorithm>
#include <cmath>

namespace krv {
namespace {

// Evaluates conic spans, cuts them into parts that are again spans, and tests them against a point
// and against a circle's shape. The cutting routines take their new points from GKCNEV and join
// them with a new shape value. They copy the input span first, so an output may be that same span.
// The distance test works on the quadrilateral from GKCNHL, not on the curve.
KernelPoint span_start(const ConicSpan& s) { return {s[0], s[1]}; }
KernelPoint span_middle(const ConicSpan& s) { return {s[2], s[3]}; }
KernelPoint span_end(const ConicSpan& s) { return {s[5], s[6]}; }

float span_cross(const KernelPoint& a, const KernelPoint& b) { return a[0] * b[1] - a[1] * b[0]; }

ConicSpan joined_span(const KernelPoint& p0, const KernelPoint& m, float w, const KernelPoint& p1) {
    return {p0[0], p0[1], m[0], m[1], w, p1[0], p1[1]};
}

}  // namespace

// Neighbouring spans share a point, so two spans take 12 reals and start at 0 and 5. Nothing is
// checked here: at + 7 must not pass the end of the data.
ConicSpan span_at(std::span<const float> data, std::size_t at) {
    ConicSpan s{};
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(at), 7, s.begin());
    return s;
}

void GKCNEV(const ConicSpan& span, float t, KernelPoint& point) {
    // The ends come back exactly; the middle is exact by the form itself.
    if (t == 0.0f) {
        point = span_start(span);
        return;
    }
    if (t == 1.0f) {
        point = span_end(span);
        return;
    }
    const float u = 1.0f - t;
    const float w1 = span[4] + 1.0f;
    // With s = u - t, den equals 1 + w s^2. For P0 (1, 0), M (0, 1), P1 (-1, 0), w = 1 and t =
    // 0.25, k is 1 and den 1.25, giving (0.8, 0.6).
    const float k = w1 * (u - t);
    const float tu4 = 4.0f * t * u;
    const float den = k * (u - t) + tu4;
    KernelPoint out{};
    for (std::size_t i = 0; i < 2; ++i) {
        const float num = tu4 * span[2 + i] + k * (u * span[i] - t * span[5 + i]);
        out[i] = den != 0.0f ? num / den : span[2 + i];
    }
    point = out;
}

void GKCNDV(const ConicSpan& span, float t, KernelPoint& point, KernelPoint& derivative) {
    const float w = span[4];
    const float s = 1.0f - 2.0f * t;
    const float d = 1.0f + w * s * s;
    // Derivatives are by t, and s = 1 - 2t brings a factor of -2 into both dd and nd.
    const float dd = -4.0f * w * s;
    const float f = (w + 1.0f) / 2.0f;
    KernelPoint p{};
    KernelPoint v{};
    for (std::size_t i = 0; i < 2; ++i) {
        const float c1 = f * (span[i] - span[5 + i]);
        const float c2 = f * (span[i] + span[5 + i]) - span[2 + i];
        const float n = span[2 + i] + c1 * s + c2 * s * s;
        const float nd = -2.0f * c1 - 4.0f * c2 * s;
        p[i] = d != 0.0f ? n / d : span[2 + i];
        v[i] = d != 0.0f ? (d * nd - dd * n) / (d * d) : 0.0f;
    }
    point = p;
    derivative = v;
}

void GKCNHV(const ConicSpan& span, ConicSpan& first, ConicSpan& second) {
    const ConicSpan s = span;
    // By symmetry both halves get the same shape value. A semicircle, w = 1, has r = 1.414, so t1
    // = 0.293 and the quarter arcs get w = 0.172.
    const float r = std::sqrt(std::max(s[4] + 1.0f, 0.0f));
    const float t1 = r / 2.0f / (r + 1.0f);
    const float w = (r - 1.0f) / (r + 1.0f);
    KernelPoint a{};
    KernelPoint b{};
    GKCNEV(s, t1, a);
    GKCNEV(s, 1.0f - t1, b);
    first = joined_span(span_start(s), a, w, span_middle(s));
    second = joined_span(span_middle(s), b, w, span_end(s));
}

namespace {

// The parameter of the middle point of the part from t1 to t2, and the
// ratio that scales the part's shape value.
struct PartMiddle {
    float t;
    float ratio;
};

PartMiddle part_middle(float w, float t1, float t2) {
    const float s1 = 2.0f * t1 - 1.0f;
    const float s2 = 2.0f * t2 - 1.0f;
    // For w above 0, sqrt(w) s is the tangent of an angle and sqrt(w) q that of its half; the
    // result adds and subtracts these halves. Leaving sqrt(w) out lets the same lines serve w = 0
    // and below.
    const float q1 = s1 / (std::sqrt(std::max(1.0f + w * s1 * s1, 0.0f)) + 1.0f);
    const float q2 = s2 / (std::sqrt(std::max(1.0f + w * s2 * s2, 0.0f)) + 1.0f);
    const float k = q1 * w * q2;
    return {((q1 + q2) / (1.0f - k)) / 2.0f + 0.5f, (q2 - q1) / (1.0f + k)};
}

}  // namespace

float conic_part_middle(const ConicSpan& span, float t1, float t2) { return part_middle(span[4], t1, t2).t; }

void GKCNSB(const ConicSpan& span, float t1, float t2, ConicSpan& out) {
    const ConicSpan s = span;
    const float w = s[4];
    // The ratio is squared below, so t1 above t2 gives the same part run backwards. From 0 to 1
    // the ratio is 1 and w is kept.
    const auto [tm, ratio] = part_middle(w, t1, t2);
    KernelPoint a{};
    KernelPoint m{};
    KernelPoint b{};
    GKCNEV(s, t1, a);
    GKCNEV(s, tm, m);
    GKCNEV(s, t2, b);
    out = joined_span(a, m, ratio * ratio * w, b);
}

void GKCNHL(const ConicSpan& span, std::array<KernelPoint, 4>& corners) {
    const float f = (span[4] + 1.0f) / 2.0f;
    const float dx = span[5] - span[0];
    const float dy = span[6] - span[1];
    corners = {span_start(span), KernelPoint{span[2] - f * dx, span[3] - f * dy},
               KernelPoint{span[2] + f * dx, span[3] + f * dy}, span_end(span)};
}

// False means that neither the sides nor the box could rule the span out; it may still be farther
// than r.
int32_t GKCNFR(const ConicSpan& span, const KernelPoint& q, float r) {
    std::array<KernelPoint, 4> c{};
    GKCNHL(span, c);
    const KernelPoint p0 = span_start(span);
    const KernelPoint p1 = span_end(span);
    const KernelPoint m = span_middle(span);
    const float turn = span_cross({p1[0] - p0[0], p1[1] - p0[1]}, {p0[0] - m[0], p0[1] - m[1]});
    // A straight span has no inside to stand on; only its box tells.
    if (turn != 0.0f) {
        // The sign makes the inner side positive whichever way the span bulges.
        const float orientation = turn > 0.0f ? 1.0f : -1.0f;
        for (std::size_t i = 0; i < 4; ++i) {
            const KernelPoint& from = c[i];
            const KernelPoint& to = c[(i + 1) % 4];
            const KernelPoint edge{to[0] - from[0], to[1] - from[1]};
            const float length2 = edge[0] * edge[0] + edge[1] * edge[1];
            // A side this short has no dependable direction; at w = -1 the two middle corners
            // coincide.
            if (length2 < r * r * 1e-12f || length2 == 0.0f) continue;
            const float side = orientation * span_cross(edge, {q[0] - from[0], q[1] - from[1]});
            // The cross product is distance times side length, so r is scaled by that length.
            if (side < -r * std::sqrt(length2)) return kKernelTrue;
        }
    }
    float x0 = c[0][0];
    float x1 = c[0][0];
    float y0 = c[0][1];
    float y1 = c[0][1];
    for (const KernelPoint& p : c) {
        x0 = std::min(x0, p[0]);
        x1 = std::max(x1, p[0]);
        y0 = std::min(y0, p[1]);
        y1 = std::max(y1, p[1]);
    }
    const bool inside = q[0] >= x0 - r && q[0] <= x1 + r && q[1] >= y0 - r && q[1] <= y1 + r;
    return kernel_truth(!inside);
}

int32_t GKCNCI(const ConicSpan& span, float tolerance) {
    const KernelPoint h{(span[5] - span[0]) / 2.0f, (span[6] - span[1]) / 2.0f};
    const float l2 = h[0] * h[0] + h[1] * h[1];
    const float l = std::sqrt(l2);
    const KernelPoint m{span[2] - (span[0] + span[5]) / 2.0f, span[3] - (span[1] + span[6]) / 2.0f};
    // The negated comparison also turns away a NaN.
    if (!(l > tolerance)) return kKernelFalse;
    if (!(std::fabs(m[0] * h[0] + m[1] * h[1]) < l * tolerance)) return kKernelFalse;
    // Both roots are lengths, equal when w = (|m| / l)^2, so their difference compares directly
    // with the tolerance. Half-chord 1, sagitta 1 and w = 1 give 1.732 twice; w = 0 gives 1.414
    // against 1.732.
    const float arc = std::sqrt(std::max((span[4] + 2.0f) * l2, 0.0f));
    const float circle = std::sqrt(2.0f * l2 + m[0] * m[0] + m[1] * m[1]);
    return kernel_truth(std::fabs(arc - circle) < tolerance);
}

}  // namespace krv
