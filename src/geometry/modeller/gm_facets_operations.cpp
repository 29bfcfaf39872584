// What a facet structure does as a whole: placing, relabelling, copying,
// comparing, combining, measuring and handing out its wires.
#include <algorithm>
#include <cstdint>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_combine.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_intersect.h"
#include "geometry/modeller/gm_label_map.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_super_facet.h"

namespace {

// Applies operations to a whole set of facets, edges and vertices. Moving the points also drops or
// repairs what was derived from them: limits, facet boxes, facet caches and the z order of the
// vertices. kind_ steers several methods: 3 goes to the solid side of a split, while 0 and 1 have
// wires to count. Combining writes into a fresh structure, and measuring sums over the facets
// before dividing by the volume.
constexpr const char* kFacetsOperationsSource = "GM_Facets";

}  // namespace

void GM_Facets::calcLimits() const {
    auto box = std::make_unique<D3_Limits>();
    for (const D3_Point& p : vertices_) box->add(p);
    limits_ = std::move(box);
}

// Every vertex is moved, not the corners of the stored box, so the result fits the moved points
// tightly after a rotation too. limits_ stays as it is.
D3_Limits GM_Facets::transformedLimits(const D3_Transform& t) const {
    D3_Limits box;
    for (const D3_Point& p : vertices_) box.add(t.apply(p));
    return box;
}

std::unique_ptr<GM_FacetStructure> GM_Facets::copy() const { return std::make_unique<GM_Facets>(*this); }

// Any other kind gives an empty structure and not null, so combineWith can dereference the result
// unchecked.
std::unique_ptr<GM_Facets> GM_Facets::solidCopy() const {
    return kind_ == 3 ? std::make_unique<GM_Facets>(*this) : std::make_unique<GM_Facets>();
}

// Exactly one of the two is set. Both are plain pointers to this object, so no ownership passes.
void GM_Facets::split(GM_FacetStructure*& solid, GM_FacetStructure*& other) {
    solid = kind_ == 3 ? this : nullptr;
    other = kind_ == 3 ? nullptr : this;
}

// self must own this very object. If it does not, the fault is reported, both results stay null
// and whatever self held is destroyed with the parameter.
void GM_Facets::splitAndRelease(std::unique_ptr<GM_FacetStructure> self, std::unique_ptr<GM_FacetStructure>& solid,
                                std::unique_ptr<GM_FacetStructure>& other) {
    solid.reset();
    other.reset();
    if (self.get() != this) {
        gm_internal_fault(kFacetsOperationsSource, __LINE__);
        return;
    }
    (kind_ == 3 ? solid : other) = std::move(self);
}

// Records are compared index by index, so the same shape stored in another order is unequal.
// Labels and surfaces are not compared.
bool GM_Facets::isEqual(const GM_FacetStructure& other) const {
    const auto* facets = dynamic_cast<const GM_Facets*>(&other);
    if (facets == nullptr || facets->numberOfFacets() != numberOfFacets() ||
        facets->numberOfEdges() != numberOfEdges() || facets->numberOfVertices() != numberOfVertices()) {
        return false;
    }
    for (int32_t i = 0; i < numberOfFacets(); ++i) {
        if (facet(i).uses() != facets->facet(i).uses()) return false;
    }
    for (int32_t i = 0; i < numberOfEdges(); ++i) {
        const GM_Edge& a = edge(i);
        const GM_Edge& b = facets->edge(i);
        if (a.start != b.start || a.end != b.end || a.facet0 != b.facet0 || a.facet1 != b.facet1) return false;
    }
    for (int32_t i = 0; i < numberOfVertices(); ++i) {
        if (!(vertex(i) == facets->vertex(i))) return false;
    }
    return true;
}

void GM_Facets::transform(const D3_Transform& t) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::transform", timing_switches().detailed_timing_on);
    clearLimits();
    dropFacetBoxes();
    for (D3_Point& p : vertices_) p = t.apply(p);
    clearFacetCaches();
    if (hasSurfaces()) {
        for (GM_Surface& s : *surfaces_) s.transform(t);
    }
    // The new z is the bottom row applied to the old point plus a shift:
    // only a z-only row keeps the order, a negative one turns it round.
    const D3_Matrix& r = t.rotation();
    // The order rises in z. With a bottom row of (0, 0, -1), heights 1, 2, 5 become -1, -2, -5, so
    // reading the list backwards is enough and no sort is needed.
    if (r(2, 0) != 0.0 || r(2, 1) != 0.0) {
        sortedVertices_.clear();
    } else if (r(2, 2) < 0.0) {
        std::reverse(sortedVertices_.begin(), sortedVertices_.end());
    }
}

void GM_Facets::reLabel(int32_t factor, int32_t offset) {
    if (factor == 1 && offset == 0) return;
    // With surfaces kept, a facet's label is an index into surfaces_. Mapping that index would
    // break the link, so the surface's own label is mapped instead.
    if (hasSurfaces()) {
        for (GM_Surface& s : *surfaces_) s.label = gm_map_label(s.label, factor, offset);
    } else {
        for (GM_SuperFacet& f : facets_) f.setLabel(gm_map_label(f.label(), factor, offset));
    }
    for (GM_Edge& e : edges_) e.label = gm_map_label(e.label, factor, offset);
}

// The array keeps its length, since its entries are matched to the facets by index.
void GM_Facets::clearFacetCaches() {
    for (GM_FacetCache& c : facetCaches_) c = GM_FacetCache();
}

std::unique_ptr<GM_FacetStructure> GM_Facets::combineWith(GM_FacetStructure& other, int32_t operation,
                                                           int32_t mode) {
    // In mode 1 a structure of kind below 3 comes back as a plain copy, and operation and other
    // are ignored.
    if (mode == 1 && kind_ < 3) return copy();
    auto result = std::make_unique<GM_Facets>();
    if (auto* simple = dynamic_cast<GM_Facets*>(&other)) {
        gm_combine(operation, *this, *simple, *result);
        return result;
    }
    // A composite cuts as the one solid its parts make together.
    std::unique_ptr<GM_Facets> cutter = other.solidCopy();
    gm_combine(operation, *this, *cutter, *result);
    return result;
}

double GM_Facets::massProperties(double& area, D3_Point& centre, D3_Matrix& second_moments) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::massProperties", timing_switches().detailed_timing_on);
    GM_MassSums sums;
    for (const GM_SuperFacet& f : facets_) f.addMass(sums);
    area = sums.area;
    const double volume = sums.volume;
    D3_Vector first_moment = sums.first;
    second_moments = D3_Matrix(0.0);
    sums.addInertiaTo(second_moments);
    // A volume of zero or less leaves the sums undivided, and centre is then the raw first moment.
    // With volume 8 and first moment (8, 16, 24) the centre is (1, 2, 3).
    if (volume > 0.0) {
        first_moment /= volume;
        second_moments = second_moments / volume;
    }
    centre = first_moment.asPoint();
    return volume;
}

// end is pulled back to each crossing found, so later facets are tested against a shorter segment
// and the last hit is the nearest one. Without a hit, end, plane and label keep the caller's
// values.
void GM_Facets::nearestCrossing(const D3_Point& start, D3_Point& end, D3_Plane& plane, int32_t& label) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::nearestCrossing", timing_switches().detailed_timing_on);
    for (int32_t i = 0; i < numberOfFacets(); ++i) {
        GM_SuperFacet& f = facet(i);
        if (!f.limits().overlaps(D3_Limits(start, end))) continue;
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        if (clashEdFc3D(start, end, f, x, y, z) == 0) continue;
        const D3_Point crossing(x, y, z);
        // Touching at either end does not count. This also keeps a second facet through the same
        // crossing from replacing the first.
        if (crossing == start || crossing == end) continue;
        end = crossing;
        plane = f.plane();
        label = realLabel(i);
    }
}

void GM_Facets::wireCounts(int32_t& vertices, int32_t& edges) const {
    const bool wire = kind_ == 0 || kind_ == 1;
    vertices = wire ? numberOfVertices() : 0;
    edges = wire ? numberOfEdges() : 0;
}

void GM_Facets::exportWire(std::vector<D3_Point>& points, std::vector<int32_t>& indices) const {
    // Indices count from 1 and continue after the points already there: with 4 points present, an
    // edge from 0 to 2 is written as 5 and 7. The size must be read before the new points are
    // appended.
    const auto first = static_cast<int32_t>(points.size()) + 1;
    indices.reserve(indices.size() + 2 * edges_.size());
    for (const GM_Edge& e : edges_) {
        indices.push_back(e.start + first);
        indices.push_back(e.end + first);
    }
    points.reserve(points.size() + vertices_.size());
    for (const D3_Point& p : vertices_) points.push_back(p);
}

void GM_Facets::resetPicture() {
    pictureStatus_ = true;
    for (GM_SuperFacet& f : facets_) f.setProjectionAxes(0, 1);
}
