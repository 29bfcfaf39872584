// Products, inverses and tests of transforms, and the mapping of points,
// vectors and conic data.
#include <algorithm>
#include <cmath>

#include "graphics/kernel/geometry/kernel_geometry.h"

namespace krv {

// Affine maps are held as six floats, where x' = t0 x + t2 y + t4 and y' = t1 x + t3 y + t5. The
// product maps by b first and then by a. Results are built in a local, or the transform is copied
// before writing, so an output may be the same object as an input. The inverse and the singularity
// test use different thresholds, so a transform that one accepts may fail the other.
void GKTRCM(const KernelTransform& a, const KernelTransform& b, KernelTransform& out) {
    const KernelTransform r{a[0] * b[0] + a[2] * b[1],        a[1] * b[0] + a[3] * b[1],
                            a[0] * b[2] + a[2] * b[3],        a[1] * b[2] + a[3] * b[3],
                            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5]};
    out = r;
}

void GKTRIV(const KernelTransform& t, KernelTransform& out, float& det) {
    const float d = t[0] * t[3] - t[1] * t[2];
    const float largest = std::max({std::fabs(t[0]), std::fabs(t[1]), std::fabs(t[2]), std::fabs(t[3])});
    // The limit grows with the largest coefficient but stays at 1e-18 or more. A scale of 1e-10 on
    // both axes has d = 1e-20 and so counts as singular. Then out keeps its old value, and the
    // caller must look at det first.
    const float limit = largest < 1.0f ? 1e-18f : largest * 1e-18f;
    if (std::fabs(d) < limit) {
        det = 0.0f;
        return;
    }
    const float a = t[3] / d;
    const float b = -t[1] / d;
    const float c = -t[2] / d;
    const float dd = t[0] / d;
    // The new translation is the old one sent through the inverted linear part and negated: x' =
    // 2x + 6 gives a = 0.5 and -3.
    const KernelTransform r{a, b, c, dd, -(t[4] * a + t[5] * c), -(t[4] * b + t[5] * dd)};
    out = r;
    det = d;
}

int32_t GKTRSG(const KernelTransform& t) {
    const float bc = t[1] * t[2];
    const float ad = t[0] * t[3];
    const float p = std::fabs(bc - ad);
    // The relative part catches cancellation: products of 1 and 0.9999999 differ by far more than
    // 2.7e-20, yet only by rounding.
    return kernel_truth(p <= 2.7e-20f || p < 3e-7f * std::max(std::fabs(bc), std::fabs(ad)));
}

int32_t GKTRCF(const KernelTransform& t) {
    const float p = t[0] * t[0] + t[1] * t[1];
    const float s = t[2] * t[2] + t[3] * t[3];
    const float q = t[0] * t[1] + t[2] * t[3];
    const float r = t[0] * t[2] + t[1] * t[3];
    // True for a rotation or reflection with equal scale, to about 0.1 percent: both axis images
    // are equally long (p, s) and perpendicular (r), as are the rows (q). Scales of 2 and 1 give p
    // - s = 3 against 0.005. The strict comparison makes an all-zero linear part fail.
    return kernel_truth(std::max({std::fabs(r), std::fabs(q), std::fabs(p - s)}) < 0.001f * std::fabs(p + s));
}

void GKTRPT(std::span<const float> points, int32_t count, const KernelTransform& t, std::span<float> out) {
    const KernelTransform m = t;  // t may lie in out
    // Here count is a number of floats, not of points, and an odd one is rounded up: 3 reads and
    // writes four values.
    const std::size_t pairs = count > 0 ? static_cast<std::size_t>(count + 1) / 2 : 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        const float x = points[2 * i];
        const float y = points[2 * i + 1];
        out[2 * i] = m[0] * x + m[2] * y + m[4];
        out[2 * i + 1] = m[1] * x + m[3] * y + m[5];
    }
}

void GKTRVC(const KernelPoint& vector, const KernelTransform& t, KernelPoint& out) {
    // A vector has no position, so the translation is left out.
    const KernelPoint r{t[0] * vector[0] + t[2] * vector[1], t[1] * vector[0] + t[3] * vector[1]};
    out = r;
}

void GKTRCN(std::span<const float> data, int32_t count, const KernelTransform& t, std::span<float> out) {
    const KernelTransform m = t;
    const auto n = static_cast<std::size_t>(std::max(count, 0));
    // Positions 0, 5, 10, ... and 2, 7, 12, ... start points (x, y); 4, 9, 14,
    // ... shape values, which no affine map changes.
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t phase = i % 5;
        if (phase == 4) {
            out[i] = data[i];
        } else if ((phase == 0 || phase == 2) && i + 1 < n) {
            const float x = data[i];
            const float y = data[i + 1];
            out[i] = m[0] * x + m[2] * y + m[4];
            out[i + 1] = m[1] * x + m[3] * y + m[5];
            // Skips the y just written, so the next turn starts at phase 2 or 4.
            ++i;
        } else if (phase == 0 || phase == 2) {
            out[i] = data[i];  // a lone x at the end has no point to map
        }
    }
}

}  // namespace krv
