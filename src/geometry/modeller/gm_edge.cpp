/*
 * Answers box questions about one edge from its two end points, and keeps its sides and type in
 * step as facets are removed. The ends are looked up through the owner, so an edge needs one
 * before its limits are asked for.
 */
#include "geometry/modeller/gm_edge.h"

#include <algorithm>
#include <array>
#include <ostream>

#include "geometry/modeller/gm_facets.h"

std::string_view gm_edge_type_word(GM_EdgeType type) {
    static constexpr std::array<std::string_view, 9> kWords{
        " Intersection",        " Invisible",      " Visible",
        " Set-op intersection", " Curve",          " Invisible silhouette",
        " Back invisible",      " Visible silhouette", " Back visible"};
    return type >= 0 && type <= 8 ? kWords[static_cast<std::size_t>(type)] : std::string_view();
}

D3_Limits GM_Edge::limits() const { return {startPoint(), endPoint()}; }

double GM_Edge::minZ() const { return std::min(startPoint().z(), endPoint().z()); }

double GM_Edge::maxZ() const { return std::max(startPoint().z(), endPoint().z()); }

// Only a quick rejection: false does not prove that the edge meets the box, as it may pass
// diagonally by a corner. Touching a side does not count as outside.
bool GM_Edge::isOutsideXY(const D3_Limits& box) const {
    const D3_Point& a = startPoint();
    const D3_Point& b = endPoint();
    return (a.x() < box.minX() && b.x() < box.minX()) || (a.x() > box.maxX() && b.x() > box.maxX()) ||
           (a.y() < box.minY() && b.y() < box.minY()) || (a.y() > box.maxY() && b.y() > box.maxY());
}

// The type moves on at each call, so call this once per departing facet: visible (2) becomes 7,
// then 8. Intersection, set-operation and curve edges keep their type.
void GM_Edge::removeFacet(int32_t facet) {
    if (facet0 == facet) facet0 = -1;
    if (facet1 == facet) facet1 = -1;
    switch (type) {
        case gm_edge_invisible: type = gm_edge_invisible_silhouette; break;
        case gm_edge_visible: type = gm_edge_visible_silhouette; break;
        case gm_edge_invisible_silhouette: type = gm_edge_back_invisible; break;
        case gm_edge_visible_silhouette: type = gm_edge_back_visible; break;
        default: break;
    }
}

void GM_Edge::printOn(std::ostream& os) const {
    os << "GM_Edge[" << start << " " << end << " " << facet0 << " " << facet1 << " " << label
       << gm_edge_type_word(type) << "]\n";
}
