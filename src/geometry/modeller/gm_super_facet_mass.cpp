// A facet's share of the mass properties of its solid: the integrals over
// the cone from the origin to the facet, taken as a fan of tetrahedra in a
// frame whose z axis is the facet's normal, where the facet lies at one
// height and each side sweeps a triangle of the fan.
#include <cmath>

#include "geometry/modeller/gm_super_facet.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_transform.h"

void GM_SuperFacet::massProperties(double& area, double& volume, D3_Vector& first_moment,
                                   D3_Matrix& second_moments) const {
    const D3_Plane& pl = plane();
    const D3_Vector& n = pl.normal();
    const double d = pl.d();
    const double h = -d;
    const D3_Vector foot = n * -d;

    D3_Transform frame;
    frame.setZDirection(n);
    const D3_Matrix& r = frame.rotation();

    constexpr int kX = 0;
    constexpr int kY = 1;
    constexpr int kZ = 2;
    D3_Matrix m(0.0);
    D3_Point world_a;
    D3_Point world_b;
    for (int32_t i = 0; i < numberOfUses(); ++i) {
        pointsOfUse(i, world_a, world_b);
        const D3_Vector a = r * world_a.asVector();
        const D3_Vector b = r * world_b.asVector();
        const D3_Vector t = b - a;
        // Each side is measured across the local axis it runs more along.
        int e = kX;
        int q = kY;
        double sign = 1.0;
        if (!(std::abs(t.y()) >= std::abs(t.x()))) {
            e = kY;
            q = kX;
            sign = -1.0;
        }
        if (t[q] == 0.0) continue;
        const double o = a[e] - a[q] * t[e] / t[q];
        const double a1 = 0.5 * sign * a[q] * o;
        const double a2 = 0.5 * sign * b[q] * o;
        area += a2 - a1;
        const double v1 = h * a1 / 3.0;
        const double v2 = h * a2 / 3.0;
        const double dv = v2 - v1;
        volume += dv;
        first_moment += (world_a.asVector() + world_b.asVector() + foot) * (dv * 0.25);

        const double ma = o + a[e];
        const double mb = o + b[e];
        const double x = 0.1 * ((mb * mb - o * b[e]) * v2 - (ma * ma - o * a[e]) * v1);
        const double y = 0.1 * (v2 * b[q] * b[q] - v1 * a[q] * a[q]);
        const double z = 0.6 * d * d * dv;
        m.element(e, e) += y + z;
        m.element(q, q) += z + x;
        m.element(kZ, kZ) += x + y;
        m.element(kY, kX) += 0.05 * ((ma + a[e]) * v1 * a[q] - (mb + b[e]) * v2 * b[q]);
        m.element(kZ, e) += 0.2 * d * (v2 * mb - v1 * ma);
        m.element(kZ, q) += 0.2 * d * (v2 * b[q] - v1 * a[q]);
    }
    m.element(kX, kY) = m.element(kY, kX);
    m.element(kX, kZ) = m.element(kZ, kX);
    m.element(kY, kZ) = m.element(kZ, kY);
    second_moments += r.transpose() * m * r;
}
