/*
 * Works out a sphere's validity code, extent, growth and facets from its radius and facet
 * tolerance. The mesh is built about the origin with its poles on the z axis, while extentAlong
 * takes the projected centre from its caller.
 */
#include "geometry/modeller/gm_sphere.h"

#include <cmath>
#include <numbers>
#include <ostream>

#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_faceting_guard.h"
#include "geometry/modeller/gm_meridian_mesh.h"
#include "geometry/modeller/gm_validation.h"
#include "geometry/values/geometry_numbers.h"

int32_t GM_Sphere::validity() const {
    using namespace gm_validation;
    if (positive(radius())) return 1;
    if (negative(radius())) return -87;
    return 7;
}

void GM_Sphere::printOn(std::ostream& os) const {
    printHead(os, kClassName);
    os << " radius=" << radius() << "\n";
    printTail(os);
}

void GM_Sphere::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    // The direction need not be a unit vector: radius 2 and length 3 give centre - 6 to centre +
    // 6.
    const double half = direction.length() * radius();
    low = centre - half;
    high = centre + half;
}

void GM_Sphere::expand(double distance, int32_t facet_allowance, double minimum_size) {
    // Just the sign of facet_allowance counts, not its size.
    const double allowance = facet_allowance > 0 ? facetTolerance() : 0.0;
    setParameter(0, max_of(radius() + distance + allowance, minimum_size));
}

std::unique_ptr<GM_Facets> GM_Sphere::makeFacets(const GM_FacetRequest& request) {
    return gm_facet_guarded("GM_Sphere", __LINE__, request, [this] {
        const double r = radius();
        const int32_t n = gm_circleSegments(r, facetTolerance());
        // The budget is checked in 64 bits before room for the facets is taken.
        gm_check_facet_budget(int64_t{n} * (n / 2));
        const int32_t half = n / 2;
        // With n = 8 this is 32 facets, 56 edges (32 along meridians, 24 along parallels) and 26
        // vertices, poles included.
        auto facets = std::make_unique<GM_Facets>(n * half, (n - 1) * n, (half - 1) * n + 2);
        const int32_t north = facets->addVertex(0, 0, r);
        const int32_t south = facets->addVertex(0, 0, -r);
        // Colatitudes 2 pi / n apart, from the north pole's neighbour to
        // the south pole's.
        GM_MeridianAngles angles(half - 1, [n](int32_t q) { return 2.0 * std::numbers::pi * (q + 1) / n; });
        gm_add_meridian_mesh(*facets, n, half - 1, north, south, label(), [r, &angles](double longitude, int32_t q) {
            const GM_MeridianAngles::Sines& t = angles.at(longitude, q);
            return D3_Point(r * t.cos_longitude * t.sin_colatitude, r * t.sin_longitude * t.sin_colatitude,
                            r * t.cos_colatitude);
        });
        return facets;
    });
}
