/*
 * Derives the crown and knuckle arcs of a dished end from three stored sizes, then uses them to
 * check, measure, grow and facet the solid. The chain starts at effectiveKnuckleRadius:
 * crownRadius follows from it by tangency, crownAngle from both, and extentAlong and makeFacets
 * build on the results. Nothing derived is stored, so a changed parameter takes effect at the next
 * call. A dish whose base radius and height agree within kNear takes branches of its own, because
 * the general formulas divide by differences that vanish there.
 */
#include "geometry/modeller/gm_e_dish.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_faceting_guard.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_validation.h"
#include "geometry/values/geometry_numbers.h"

namespace {

constexpr std::string_view kEDishSource = "GM_EDish";
// Places reported by the internal faults, kept fixed so that a report can be
// matched to its cause.
constexpr int32_t kExtentFault = 63;
constexpr int32_t kCrownFault = 146;
constexpr int32_t kBaseFault = 316;

// Serves both as the band in which base radius and height count as equal and as the margin that
// keeps the knuckle radius off the limits where the crown radius is undefined or zero.
constexpr double kNear = 1e-6;

}  // namespace

int32_t GM_EDish::validity() const {
    using namespace gm_validation;
    if (positive(baseRadius()) && positive(height()) && positive(knuckleRadius())) return 1;
    if (negative(knuckleRadius()) || negative(baseRadius())) return -87;
    if (negative(height())) return -88;
    return 7;
}

bool GM_EDish::isHemisphere() const { return std::abs(baseRadius() - height()) <= kNear; }

double GM_EDish::effectiveKnuckleRadius() const {
    const double R = baseRadius();
    const double H = height();
    const double r = knuckleRadius();
    if (isHemisphere()) return H;
    // Staying below the height keeps H - k positive, the divisor in crownRadius. With R = 4, H = 2
    // and r = 3 the radius used is 1.999999.
    if (R > H) return std::min(r, H - kNear);
    // A tall dish: the knuckle must be wide enough for the crown to close
    // over the axis.
    if (R <= 0.0) {
        gm_internal_fault(kEDishSource, kBaseFault);
        return std::max(r, H + kNear);
    }
    // Here H - k is negative, so the crown radius is positive only if its numerator is negative
    // too, which needs k above (R + H * H / R) / 2. For R = 100 and H = 150 that bound is 162.5: a
    // requested 50 is raised just past it, a requested 200 is kept.
    return std::max(r, (R + H * H / R) / 2.0 + kNear);
}

double GM_EDish::crownRadius() const {
    const double k = effectiveKnuckleRadius();
    if (isHemisphere()) return k;
    const double R = baseRadius();
    const double H = height();
    if (H == k) return k;
    // Solves (R - k)^2 + (C - H)^2 = (C - k)^2, which sets the arc centres apart by the difference
    // of their radii, the condition for tangency. R = 4, H = 2, k = 1 gives 12 / 2 = 6.
    return (H * H + R * R - 2.0 * R * k) / (2.0 * (H - k));
}

double GM_EDish::crownAngle() const {
    // Crown and knuckle lie on one sphere here, so any split would do; this one halves the quarter
    // turn.
    if (isHemisphere()) return std::numbers::pi / 4.0;
    const double k = effectiveKnuckleRadius();
    const double C = crownRadius();
    if (C == k) {
        gm_internal_fault(kEDishSource, kCrownFault);
        return std::numbers::pi / 4.0;
    }
    // With C = 6, H = 2 and k = 1 the cosine is 4 / 5, about 36.87 degrees. In a tall dish both
    // differences are negative, so the quotient stays positive. The clamp stops rounding from
    // taking acos outside its domain, which would give NaN.
    return std::acos(std::clamp((C - height()) / (C - k), -1.0, 1.0));
}

void GM_EDish::printOn(std::ostream& os) const {
    os << "object " << id() << " is GM_EDish[base radius=" << baseRadius() << " height=" << height()
       << " knuckle Radius=" << knuckleRadius() << "\n";
    printTail(os);
}

void GM_EDish::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    const double R = baseRadius();
    const double H = height();
    const double s = std::sqrt(direction.x() * direction.x() + direction.y() * direction.y());
    const double length = direction.length();
    // These are the limits of the base disc. The dome then replaces only one of them: high when
    // the direction's z is positive, low otherwise.
    low = centre - s * R;
    high = centre + s * R;
    const double k = effectiveKnuckleRadius();
    // The cotangent of the crown angle: beyond it the extreme point of the
    // dome lies on the crown, short of it on the knuckle.
    double q = 0.0;
    if (!isHemisphere()) {
        if (R == k || H == k) {
            gm_internal_fault(kEDishSource, kExtentFault);
        } else {
            // The same value as (C - H) / (R - k), found without the crown radius: R = 4, H = 2, k
            // = 1 gives (3 - 1/3) / 2 = 4/3.
            q = ((R - k) / (H - k) - (H - k) / (R - k)) / 2.0;
        }
    }
    const double dz = direction.z();
    const double sign = dz > 0.0 ? 1.0 : -1.0;
    double dome = 0.0;
    if (std::abs(dz) > s * q) {
        const double C = crownRadius();
        dome = centre + dz * (H - C) + sign * length * C;
    } else {
        // The knuckle is a circle of radius k carried round a ring of radius R - k in the base
        // plane, so the two reaches add.
        dome = centre + sign * ((R - k) * s + k * length);
    }
    (dz > 0.0 ? high : low) = dome;
}

void GM_EDish::expand(double distance, int32_t facet_allowance, double minimum_size) {
    // The allowance count acts only as a switch; its size does not scale the tolerance added.
    const double allowance = facet_allowance > 0 ? facetTolerance() : 0.0;
    setParameter(0, max_of(baseRadius() + distance + allowance, minimum_size));
    setParameter(2, max_of(knuckleRadius() + distance + allowance, minimum_size));
    setParameter(1, max_of(height() + distance, minimum_size));
}

std::unique_ptr<GM_Facets> GM_EDish::makeFacets(const GM_FacetRequest& request) {
    const double R = baseRadius();
    const double H = height();
    const double t = facetTolerance();
    const double k = effectiveKnuckleRadius();
    const double C = crownRadius();
    const double alpha = crownAngle();
    const double alpha_degrees = alpha * radians_to_degrees;
    const int32_t d = gm_circleSegments(R, t);
    double from = 0.0;
    double to = alpha_degrees;
    bool full = false;
    const int32_t f = gm_arcSegments(C, t, from, to, full);
    from = alpha_degrees;
    to = 90.0;
    const int32_t g = gm_arcSegments(k, t, from, to, full);
    const int32_t h = f + g;
    // One facet per ring and meridian gap, plus the base. The product is formed in 64 bits so that
    // the budget check sees the true count before it is narrowed.
    const int64_t facet_count = static_cast<int64_t>(d) * h + 1;
    return gm_facet_guarded(kEDishSource, __LINE__, request, [&] {
        gm_check_facet_budget(facet_count);
        const int32_t l = label();
        const auto dh = static_cast<int32_t>(facet_count - 1);
        auto facets = std::make_unique<GM_Facets>(dh + 1, 2 * dh, dh + 1);
        // The heights and distances from the axis of one meridian's points,
        // from the apex down; the last is the rim, exactly on the base.
        std::vector<double> rho(static_cast<std::size_t>(h));
        std::vector<double> z(static_cast<std::size_t>(h));
        const double crown_step = alpha / f;
        for (int32_t j = 1; j <= f; ++j) {
            const double phi = j * crown_step;
            rho[static_cast<std::size_t>(j - 1)] = C * std::sin(phi);
            z[static_cast<std::size_t>(j - 1)] = C * std::cos(phi) - (C - H);
        }
        // The knuckle starts one step past the crown angle, since the crown's last point already
        // lies on the joint.
        const double knuckle_step = (std::numbers::pi / 2.0 - alpha) / g;
        for (int32_t j = 1; j <= g; ++j) {
            const double psi = alpha + j * knuckle_step;
            rho[static_cast<std::size_t>(f + j - 1)] = R - k + k * std::sin(psi);
            z[static_cast<std::size_t>(f + j - 1)] = k * std::cos(psi);
        }
        // The cosine of a rounded right angle is not exactly zero, so the rim is set outright to
        // keep the base flat.
        rho.back() = R;
        z.back() = 0.0;

        facets->addVertex(0.0, 0.0, H);
        // Meridian 0's edges are 0 .. h-1; each later meridian adds, ring by
        // ring, its meridian edge and the circumferential edge to it.
        const auto meridian_edge = [h](int32_t u, int32_t v) { return u == 0 ? v : h + (u - 1) * 2 * h + 2 * v; };
        const auto vertex_of = [h](int32_t u, int32_t v) { return 1 + u * h + v; };
        // The facet between the meridians before and after, on ring v, whose
        // circumferential edge is circ.
        const auto add_gap_facet = [&](int32_t before, int32_t after, int32_t v, int32_t circ) {
            if (v == 0) {
                facets->addFacet({gm_edge_use(circ, 0), gm_edge_use(meridian_edge(after, 0), 1),
                                  gm_edge_use(meridian_edge(before, 0), 0)},
                                 l);
                return;
            }
            // The closing edges are added last, one after another, so the ring above is simply the
            // edge before.
            const int32_t circ_above = after == 0 ? circ - 1 : meridian_edge(after, v - 1) + 1;
            facets->addFacet({gm_edge_use(circ, 0), gm_edge_use(meridian_edge(after, v), 1),
                              gm_edge_use(circ_above, 1), gm_edge_use(meridian_edge(before, v), 0)},
                             l);
        };
        std::vector<int32_t> rim;
        rim.reserve(static_cast<std::size_t>(d));
        for (int32_t u = 0; u < d; ++u) {
            const double theta = 2.0 * std::numbers::pi * u / d;
            const double c = std::cos(theta);
            const double s = std::sin(theta);
            for (int32_t v = 0; v < h; ++v) {
                const auto uv = static_cast<std::size_t>(v);
                facets->addVertex(rho[uv] * c, rho[uv] * s, z[uv]);
                facets->addEdge(v == 0 ? 0 : vertex_of(u, v - 1), vertex_of(u, v), l, gm_edge_invisible);
                if (u == 0) continue;
                const int32_t circ = facets->addEdge(vertex_of(u - 1, v), vertex_of(u, v), l, gm_edge_invisible);
                add_gap_facet(u - 1, u, v, circ);
                if (v == h - 1) rim.push_back(circ);
            }
        }
        // The gap between the last meridian and the first.
        for (int32_t v = 0; v < h; ++v) {
            const int32_t circ = facets->addEdge(vertex_of(d - 1, v), vertex_of(0, v), l, gm_edge_invisible);
            add_gap_facet(d - 1, 0, v, circ);
            // Put first because it ends on meridian 0, which leaves rim ordered by the meridian
            // each edge ends on.
            if (v == h - 1) rim.insert(rim.begin(), circ);
        }
        std::vector<int32_t> base;
        base.reserve(rim.size());
        for (const int32_t e : rim) {
            // The dome facets took side 0 of the rim edges, so the base takes side 1.
            facets->edge(e).type = gm_edge_visible;
            base.push_back(gm_edge_use(e, 1));
        }
        facets->addFacet(base, l);
        return facets;
    });
}
