/*
 * Turns an outline with holes into a faceted prism, and checks, grows and measures that prism. For
 * faceting, calcFacets first counts the facets against the budget, then passes each profile to one
 * ExtrusionFaceter, which lays the side walls and gathers the cap edges. The caps are added once,
 * after the last profile, because each cap is a single facet bounded by the edges of all the
 * profiles. Growth is split in two: expand only lengthens the prism upward from z = 0, and
 * createExpandedTree moves the result down to centre it.
 */
#include "geometry/modeller/gm_extrusion.h"

#include <cmath>
#include <ostream>
#include <vector>

#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_faceting_guard.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_profile.h"
#include "geometry/modeller/gm_solid_combination.h"
#include "geometry/modeller/gm_surface.h"
#include "geometry/modeller/gm_transform.h"
#include "geometry/modeller/gm_validation.h"
#include "geometry/values/geometry_numbers.h"

namespace {

// A point of an outline's faceting and the span it starts from.
struct OutlinePoint {
    D2_Point point;
    // Numbered from 1 in the outline as faceted, after any reversal; it picks the side facet's
    // surface and tells corners from points inside an arc.
    int32_t span;
};

// The cylinders made so far in one faceting, so that arcs of one circle, in
// any profile, share one surface.
struct CylinderRecord {
    D2_Point centre;
    double radius;
    int32_t surface;
};

class ExtrusionFaceter {
public:
    ExtrusionFaceter(GM_Facets& facets, double height, int32_t label, bool surfaces)
        : facets_(facets), height_(height), label_(label), surfaces_(surfaces) {}

    void addProfile(const GM_Profile& profile, bool reversed);
    void addCaps();

private:
    std::vector<OutlinePoint> points(const D2_Profile& outline, double tolerance) const;
    std::vector<int32_t> spanSurfaces(const D2_Profile& outline);
    int32_t cylinderSurface(const D2_Point& centre, double radius);

    // Held by reference, so the structure must outlive the faceter.
    GM_Facets& facets_;
    double height_;
    int32_t label_;
    bool surfaces_;
    std::vector<CylinderRecord> cylinders_;
    // Edge uses gathered from each profile in turn, outline and holes alike, until addCaps turns
    // them into one facet.
    std::vector<int32_t> bottom_;
    std::vector<int32_t> top_;
};

std::vector<OutlinePoint> ExtrusionFaceter::points(const D2_Profile& outline, double tolerance) const {
    std::vector<OutlinePoint> out;
    for (int32_t i = 1; i <= outline.numberOfSpans(); ++i) {
        const D2_Span span = outline.span(i);
        if (span.isClosed()) continue;
        const D2_PolyLine line = span.facetBySegments(gm_circleSegments(span.radius(), tolerance));
        // The last point of a span is left out because the next span starts there: an arc cut into
        // 3 segments gives 3 points, not 4, and no corner is doubled.
        for (int32_t k = 0; k + 1 < line.numberOfPoints(); ++k) out.push_back({line.point(k), i});
    }
    return out;
}

int32_t ExtrusionFaceter::cylinderSurface(const D2_Point& centre, double radius) {
    const double t0 = GM_Item::defaultNormalisationTolerance();
    for (auto it = cylinders_.rbegin(); it != cylinders_.rend(); ++it) {
        const double d = std::abs(it->radius - radius);
        // Radius and centre share one tolerance: were it 0.01, a radius difference of 0.004 would
        // leave 0.006 for the distance between centres.
        if (d <= t0 && it->centre.distance(centre) <= t0 - d) return it->surface;
    }
    // The axis vector's length carries the radius.
    const int32_t surface = facets_.addSurface(gm_surface_cylindrical, D3_Point(centre.x(), centre.y(), 0.0),
                                               D3_Vector(0.0, 0.0, radius), label_);
    cylinders_.push_back({centre, radius, surface});
    return surface;
}

// Indexed by span number; entry 0 unused.
std::vector<int32_t> ExtrusionFaceter::spanSurfaces(const D2_Profile& outline) {
    // Without surfaces each entry stays the plain label, so addProfile can pass an entry to
    // addFacet in either case.
    std::vector<int32_t> surfaces(static_cast<std::size_t>(outline.numberOfSpans()) + 1, label_);
    if (!surfaces_) return surfaces;
    for (int32_t i = 1; i <= outline.numberOfSpans(); ++i) {
        const D2_Span span = outline.span(i);
        const D2_Point start = span.start();
        int32_t surface = 0;
        if (span.isClosed()) {
            // Never used: a span of no length makes no side facet.
            surface = facets_.addSurface(gm_surface_flat, D3_Point(start.x(), start.y(), 0.0),
                                         D3_Vector(1.0, 0.0, 0.0), label_);
        } else if (span.isStraight()) {
            const D2_Vector along = span.end() - start;
            const D2_Vector u = along / along.length();
            // The normal points to the right of travel: a span running along +x gets (0, -1, 0).
            // That is away from the material when the outline keeps it on the left.
            surface = facets_.addSurface(gm_surface_flat, D3_Point(start.x(), start.y(), 0.0),
                                         D3_Vector(u.y(), -u.x(), 0.0), label_);
        } else {
            surface = cylinderSurface(span.centre(), span.radius());
        }
        surfaces[static_cast<std::size_t>(i)] = surface;
    }
    return surfaces;
}

void ExtrusionFaceter::addProfile(const GM_Profile& profile, bool reversed) {
    D2_Profile outline = profile.profile();
    // This must come before the points and surfaces are taken, since both go by the span numbers
    // of the turned outline.
    if (reversed) outline.reverse();
    const std::vector<OutlinePoint> pts = points(outline, profile.facetTolerance());
    const std::vector<int32_t> surfaces = spanSurfaces(outline);
    const auto m = static_cast<int32_t>(pts.size());
    if (m == 0) return;
    // Earlier profiles already fill the structure, so this profile's indices count from here.
    // Point k owns vertices v + 2k (bottom) and v + 2k + 1 (top), and edges e + 3k (upright), then
    // bottom, then top.
    const int32_t v = facets_.numberOfVertices();
    const int32_t e = facets_.numberOfEdges();
    for (const OutlinePoint& p : pts) {
        facets_.addVertex(p.point.x(), p.point.y(), 0.0);
        facets_.addVertex(p.point.x(), p.point.y(), height_);
    }
    const auto point = [&pts](int32_t k) { return pts[static_cast<std::size_t>(k)]; };
    for (int32_t k = 0; k < m; ++k) {
        // Wrapping closes the outline: with 4 points, point 3 joins back to point 0.
        const int32_t next = (k + 1) % m;
        const int32_t before = (k + m - 1) % m;
        const int32_t span_before = point(before).span;
        const int32_t span_here = point(k).span;
        // A corner between spans shows; a smooth join and the inside of an
        // arc do not.
        const bool corner =
            span_before != span_here && !outline.span(span_before).joinsSmoothly(outline.span(span_here));
        facets_.addEdge(v + 2 * k, v + 2 * k + 1, label_, corner ? gm_edge_visible : gm_edge_invisible);
        facets_.addEdge(v + 2 * k, v + 2 * next, label_, gm_edge_visible);
        facets_.addEdge(v + 2 * k + 1, v + 2 * next + 1, label_, gm_edge_visible);
    }
    const auto upright = [e](int32_t k) { return e + 3 * k; };
    std::vector<int32_t> loop(4);
    // A second pass is needed because each wall also uses the upright of the next point, and the
    // last wall returns to the first.
    for (int32_t k = 0; k < m; ++k) {
        const int32_t next = (k + 1) % m;
        // Down at k, along the bottom, up at the next point, back along the top.
        loop = {gm_edge_use(upright(k), 1), gm_edge_use(upright(k) + 1, 0), gm_edge_use(upright(next), 0),
                gm_edge_use(upright(k) + 2, 1)};
        facets_.addFacet(loop, surfaces[static_cast<std::size_t>(point(k).span)]);
        // The caps run along these edges the opposite way to the walls, so each edge has a facet
        // on both sides.
        bottom_.push_back(gm_edge_use(upright(k) + 1, 1));
        top_.push_back(gm_edge_use(upright(k) + 2, 0));
    }
}

void ExtrusionFaceter::addCaps() {
    int32_t bottom_label = label_;
    int32_t top_label = label_;
    if (surfaces_) {
        bottom_label = facets_.addSurface(gm_surface_flat, D3_Point(0.0, 0.0, 0.0), D3_Vector(0.0, 0.0, -1.0), label_);
        top_label = facets_.addSurface(gm_surface_flat, D3_Point(0.0, 0.0, height_), D3_Vector(0.0, 0.0, 1.0), label_);
    }
    facets_.addFacet(bottom_, bottom_label);
    facets_.addFacet(top_, top_label);
}

}  // namespace

GM_Extrusion::GM_Extrusion(GM_Profile& profile, double height)
    : GM_SweptSolid(profile.facetTolerance()), height_(height) {
    addProfileInstance(profile);
}

void GM_Extrusion::validate() {
    if (gm_validation::negative(height_)) {
        setState(kStateNegativeHeight);
        return;
    }
    // A fault found in the profiles outranks a height near zero, which is reported only when they
    // are valid.
    int32_t state = sweptValidity();
    if (state == gm_state_valid && !gm_validation::positive(height_)) state = gm_state_degenerate;
    setState(state);
}

bool GM_Extrusion::isEqualTo(const GM_Item& other) const {
    const auto* same = dynamic_cast<const GM_Extrusion*>(&other);
    return same != nullptr && same->height_ == height_;
}

GM_Item* GM_Extrusion::copy() const { return gm_make<GM_Extrusion>(*this); }

void GM_Extrusion::expand(double distance, int32_t /*facet_allowance*/, double minimum_size) {
    // Twice the distance, once for each end, though all of it is added at the top here.
    height_ = max_of(height_ + 2.0 * distance, minimum_size);
}

GM_Item* GM_Extrusion::createExpandedTree(double distance, int32_t facet_allowance, double minimum_size,
                                          int32_t& failure, const GM_Item* owner) {
    GM_Item* expanded = GM_SweptSolid::createExpandedTree(distance, facet_allowance, minimum_size, failure, owner);
    const auto* grown = dynamic_cast<const GM_Extrusion*>(expanded);
    // Also taken when the base call returns null, as the cast of a null pointer is null; the
    // result is then passed on unchanged.
    if (grown == nullptr) return expanded;
    // The height grew at the top only; moving it down by half the growth
    // makes it grow equally at both ends.
    const double half_growth = (grown->height() - height_) / 2.0;
    if (half_growth == 0.0) return expanded;
    auto* placed = gm_make<GM_SolidCombination>(GM_UNION);
    placed->setLabel(label());
    auto* shift = gm_make<GM_Transform>();
    shift->shift(0.0, 0.0, -half_growth);
    GM_Item::addMember(*placed, *expanded, shift);
    return placed;
}

void GM_Extrusion::extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const {
    // Profile 0 alone is measured, since holes inside it cannot widen the extent.
    profile(0).extentAlong(D2_Vector(direction.x(), direction.y()), centre, low, high);
    const double rise = direction.z() * height_;
    // The bottom face stays at z = 0, so the top moves only one limit: for a direction of (0, 0,
    // -1) and height 10, low drops by 10.
    if (direction.z() > 0.0) {
        high += rise;
    } else {
        low += rise;
    }
}

std::unique_ptr<GM_FacetStructure> GM_Extrusion::calcFacets(const GM_FacetRequest& request) {
    return gm_facet_guarded("GM_Extrusion", __LINE__, request, [this, &request] {
        // A side facet per outline point, and the two caps.
        int64_t count = 2;
        for (int32_t p = 0; p < numberOfProfiles(); ++p) count += outlinePointCount(profile(p));
        gm_check_facet_budget(count);
        auto facets = std::make_unique<GM_Facets>(request);
        ExtrusionFaceter faceter(*facets, height_, label(), request.wantsSurfaces());
        for (int32_t p = 0; p < numberOfProfiles(); ++p) faceter.addProfile(profile(p), sense(p) != 1);
        faceter.addCaps();
        // The explicit conversion makes the lambda return the base pointer type that calcFacets
        // returns.
        return std::unique_ptr<GM_FacetStructure>(std::move(facets));
    });
}

void GM_Extrusion::printOn(std::ostream& os) const {
    os << "object " << id() << " is GM_Extrusion[height=" << height_ << "\n";
    GM_SweptSolid::printOn(os);
    os << ")";
}

int32_t GM_Extrusion::memoryUse() const { return static_cast<int32_t>(sizeof(GM_Extrusion)) + sweptMemoryUse(); }
