/*
 * Models a cylinder centred on the origin whose two ends are planes, each tilted by an x and a y
 * angle. The angles become slopes through slope(), and both the extent and the faceting work from
 * those slopes. makeFacets builds one sheared prism while the end planes stay apart over the whole
 * circle, and otherwise intersects two prisms that each carry one of the planes.
 */
#include "geometry/modeller/gm_slope_end_cyl.h"

#include <cmath>
#include <ostream>

#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_combine.h"
#include "geometry/modeller/gm_faceting_guard.h"
#include "geometry/modeller/gm_ring_prism.h"
#include "geometry/modeller/gm_validation.h"
#include "geometry/values/geometry_numbers.h"

namespace {

// The end planes z = z0 + r (slope_x cos + slope_y sin) over a circle.
struct EndPlane {
    double z;
    double slope_x;
    double slope_y;
    // A plane with z 5 and slope_x 0.5 stands at 6 over angle 0 of a circle of radius 2, and at 4
    // over the opposite point.
    double at(double r, double c, double s) const { return z + r * (slope_x * c + slope_y * s); }
};

// The prism over an n-gon of radius r between a sheared base and top.
std::unique_ptr<GM_Facets> sheared_prism_facets(const EndPlane& top, const EndPlane& base, double r, int32_t label,
                                                int32_t n) {
    return gm_ring_prism_facets(n, label, [&](double angle, D3_Point& bottom_point, D3_Point& top_point) {
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        // Both points take the same x and y, so the sides stay vertical however the ends are
        // tilted.
        bottom_point = D3_Point(r * c, r * s, base.at(r, c, s));
        top_point = D3_Point(r * c, r * s, top.at(r, c, s));
    });
}

double slope(double degrees) { return std::tan(degrees * degrees_to_radians); }

}  // namespace

int32_t GM_SlopeEndCyl::validity() const {
    using namespace gm_validation;
    const bool angles_ok = slopeAngle(xTopAngle()) && slopeAngle(yTopAngle()) && slopeAngle(xBaseAngle()) &&
                           slopeAngle(yBaseAngle());
    if (angles_ok && positive(radius()) && positive(height())) return 1;
    // Angle faults are reported ahead of size faults, and the height ahead of the radius. The
    // final 7 is left for a size that these tests find neither positive nor negative.
    if (!angles_ok) return -85;
    if (negative(height())) return -88;
    if (negative(radius())) return -87;
    return 7;
}

void GM_SlopeEndCyl::printOn(std::ostream& os) const {
    printHead(os, kClassName);
    os << " radius=" << radius() << " height=" << height() << "\n"
       << " xTopAngle=" << xTopAngle() << " yTopAngle=" << yTopAngle() << " xBaseAngle=" << xBaseAngle()
       << " yBaseAngle=" << yBaseAngle() << "\n";
    printTail(os);
    os << "\n";
}

void GM_SlopeEndCyl::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    const double ux = direction.x();
    const double uy = direction.y();
    const double uz = direction.z();
    const double t = slope(xTopAngle());
    const double u = slope(yTopAngle());
    const double b = slope(xBaseAngle());
    const double c = slope(yBaseAngle());
    // A point of the top rim lies at uz h/2 + r ((t uz + ux) cos + (u uz + uy) sin) along the
    // direction, and the hypot is the largest value of that bracket over the circle. Straight up,
    // with height 10, radius 2, t 1 and a flat base, high is centre + 5 + 2 and low is centre - 5.
    const double top = radius() * std::hypot(t * uz + ux, u * uz + uy);
    const double base = radius() * std::hypot(b * uz + ux, c * uz + uy);
    const double along = uz * height() / 2.0;
    if (along > 0) {
        low = centre - along - base;
        high = centre + along + top;
    } else {
        low = centre + along - top;
        high = centre - along + base;
    }
}

void GM_SlopeEndCyl::expand(double distance, int32_t facet_allowance, double minimum_size) {
    const double allowance = facet_allowance > 0 ? facetTolerance() : 0.0;
    setParameter(0, max_of(radius() + distance + allowance, minimum_size));
    setParameter(1, max_of(height() + 2.0 * distance, minimum_size));
}

std::unique_ptr<GM_Facets> GM_SlopeEndCyl::makeFacets(const GM_FacetRequest& request) {
    return gm_facet_guarded("GM_SlopeEndCyl", __LINE__, request, [this]() -> std::unique_ptr<GM_Facets> {
        using gm_validation::slopeAngle;
        // Tested before any tangent is taken, since the tangent grows without bound towards 90
        // degrees; a refused angle gives an empty structure.
        if (!slopeAngle(xTopAngle()) || !slopeAngle(yTopAngle()) || !slopeAngle(xBaseAngle()) ||
            !slopeAngle(yBaseAngle())) {
            return std::make_unique<GM_Facets>();
        }
        const double h = height() / 2.0;
        const double r = radius();
        const int32_t n = gm_circleSegments(r, facetTolerance());
        const double t = slope(xTopAngle());
        const double u = slope(yTopAngle());
        const double b = slope(xBaseAngle());
        const double c = slope(yBaseAngle());
        // The gap between the planes is smallest, height - D r, on the rim.
        const double d = std::hypot(t - b, u - c);
        // With height 10, t 1 and the other slopes 0, radius 2 leaves a gap of 8 and takes the
        // direct prism, while radius 12 gives -2 and goes on to the intersection. Planes that just
        // touch, a gap of 0, go on as well.
        if (height() - d * r > 0) return sheared_prism_facets({h, t, u}, {-h, b, c}, r, label(), n);
        // The planes meet inside: a prism from the sloped top down to a flat
        // base below everything, cut by a square prism, wide enough to hold
        // the cylinder, from the sloped base up to a flat top above.
        const double g = (h + 1.5 * r * max_of(std::hypot(t, u), std::hypot(b, c))) * 1.1;
        auto under_top = sheared_prism_facets({h, t, u}, {-g, 0, 0}, r, label(), n);
        // A square with corners at 1.5 r has its sides about 1.06 r from the axis, so it does not
        // trim the cylinder.
        auto over_base = sheared_prism_facets({g, 0, 0}, {-h, b, c}, 1.5 * r, label(), 4);
        // The counts are those of a plain prism on n sides: n + 2 facets, 3n edges and 2n
        // vertices.
        auto result = std::make_unique<GM_Facets>(n + 2, 3 * n, 2 * n);
        // Code 2 is the value of GM_INTERSECTION.
        gm_combine(2, *under_top, *over_base, *result);
        return result;
    });
}
