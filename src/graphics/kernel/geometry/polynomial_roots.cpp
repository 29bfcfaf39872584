// GKPQUA, GKPCUB, GKPQRT: real roots by normalisation (reversed when the
// constant coefficient is the larger end), Newton steps from a bracketing
// start for the cubic, and Ferrari's resolvent for the quartic.
#include "graphics/kernel/geometry/polynomial_roots.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace krv {
namespace {

constexpr float kTiny = 1e-18f;
constexpr float kHuge = 1e20f;
constexpr float kSearchLimit = 6.25e16f;
constexpr float kStepGrowth = 16.0f;
constexpr float kRelativeStep = 3e-7f;
constexpr int kNewtonSteps = 100;

template <std::size_t N>
bool all_finite(const std::array<float, N>& c) {
    return std::all_of(c.begin(), c.end(), [](float v) { return std::isfinite(v); });
}

// Both end coefficients vanish beside the middle ones.
template <std::size_t N>
bool degenerate_at_both_ends(const std::array<float, N>& c) {
    const float e = std::max(std::fabs(c.front()), std::fabs(c.back()));
    float m = 0.0f;
    for (std::size_t i = 1; i + 1 < N; ++i) m = std::max(m, std::fabs(c[i]));
    return m < 1.0f ? e < kTiny : e <= m * kTiny;
}

// The roots y of the reversed polynomial turned back into x = 1 / y; the
// quartic also drops a y of exactly the limit.
int32_t invert_roots(std::span<float> roots, int32_t count, bool drop_at_limit) {
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i) {
        const float y = roots[static_cast<std::size_t>(i)];
        const float size = std::fabs(y);
        if (size < kTiny || (drop_at_limit && size == kTiny)) continue;
        roots[static_cast<std::size_t>(kept++)] = 1.0f / y;
    }
    return kept;
}

// x^2 + v x + u, normalised.
int32_t monic_quadratic(float v, float u, std::span<float> roots) {
    const float q = std::sqrt(std::fabs(u));
    const float epsilon = std::sqrt(kTiny);
    if (std::fabs(v) <= 2.0f * q * epsilon) {
        if (u > 0.0f) return 0;
        roots[0] = -q;
        roots[1] = q;
        return 2;
    }
    if (std::fabs(v) >= 2.0f * q / epsilon) {
        roots[0] = -v;
        roots[1] = 0.0f;
        return 2;
    }
    const float d = 4.0f * u / (v * v);
    if (d > 1.0f) return 0;
    const float r = std::sqrt(1.0f - d);
    roots[0] = -(1.0f + r) * v / 2.0f;
    roots[1] = (r - 1.0f) * v / 2.0f;
    return 2;
}

// One root of the monic cubic x^3 + a x^2 + b x + c: from the inflection
// point, out to a point of the other sign, then Newton steps back, which
// beyond the inflection point never overshoot. False when the search runs away.
bool cubic_root(float a, float b, float c, float& root) {
    auto f = [&](float x) { return ((x + a) * x + b) * x + c; };
    const float x0 = -a / 3.0f;
    const float f0 = f(x0);
    if (f0 == 0.0f) {
        root = x0;
        return true;
    }
    const float sign = f0 < 0.0f ? 1.0f : -1.0f;
    float x = f0 < 0.0f ? std::max(x0, 1.0f) : std::min(x0, -1.0f);
    while (sign * f(x) <= 0.0f) {
        x *= kStepGrowth;
        if (!(std::fabs(x) <= kSearchLimit)) return false;
    }
    for (int step_count = 0; step_count < kNewtonSteps; ++step_count) {
        const float slope = (2.0f * a + 3.0f * x) * x + b;
        if (slope == 0.0f) break;
        const float step = f(x) / slope;
        // Steps run from the far side towards the root; one that turns back
        // has met the rounding of the value.
        if (!std::isfinite(step) || std::fabs(step) <= kTiny || sign * step < 0.0f) break;
        x -= step;
        if (std::fabs(step) <= kRelativeStep * std::fabs(x)) break;
    }
    root = x;
    return true;
}

// The root of the resolvent that factors the quartic: of those that make
// both squares p^2 = y^2 / 4 - d and q^2 = a^2 / 4 - b + y non-negative, the
// largest in magnitude (a root of the largest magnitude alone may make them
// negative: x^4 + 1 has the resolvent roots 2 and -2). Rounding may leave
// none: then the largest root, which makes q^2 non-negative exactly.
float resolvent_choice(std::span<const float> roots, float a, float b, float d) {
    float chosen = 0.0f;
    bool any = false;
    for (const float y : roots) {
        if (y * y / 4.0f - d < 0.0f || a * a / 4.0f - b + y < 0.0f) continue;
        if (!any || std::fabs(y) > std::fabs(chosen)) chosen = y;
        any = true;
    }
    return any ? chosen : *std::max_element(roots.begin(), roots.end());
}

// Newton steps on the given quartic, in double precision: the factors of
// Ferrari's method leave a root of a close cluster a few units of single
// precision short. A step is kept only when the value shrinks.
void polish_quartic_root(const std::array<float, 5>& c, float& root) {
    auto f = [&](double v) { return (((c[0] * v + c[1]) * v + c[2]) * v + c[3]) * v + c[4]; };
    double x = root;
    for (int step = 0; step < 4; ++step) {
        const double slope = ((4.0 * c[0] * x + 3.0 * c[1]) * x + 2.0 * c[2]) * x + c[3];
        if (slope == 0.0) break;
        const double next = x - f(x) / slope;
        if (!std::isfinite(next) || !(std::fabs(f(next)) < std::fabs(f(x)))) break;
        x = next;
    }
    root = static_cast<float>(x);
}

}  // namespace

void GKPQUA(const std::array<float, 3>& c, std::array<float, 2>& roots, int32_t& count) {
    count = 0;
    if (!all_finite(c)) return;
    const float a0 = std::fabs(c[0]);
    const float a2 = std::fabs(c[2]);
    if (a0 < kTiny && a2 < kTiny) {
        if (std::fabs(c[1]) > kHuge * std::max(a0, a2)) {
            roots[0] = 0.0f;
            count = 1;
        }
        return;
    }
    const bool reversed = a0 < a2;
    const float lead = reversed ? c[2] : c[0];
    const float last = reversed ? c[0] : c[2];
    count = monic_quadratic(c[1] / lead, last / lead, roots);
    if (reversed) count = invert_roots(roots, count, false);
}

void GKPCUB(const std::array<float, 4>& c, std::array<float, 3>& roots, int32_t& count) {
    count = 0;
    if (!all_finite(c)) return;
    if (degenerate_at_both_ends(c)) {
        std::array<float, 2> two{};
        GKPQUA({c[1], c[2], c[3]}, two, count);
        std::copy_n(two.begin(), count, roots.begin());
        return;
    }
    const bool reversed = std::fabs(c[0]) < std::fabs(c[3]);
    const std::array<float, 4> p = reversed ? std::array<float, 4>{c[3], c[2], c[1], c[0]} : c;
    const float a = p[1] / p[0];
    const float b = p[2] / p[0];
    const float cc = p[3] / p[0];
    float x1 = 0.0f;
    if (!cubic_root(a, b, cc, x1)) return;
    roots[0] = x1;
    std::array<float, 2> rest{};
    int32_t more = 0;
    GKPQUA({1.0f, x1 + a, (x1 + a) * x1 + b}, rest, more);
    std::copy_n(rest.begin(), more, roots.begin() + 1);
    count = 1 + more;
    if (reversed) count = invert_roots(roots, count, false);
}

void GKPQRT(const std::array<float, 5>& c, std::array<float, 4>& roots, int32_t& count) {
    count = 0;
    if (!all_finite(c)) return;
    if (degenerate_at_both_ends(c)) {
        std::array<float, 3> three{};
        GKPCUB({c[1], c[2], c[3], c[4]}, three, count);
        std::copy_n(three.begin(), count, roots.begin());
        return;
    }
    const bool reversed = std::fabs(c[0]) < std::fabs(c[4]);
    const std::array<float, 5> p = reversed ? std::array<float, 5>{c[4], c[3], c[2], c[1], c[0]} : c;
    const float a = p[1] / p[0];
    const float b = p[2] / p[0];
    const float cc = p[3] / p[0];
    const float d = p[4] / p[0];
    std::array<float, 3> resolvent{};
    int32_t found = 0;
    GKPCUB({1.0f, -b, a * cc - 4.0f * d, 4.0f * b * d - cc * cc - a * a * d}, resolvent, found);
    if (found == 0) return;
    const float y = resolvent_choice(std::span<const float>(resolvent.data(), static_cast<std::size_t>(found)), a, b, d);
    const float pp = std::sqrt(std::max(0.0f, y * y / 4.0f - d));
    float q = std::sqrt(std::max(0.0f, a * a / 4.0f - b + y));
    if (y * a / 2.0f < cc) q = -q;
    std::array<float, 2> two{};
    int32_t n = 0;
    GKPQUA({1.0f, a / 2.0f + q, y / 2.0f + pp}, two, n);
    std::copy_n(two.begin(), n, roots.begin());
    count = n;
    GKPQUA({1.0f, a / 2.0f - q, y / 2.0f - pp}, two, n);
    std::copy_n(two.begin(), n, roots.begin() + count);
    count += n;
    if (reversed) count = invert_roots(roots, count, true);
    for (int32_t i = 0; i < count; ++i) polish_quartic_root(c, roots[static_cast<std::size_t>(i)]);
}

}  // namespace krv
