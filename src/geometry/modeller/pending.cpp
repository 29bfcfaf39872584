// Stand-ins of the facet structures until the facet records are built: a
// simple structure keeps its vertices and edges and no facets or surfaces.
#include <cmath>
#include <ostream>

#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/values/geometry_numbers.h"

void GM_SuperFacetDelete::operator()(GM_SuperFacet* facet) const noexcept {
    if (facet != nullptr) gm_internal_fault("GM_Facets", __LINE__);
}

GM_FacetStructure& GM_FacetStructure::operator=(const GM_FacetStructure& other) {
    pictureStatus_ = other.pictureStatus_;
    return *this;
}

GM_FacetStructure::~GM_FacetStructure() = default;

const D3_Limits& GM_FacetStructure::limits() const {
    if (!limits_) calcLimits();
    return *limits_;
}

void GM_FacetStructure::printOn(std::ostream& os) const {
    os << "GM_FacetStructure[  ; pictureStatus : " << pictureStatus_ << " ]\n";
}

std::ostream& operator<<(std::ostream& os, const GM_FacetStructure& facets) {
    facets.printOn(os);
    return os;
}

GM_Facets::GM_Facets() = default;
GM_Facets::GM_Facets(const GM_FacetRequest& /*request*/) {}
GM_Facets::GM_Facets(int32_t /*facets*/, int32_t /*edges*/, int32_t /*vertices*/) {}
GM_Facets::GM_Facets(const GM_Facets& other) : GM_FacetStructure(other) { append(other); }
GM_Facets& GM_Facets::operator=(const GM_Facets& other) {
    if (this == &other) return *this;
    GM_FacetStructure::operator=(other);
    edges_.clear();
    vertices_.clear();
    append(other);
    return *this;
}
GM_Facets::~GM_Facets() = default;

int32_t GM_Facets::addVertex(const D3_Point& p) {
    vertices_.push_back(std::make_unique<D3_Point>(p));
    clearLimits();
    return numberOfVertices() - 1;
}

int32_t GM_Facets::addEdge(int32_t start, int32_t end, int32_t label, GM_EdgeType type) {
    return addEdge(start, end, -1, -1, label, type);
}

int32_t GM_Facets::addEdge(int32_t start, int32_t end, int32_t facet0, int32_t facet1, int32_t label,
                           GM_EdgeType type) {
    edges_.push_back(std::make_unique<GM_Edge>(GM_Edge{this, start, end, facet0, facet1, label, type}));
    return numberOfEdges() - 1;
}

int32_t GM_Facets::addFacet(const std::vector<int32_t>& /*uses*/, int32_t /*label*/) {
    gm_internal_fault("GM_Facets", __LINE__);
    return -1;
}

int32_t GM_Facets::addFacet(int32_t /*label*/) {
    gm_internal_fault("GM_Facets", __LINE__);
    return -1;
}

int32_t GM_Facets::addFacet(const std::vector<int32_t>& uses, int32_t label, const GM_FacetRequest& /*request*/) {
    return addFacet(uses, label);
}

void GM_Facets::append(const GM_Facets& other) {
    const int32_t nv = numberOfVertices();
    for (int32_t i = 0; i < other.numberOfVertices(); ++i) addVertex(other.vertex(i));
    for (int32_t i = 0; i < other.numberOfEdges(); ++i) {
        const GM_Edge& e = other.edge(i);
        addEdge(e.start + nv, e.end + nv, e.label, e.type);
    }
}

std::unique_ptr<GM_FacetStructure> GM_Facets::copy() const { return std::make_unique<GM_Facets>(*this); }

std::unique_ptr<GM_Facets> GM_Facets::solidCopy() const {
    return kind_ == 3 ? std::make_unique<GM_Facets>(*this) : std::make_unique<GM_Facets>();
}

void GM_Facets::split(GM_FacetStructure*& solid, GM_FacetStructure*& other) {
    solid = kind_ == 3 ? this : nullptr;
    other = kind_ == 3 ? nullptr : this;
}

void GM_Facets::splitAndRelease(std::unique_ptr<GM_FacetStructure> self, std::unique_ptr<GM_FacetStructure>& solid,
                                std::unique_ptr<GM_FacetStructure>& other) {
    (kind_ == 3 ? solid : other) = std::move(self);
}

bool GM_Facets::isEqual(const GM_FacetStructure& /*other*/) const { return false; }

void GM_Facets::transform(const D3_Transform& t) {
    clearLimits();
    for (auto& p : vertices_) *p = t.apply(*p);
}

void GM_Facets::reLabel(int32_t factor, int32_t offset) {
    if (factor == 1 && offset == 0) return;
    for (auto& e : edges_) e->label = offset + factor * e->label;
}

void GM_Facets::clearFacetCaches() {}

std::unique_ptr<GM_FacetStructure> GM_Facets::combineWith(GM_FacetStructure& /*other*/, int32_t /*operation*/,
                                                           int32_t /*mode*/) {
    return copy();
}

double GM_Facets::massProperties(double& area, D3_Point& centre, D3_Matrix& second_moments) {
    area = 0.0;
    centre = D3_Point();
    second_moments = D3_Matrix();
    return 0.0;
}

void GM_Facets::nearestCrossing(const D3_Point& /*start*/, D3_Point& /*end*/, D3_Plane& /*plane*/,
                                int32_t& /*label*/) {}

void GM_Facets::wireCounts(int32_t& vertices, int32_t& edges) const {
    vertices = kind_ < 2 ? numberOfVertices() : 0;
    edges = kind_ < 2 ? numberOfEdges() : 0;
}

void GM_Facets::exportWire(std::vector<D3_Point>& /*points*/, std::vector<int32_t>& /*indices*/) const {}

int32_t GM_Facets::keepSurfaces() { return 0; }

void GM_Facets::dropSurfaces() {}

void GM_Facets::resetPicture() { pictureStatus_ = true; }

int64_t GM_Facets::memoryUsage() const { return static_cast<int64_t>(sizeof(GM_Facets)); }

void GM_Facets::calcLimits() const {
    limits_ = std::make_unique<D3_Limits>();
    for (const auto& p : vertices_) limits_->add(*p);
}

D3_Limits GM_Facets::transformedLimits(const D3_Transform& t) const {
    D3_Limits box;
    for (const auto& p : vertices_) box.add(t.apply(*p));
    return box;
}

void GM_Facets::printOn(std::ostream& os) const {
    os << "GM_Facets[\n ";
    GM_FacetStructure::printOn(os);
    os << "\nnormalisationStage_ : " << normalisationStage_ << "\n   theVertices[\n";
    for (int32_t i = 0; i < numberOfVertices(); ++i) os << "      " << i << ": " << vertex(i) << "\n";
    os << "   ]\n   theEdges[\n";
    for (int32_t i = 0; i < numberOfEdges(); ++i) {
        os << "      " << i << ": ";
        edge(i).printOn(os);
    }
    os << "   ]\n   theFacets[\n   ]\n   theLines[\n   ]\n]\n";
}

// The solid primitives' own geometry.

#include <limits>

#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_cylinder.h"
#include "geometry/modeller/gm_null.h"
#include "geometry/modeller/gm_pyramid.h"

std::unique_ptr<GM_Facets> GM_SolidPrimitive::makeFacets(const GM_FacetRequest& request) {
    return std::make_unique<GM_Facets>(request);
}

void GM_SolidPrimitive::extentAlong(const D3_Vector& /*direction*/, double /*centre*/, double& low, double& high) const {
    low = std::numeric_limits<double>::max();
    high = -std::numeric_limits<double>::max();
}

void GM_SolidPrimitive::expand(double /*distance*/, int32_t /*facet_allowance*/, double /*minimum_size*/) {}

bool GM_Facets::normalise(double /*tolerance*/, double /*angle*/, int32_t /*level*/) { return false; }

std::unique_ptr<GM_FacetStructure> GM_Block::calcFacets(const GM_FacetRequest& request) {
    return std::make_unique<GM_Facets>(request);
}

std::unique_ptr<GM_FacetStructure> GM_Cylinder::calcFacets(const GM_FacetRequest& request) {
    return std::make_unique<GM_Facets>(request);
}

std::unique_ptr<GM_FacetStructure> GM_Pyramid::calcFacets(const GM_FacetRequest& request) {
    return std::make_unique<GM_Facets>(request);
}

D3_Limits GM_Null::limits(const D3_Transform& /*transform*/) { return {}; }
