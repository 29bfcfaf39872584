// Stand-ins of the facet structures until they are built: a simple structure
// keeps its vertices and edges and no facets, surfaces or lines; the solid
// primitives facet to nothing and have no extent. The circle segment rule is
// already the library's own, as span faceting depends on it.
#include <cmath>
#include <ostream>

#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/values/geometry_numbers.h"

namespace {

const char* edge_type_word(GM_EdgeType type) {
    static constexpr const char* kWords[] = {" Intersection",        " Invisible",      " Visible",
                                             " Set-op intersection", " Curve",          " Invisible silhouette",
                                             " Back invisible",      " Visible silhouette", " Back visible"};
    return type >= 0 && type <= 8 ? kWords[type] : "";
}

}  // namespace

void GM_FacetStructure::printOn(std::ostream& os) const { os << "GM_FacetStructure[  ; pictureStatus : 0 ]\n"; }

std::ostream& operator<<(std::ostream& os, const GM_FacetStructure& facets) {
    facets.printOn(os);
    return os;
}

GM_Facets::GM_Facets(const GM_FacetRequest& /*request*/) {}

int32_t GM_Facets::addVertex(const D3_Point& p) {
    vertices_.push_back(p);
    return numberOfVertices() - 1;
}

int32_t GM_Facets::addEdge(int32_t start, int32_t end, int32_t label, GM_EdgeType type) {
    edges_.push_back(GM_Edge{start, end, -1, -1, label, type});
    return numberOfEdges() - 1;
}

std::unique_ptr<GM_FacetStructure> GM_Facets::copy() const { return std::make_unique<GM_Facets>(*this); }

void GM_Facets::transform(const D3_Transform& t) {
    for (D3_Point& p : vertices_) p = t.apply(p);
}

void GM_Facets::reLabel(int32_t multiplier, int32_t offset) {
    if (multiplier == 1 && offset == 0) return;
    for (GM_Edge& e : edges_) e.label = multiplier * e.label + offset;
}

D3_Limits GM_Facets::calcLimits() const {
    D3_Limits box;
    for (const D3_Point& p : vertices_) box.add(p);
    return box;
}

D3_Limits GM_Facets::transformedLimits(const D3_Transform& t) const {
    D3_Limits box;
    for (const D3_Point& p : vertices_) box.add(t.apply(p));
    return box;
}

void GM_Facets::printOn(std::ostream& os) const {
    os << "GM_Facets[\n ";
    GM_FacetStructure::printOn(os);
    os << "\nnormalisationStage_ : 2\n   theVertices[\n";
    for (std::size_t i = 0; i < vertices_.size(); ++i) os << "      " << i << ": " << vertices_[i] << "\n";
    os << "   ]\n   theEdges[\n";
    for (std::size_t i = 0; i < edges_.size(); ++i) {
        const GM_Edge& e = edges_[i];
        os << "      " << i << ": GM_Edge[" << e.start << " " << e.end << " " << e.facet0 << " " << e.facet1 << " "
           << e.label << edge_type_word(e.type) << "]\n";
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

bool GM_Facets::normalise(double /*normalisation_tolerance*/, double /*tangent_tolerance*/, int32_t /*stage*/) {
    return false;
}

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
