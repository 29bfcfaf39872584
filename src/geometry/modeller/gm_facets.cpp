#include "geometry/modeller/gm_facets.h"

#include <algorithm>
#include <cmath>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/modeller/gm_value_helpers.h"
#include "geometry/values/d3_limits_array.h"

namespace {

constexpr const char* kFacetsSource = "GM_Facets";

// Orders by z with NaN above everything, so that the order stays strict.
bool z_below(double a, double b) {
    if (std::isnan(a)) return false;
    return std::isnan(b) || a < b;
}

}  // namespace

GM_Facets::GM_Facets() = default;

GM_Facets::GM_Facets(const GM_FacetRequest& request) {
    if (request.wantsSurfaces()) surfaces_ = std::make_unique<std::vector<std::unique_ptr<GM_Surface>>>();
}

GM_Facets::GM_Facets(int32_t facets, int32_t edges, int32_t vertices) { reserve(facets, edges, vertices); }

GM_Facets::GM_Facets(const GM_Facets& other) : GM_FacetStructure(other) {
    reserve(other.numberOfFacets(), other.numberOfEdges(), other.numberOfVertices());
    if (other.hasSurfaces()) surfaces_ = std::make_unique<std::vector<std::unique_ptr<GM_Surface>>>();
    append(other);
    kind_ = other.kind_;
    normalisationStage_ = other.normalisationStage_;
}

GM_Facets& GM_Facets::operator=(const GM_Facets& other) {
    if (this == &other) return *this;
    clearContent();
    if (other.hasSurfaces()) surfaces_ = std::make_unique<std::vector<std::unique_ptr<GM_Surface>>>();
    append(other);
    kind_ = other.kind_;
    normalisationStage_ = other.normalisationStage_;
    GM_FacetStructure::operator=(other);
    return *this;
}

GM_Facets::~GM_Facets() = default;

void GM_Facets::clearContent() {
    facets_.clear();
    edges_.clear();
    vertices_.clear();
    sortedVertices_.clear();
    surfaces_.reset();
    clearLimits();
    kind_ = 3;
    normalisationStage_ = 2;
    pictureStatus_ = false;
}

void GM_Facets::reserve(int32_t facets, int32_t edges, int32_t vertices) {
    facets_.reserve(static_cast<std::size_t>(std::max(facets, 0)));
    edges_.reserve(static_cast<std::size_t>(std::max(edges, 0)));
    vertices_.reserve(static_cast<std::size_t>(std::max(vertices, 0)));
}

int32_t GM_Facets::addVertex(const D3_Point& p) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::addVertex", timing_switches().detailed_timing_on);
    vertices_.push_back(std::make_unique<D3_Point>(p));
    clearLimits();
    sortedVertices_.clear();
    return numberOfVertices() - 1;
}

int32_t GM_Facets::addEdge(int32_t start, int32_t end, int32_t label, GM_EdgeType type) {
    return addEdge(start, end, -1, -1, label, type);
}

int32_t GM_Facets::addEdge(int32_t start, int32_t end, int32_t facet0, int32_t facet1, int32_t label,
                           GM_EdgeType type) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::addEdge", timing_switches().detailed_timing_on);
    const auto facet_ok = [this](int32_t f) { return f == -1 || gm_in_range(f, numberOfFacets()); };
    if (!gm_in_range(start, numberOfVertices()) || !gm_in_range(end, numberOfVertices()) || !facet_ok(facet0) ||
        !facet_ok(facet1)) {
        gm_internal_fault(kFacetsSource, __LINE__);
        return -1;
    }
    edges_.push_back(std::make_unique<GM_Edge>(GM_Edge{this, start, end, facet0, facet1, label, type}));
    return numberOfEdges() - 1;
}

bool GM_Facets::validEdgeUses(const std::vector<int32_t>& uses) const {
    return std::all_of(uses.begin(), uses.end(),
                       [this](int32_t u) { return u >= 0 && gm_use_edge(u) < numberOfEdges(); });
}

int32_t GM_Facets::addFacet(const std::vector<int32_t>& uses, int32_t label) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::addFacet", timing_switches().detailed_timing_on);
    if (!validEdgeUses(uses)) {
        gm_internal_fault(kFacetsSource, __LINE__);
        return -1;
    }
    facets_.push_back(std::make_unique<GM_SuperFacet>(this, uses, label));
    const int32_t index = numberOfFacets() - 1;
    facets_.back()->setIndex(index);
    return index;
}

int32_t GM_Facets::addFacet(int32_t label) {
    facets_.push_back(std::make_unique<GM_SuperFacet>(this, label));
    return numberOfFacets() - 1;
}

int32_t GM_Facets::addFacet(const std::vector<int32_t>& uses, int32_t label, const GM_FacetRequest& request) {
    if (!request.wantsSurfaces()) return addFacet(uses, label);
    if (!hasSurfaces()) {
        gm_internal_fault(kFacetsSource, __LINE__);
        return addFacet(uses, label);
    }
    const int32_t index = addFacet(uses, numberOfSurfaces());
    if (index < 0) return -1;
    const D3_Plane& plane = facet(index).plane();
    return addSurface(gm_surface_flat, (plane.normal() * -plane.d()).asPoint(), plane.normal(), label);
}

int32_t GM_Facets::addSurface(int32_t type, const D3_Point& point, const D3_Vector& direction, int32_t label) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::addSurface", timing_switches().detailed_timing_on);
    if (!hasSurfaces()) {
        gm_internal_fault(kFacetsSource, __LINE__);
        return -1;
    }
    surfaces_->push_back(std::make_unique<GM_Surface>(GM_Surface{type, point, direction, label}));
    return numberOfSurfaces() - 1;
}

void GM_Facets::buildFacets() {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::buildFacets", timing_switches().detailed_timing_on);
    for (int32_t e = 0; e < numberOfEdges(); ++e) {
        for (int32_t side = 0; side < 2; ++side) {
            const int32_t f = edge(e).facet(side);
            if (f == -1) continue;
            if (!gm_in_range(f, numberOfFacets())) {
                gm_internal_fault(kFacetsSource, __LINE__);
                continue;
            }
            facet(f).addEdgeUse(gm_edge_use(e, side));
        }
    }
}

int32_t GM_Facets::realLabelOf(int32_t label) const {
    if (!hasSurfaces()) return label;
    if (!gm_in_range(label, numberOfSurfaces())) {
        gm_internal_fault(kFacetsSource, __LINE__);
        return label;
    }
    return surface(label).label;
}

int32_t GM_Facets::realLabel(int32_t f) const { return realLabelOf(facet(f).label()); }

void GM_Facets::getVertexLimitsArray(D3_LimitsArray& array, bool if_unformed) const {
    if (if_unformed && array.cellsFormed()) return;
    array.clear();
    array.reserve(numberOfVertices());
    for (const auto& p : vertices_) array.add(D3_Limits(*p, *p));
    array.formCells();
}

void GM_Facets::getEdgeLimitsArray(D3_LimitsArray& array, bool if_unformed) const {
    if (if_unformed && array.cellsFormed()) return;
    array.clear();
    array.reserve(numberOfEdges());
    for (const auto& e : edges_) array.add(e->limits());
    array.formCells();
}

void GM_Facets::getFacetLimitsArray(D3_LimitsArray& array, bool if_unformed) {
    if (if_unformed && array.cellsFormed()) return;
    array.clear();
    array.reserve(numberOfFacets());
    for (auto& f : facets_) array.add(f->limits());
    array.formCells();
}

void GM_Facets::sortVertices() const {
    // A binary insertion that places a new entry before the equal ones, so
    // equal z ends in descending index order.
    sortedVertices_.resize(vertices_.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        sortedVertices_[i] = static_cast<int32_t>(vertices_.size() - 1 - i);
    }
    std::stable_sort(sortedVertices_.begin(), sortedVertices_.end(),
                     [this](int32_t a, int32_t b) { return z_below(vertex(a).z(), vertex(b).z()); });
}

const std::vector<int32_t>& GM_Facets::sortedVertices() const {
    if (sortedVertices_.size() != vertices_.size()) sortVertices();
    return sortedVertices_;
}

int32_t GM_Facets::sortPos(double z) const {
    const std::vector<int32_t>& order = sortedVertices();
    const auto it = std::upper_bound(order.begin(), order.end(), z,
                                     [this](double value, int32_t v) { return z_below(value, vertex(v).z()); });
    return static_cast<int32_t>(it - order.begin());
}

void GM_Facets::append(const GM_Facets& other) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_Facets::append", timing_switches().detailed_timing_on);
    if (&other == this) {
        // Walking arrays while they grow would never end well.
        gm_internal_fault(kFacetsSource, __LINE__);
        return;
    }
    if (other.hasSurfaces() && !hasSurfaces()) gm_internal_fault(kFacetsSource, __LINE__);
    if (hasSurfaces() && !other.hasSurfaces()) gm_internal_fault(kFacetsSource, __LINE__);
    reserve(numberOfFacets() + other.numberOfFacets(), numberOfEdges() + other.numberOfEdges(),
            numberOfVertices() + other.numberOfVertices());
    const int32_t nv = numberOfVertices();
    const int32_t ne2 = 2 * numberOfEdges();
    const int32_t ns = other.hasSurfaces() && hasSurfaces() ? numberOfSurfaces() : 0;
    for (const auto& p : other.vertices_) vertices_.push_back(std::make_unique<D3_Point>(*p));
    for (const auto& e : other.edges_) {
        edges_.push_back(
            std::make_unique<GM_Edge>(GM_Edge{this, e->start + nv, e->end + nv, -1, -1, e->label, e->type}));
    }
    std::vector<int32_t> uses;
    for (const auto& f : other.facets_) {
        uses = f->uses();
        for (int32_t& u : uses) u += ne2;
        addFacet(uses, f->label() + ns);
    }
    if (other.hasSurfaces()) copySurfaces(other, false);
    normalisationStage_ = std::min(normalisationStage_, other.normalisationStage_);
    sortedVertices_.clear();
    clearLimits();
}

void GM_Facets::copySurfaces(const GM_Facets& other, bool reverse) {
    if (!hasSurfaces()) {
        gm_internal_fault(kFacetsSource, __LINE__);
        return;
    }
    if (!other.hasSurfaces()) {
        gm_internal_fault(kFacetsSource, __LINE__);
        return;
    }
    const int32_t count = other.numberOfSurfaces();
    for (int32_t i = 0; i < count; ++i) {
        auto copy = std::make_unique<GM_Surface>(other.surface(i));
        if (reverse && copy->type == gm_surface_flat) copy->direction = -copy->direction;
        surfaces_->push_back(std::move(copy));
    }
}
