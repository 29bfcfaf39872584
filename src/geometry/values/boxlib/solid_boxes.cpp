/*
 * Bounds solids by the curves and points that carry their extremes: corners for the pyramid, end
 * circles or ellipses for the snout and the sloped cylinder, the rim and then the dome for the
 * dish. These routines start their flag at kReplaceBox, so the first contribution sets the box and
 * later ones merge into it. The sphere needs no flag and writes its box directly.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/values/boxlib/boxlib_arith.h"

namespace krv {

using mathlib::Vec3;

namespace {

// 85 degrees in radians: steeper end slopes would give unbounded ellipses.
constexpr float kSteepestShear = 1.4835298F;

// t followed by a shift of the primitive's own co-ordinates.
std::array<float, 12> shifted(Tram t, float x, float y, float z) {
    const std::array<float, 12> shift{1, 0, 0, 0, 1, 0, 0, 0, 1, x, y, z};
    std::array<float, 12> out{};
    CONCAT(out, t, shift);
    return out;
}

float clamped_shear(float angle) { return std::clamp(angle, -kSteepestShear, kSteepestShear); }

}  // namespace

void MBXSPH(Tram t, float diam, Box6 box) {
    const boxlib::BoxTrace trace("boxlib/MBXSPH");
    // A negative diameter would otherwise swap the box's low and high sides.
    const float r = std::abs(diam) / 2.0F;
    for (std::size_t i = 0; i < 3; ++i) {
        box[i] = t[9 + i] - r;
        box[i + 3] = t[9 + i] + r;
    }
}

void MBXPYR(Tram t, float xtop, float ytop, float xbot, float ybot, float height, float xoff, float yoff, Box6 box) {
    const boxlib::BoxTrace trace("boxlib/MBXPYR");
    int32_t first = boxlib::kReplaceBox;
    const float h = height / 2.0F;
    for (const float side : {1.0F, -1.0F}) {
        // side 1 the top face, -1 the bottom face
        const float cx = side * xoff / 2.0F;
        const float cy = side * yoff / 2.0F;
        const float hx = (side > 0.0F ? xtop : xbot) / 2.0F;
        const float hy = (side > 0.0F ? ytop : ybot) / 2.0F;
        for (const float sx : {1.0F, -1.0F}) {
            for (const float sy : {1.0F, -1.0F}) MBXPOI(t, cx + sx * hx, cy + sy * hy, side * h, box, first);
        }
    }
}

void MBXSNO(Tram t, float height, float xoff, float yoff, float dtop, float dbot, Box6 box) {
    const boxlib::BoxTrace trace("boxlib/MBXSNO");
    int32_t first = boxlib::kReplaceBox;
    // Straight lines join the two end circles, so nothing between them reaches further than they
    // do.
    MBXCIR(shifted(t, xoff / 2.0F, yoff / 2.0F, height / 2.0F), dtop / 2.0F, box, first);
    MBXCIR(shifted(t, -xoff / 2.0F, -yoff / 2.0F, -height / 2.0F), dbot / 2.0F, box, first);
}

void MBXSLC(Tram t, float diam, float height, float xtshear, float ytshear, float xbshear, float ybshear, Box6 box) {
    const boxlib::BoxTrace trace("boxlib/MBXSLC");
    const float r = diam / 2.0F;
    const float h = height / 2.0F;
    int32_t first = boxlib::kReplaceBox;
    const Vec3 top{0.0F, 0.0F, h};
    // The Z parts are the sloped end's rise at x = r and at y = r: r = 50 with a shear of 45
    // degrees rises 50.
    MBXELL(t, top, Vec3{r, 0.0F, r * std::tan(clamped_shear(xtshear))},
           Vec3{0.0F, r, r * std::tan(clamped_shear(ytshear))}, box, first);
    const Vec3 bottom{0.0F, 0.0F, -h};
    MBXELL(t, bottom, Vec3{r, 0.0F, r * std::tan(clamped_shear(xbshear))},
           Vec3{0.0F, r, r * std::tan(clamped_shear(ybshear))}, box, first);
}

void MBXDSH(Tram t, float height, float diam, float radius, Box6 box) {
    const boxlib::BoxTrace trace("boxlib/MBXDSH");
    const float a = diam / 2.0F;
    int32_t first = boxlib::kReplaceBox;
    MBXCIR(t, a, box, first);
    // A flat dish keeps the rim's box. The test also keeps a zero height out of the division
    // below, and its negated form stops on NaN too.
    if (!(height > 0.0F && diam > 0.0F)) return;

    if (radius > 0.0F) {
        // Elliptical dish, semi-axes a, a and height.
        for (std::size_t i = 0; i < 3; ++i) {
            const float x = t[i];
            const float y = t[3 + i];
            const float z = t[6 + i];
            // (x, y, z) is world axis i in local terms and e the full ellipsoid's reach along it.
            // The dome holds only the extreme on the side where local Z points; the rim already
            // gives the other. As e includes the rim's own reach, a sqrt(x^2 + y^2), assigning it
            // does not pull the box in.
            const float e = std::sqrt((x * x + y * y) * a * a + z * z * height * height);
            if (z >= 0.0F) {
                box[i + 3] = t[9 + i] + e;
            } else {
                box[i] = t[9 + i] - e;
            }
        }
        return;
    }
    // Spherical dish: the sphere through rim and apex reaches the axis's
    // extremes where they lie above the rim plane.
    const float s = (height * height + a * a) / (2.0F * height);
    const Vec3 centre{0.0F, 0.0F, height - s};
    for (int i = 0; i < 3; ++i) {
        const Vec3 w = boxlib::world_axis_in_local(t, i);
        // This is centre z + s w[2] > 0 rearranged. With the numbers above, w = (0, 0, 1) gives 20
        // > 0 and adds the apex, while w = (1, 0, 0) gives 20 > 50, so the rim decides.
        if (height > (1.0F - w[2]) * s)
            MBXPOI(t, centre[0] + s * w[0], centre[1] + s * w[1], centre[2] + s * w[2], box, first);
        if (height > (1.0F + w[2]) * s)
            MBXPOI(t, centre[0] - s * w[0], centre[1] - s * w[1], centre[2] - s * w[2], box, first);
    }
}

}  // namespace krv
