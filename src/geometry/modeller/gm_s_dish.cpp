#include "geometry/modeller/gm_s_dish.h"

#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_faceting_guard.h"
#include "geometry/modeller/gm_meridian_mesh.h"
#include "geometry/modeller/gm_validation.h"
#include "geometry/values/geometry_numbers.h"

int32_t GM_SDish::validity() const {
    using namespace gm_validation;
    if (positive(radius()) && positive(height())) return 1;
    if (negative(radius())) return -87;
    if (negative(height())) return -88;
    return 7;
}

void GM_SDish::printOn(std::ostream& os) const {
    printHead(os, kClassName);
    os << " radius=" << radius() << " height=" << height() << "\n";
    printTail(os);
}

void GM_SDish::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    const double across = std::sqrt(direction.x() * direction.x() + direction.y() * direction.y());
    const double uz = direction.z();
    // The base circle, then the cap where its extreme lies above the rim.
    low = centre - across * radius();
    high = centre + across * radius();
    const double z0 = (height() - radius() * radius() / height()) / 2.0;
    const double k = across * (-z0 / radius());
    if (std::abs(uz) > k) {
        const double at = centre + uz * z0;
        const double sphere = direction.length() * (height() - z0);
        if (uz > k) high = at + sphere;
        if (uz < -k) low = at - sphere;
    }
}

void GM_SDish::expand(double distance, int32_t facet_allowance, double minimum_size) {
    const double allowance = facet_allowance > 0 ? facetTolerance() : 0.0;
    setParameter(0, max_of(radius() + distance + allowance, minimum_size));
    setParameter(1, max_of(height() + distance, minimum_size));
}

std::unique_ptr<GM_Facets> GM_SDish::makeFacets(const GM_FacetRequest& request) {
    return gm_facet_guarded("GM_SDish", __LINE__, request, [this]() -> std::unique_ptr<GM_Facets> {
        const int32_t l = label();
        const int32_t n = gm_circleSegments(radius(), facetTolerance());
        const double step = 2.0 * std::numbers::pi / n;
        if (!(height() > 0)) return std::make_unique<GM_Facets>();
        const double sphere = (height() * height() + radius() * radius()) / (2.0 * height());
        const double rim_colatitude = std::acos((sphere - height()) / sphere);
        const double bands_wanted = std::ceil(rim_colatitude / step);
        // So flat that the sphere meets the base at the apex: no band, and
        // so nothing to facet, as with no height.
        if (!(bands_wanted >= 1)) return std::make_unique<GM_Facets>();
        gm_check_facet_budget(static_cast<int64_t>(n) * static_cast<int64_t>(bands_wanted) + 1);
        const auto bands = static_cast<int32_t>(bands_wanted);
        const double band = rim_colatitude / bands;
        auto facets = std::make_unique<GM_Facets>(n * bands + 1, 2 * n * bands, n * bands + 1);
        const int32_t apex = facets->addVertex(0, 0, height());
        // Bands of equal angle on the sphere from the apex down to the rim
        // in z = 0, which the last one reaches.
        GM_MeridianAngles angles(bands, [band](int32_t q) { return (q + 1) * band; });
        const std::vector<int32_t> rim = gm_add_meridian_mesh(
            *facets, n, bands, apex, -1, l, [this, sphere, &angles](double longitude, int32_t q) {
                const GM_MeridianAngles::Sines& t = angles.at(longitude, q);
                return D3_Point(sphere * t.cos_longitude * t.sin_colatitude,
                                sphere * t.sin_longitude * t.sin_colatitude,
                                sphere * t.cos_colatitude - (sphere - height()));
            });
        // The base faces down, so its loop runs clockwise seen from +z; its
        // rim is a seen edge.
        std::vector<int32_t> loop;
        loop.reserve(rim.size());
        for (const int32_t e : rim) {
            facets->edge(e).type = gm_edge_visible;
            loop.push_back(gm_edge_use(e, 1));
        }
        facets->addFacet(loop, l);
        return facets;
    });
}
