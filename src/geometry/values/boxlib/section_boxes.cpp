/*
 * Bounds sections cut by two planes, taking each point's local Z from the plane at its X and Y.
 * The rectangular section merges its eight corners; the annular one merges the outer arc on each
 * plane with the ends of the inner arcs.
 */
#include <array>
#include <cmath>

#include "geometry/values/boxlib/boxlib_arith.h"
#include "geometry/values/mathlib_intersections.h"

namespace krv {

using mathlib::Vec3;

void MBXSRE(Tram t, Plane4 pl1, Plane4 pl2, float xlen, float ylen, Box6 box) {
    const boxlib::BoxTrace trace("boxlib/MBXSRE");
    int32_t first = boxlib::kReplaceBox;
    const float hx = xlen / 2.0F;
    const float hy = ylen / 2.0F;
    for (const Plane4 plane : {pl1, pl2}) {
        for (const float sx : {1.0F, -1.0F}) {
            for (const float sy : {1.0F, -1.0F}) {
                const float x = sx * hx;
                const float y = sy * hy;
                MBXPOI(t, x, y, ZPRJPL(plane, x, y), box, first);
            }
        }
    }
}

void MBXSAN(Tram t, Plane4 pl1, Plane4 pl2, float rout, float width, float angle, Box6 box) {
    const boxlib::BoxTrace trace("boxlib/MBXSAN");
    const float rin = rout - width;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // The outer arc on a plane, as an ellipse tilted with it.
    auto outer_arc = [&](Plane4 plane, Box6 out) {
        const float z0 = ZPRJPL(plane, 0.0F, 0.0F);
        const Vec3 centre{0.0F, 0.0F, z0};
        // Subtracting z0 makes u a direction from the centre: heights 10 at the origin and 15 at x
        // = rout = 10 give (10, 0, 5).
        const Vec3 u{rout, 0.0F, ZPRJPL(plane, rout, 0.0F) - z0};
        const Vec3 v{0.0F, rout, ZPRJPL(plane, 0.0F, rout) - z0};
        MBXARC(t, centre, u, v, angle, c, s, out);
    };
    outer_arc(pl1, box);
    // MBXARC overwrites its box, so the second arc needs its own before the merge.
    std::array<float, 6> second{};
    outer_arc(pl2, second);
    int32_t first = 0;
    MBXADD(box, second, first);
    // With rin between 0 and rout, the inner arc lies within the hull of the outer arc and these
    // end points.
    for (const Plane4 plane : {pl1, pl2}) {
        MBXPOI(t, rin, 0.0F, ZPRJPL(plane, rin, 0.0F), box, first);
        MBXPOI(t, c * rin, s * rin, ZPRJPL(plane, c * rin, s * rin), box, first);
    }
}

}  // namespace krv
