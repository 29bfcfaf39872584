#pragma once
// One straight edge of a facet structure: its two vertex indices, the facet
// on each side (side 0 runs from start to end, side 1 back), a user label and
// the edge type. The owning structure holds the vertices it indexes.
#include <cstdint>
#include <iosfwd>
#include <string_view>

#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_point_vector.h"

class GM_Facets;

using GM_EdgeType = int32_t;

inline constexpr GM_EdgeType gm_edge_intersection = 0;
inline constexpr GM_EdgeType gm_edge_invisible = 1;  // inside one smooth surface
inline constexpr GM_EdgeType gm_edge_visible = 2;    // a feature edge
inline constexpr GM_EdgeType gm_edge_set_op = 3;     // laid by a set operation
inline constexpr GM_EdgeType gm_edge_curve = 4;
inline constexpr GM_EdgeType gm_edge_invisible_silhouette = 5;
inline constexpr GM_EdgeType gm_edge_back_invisible = 6;
inline constexpr GM_EdgeType gm_edge_visible_silhouette = 7;
inline constexpr GM_EdgeType gm_edge_back_visible = 8;

// The word an edge prints for its type, with its leading blank; empty for a
// value outside 0 to 8.
std::string_view gm_edge_type_word(GM_EdgeType type);

// An edge use names an edge and the way a facet runs along it.
constexpr int32_t gm_edge_use(int32_t edge, int32_t side) { return 2 * edge + side; }
constexpr int32_t gm_use_edge(int32_t use) { return use / 2; }
constexpr int32_t gm_use_side(int32_t use) { return use % 2; }

class GM_Edge {
public:
    GM_Facets* owner = nullptr;
    int32_t start = 0;
    int32_t end = 0;
    int32_t facet0 = -1;  // runs from start to end; -1 none
    int32_t facet1 = -1;  // runs from end to start; -1 none
    int32_t label = 0;
    GM_EdgeType type = gm_edge_visible;

    int32_t facet(int32_t side) const { return side == 0 ? facet0 : facet1; }
    void setFacet(int32_t side, int32_t facet) { (side == 0 ? facet0 : facet1) = facet; }
    // Defined inline in gm_facets.h.
    const D3_Point& startPoint() const;
    const D3_Point& endPoint() const;
    // The box of the two ends.
    D3_Limits limits() const;
    double minZ() const;
    double maxZ() const;
    // Whether both ends lie beyond one x or y side of the box.
    bool isOutsideXY(const D3_Limits& box) const;
    // The facet leaves the sides that name it; a visible or invisible edge
    // becomes a silhouette, a silhouette a back edge.
    void removeFacet(int32_t facet);
    // "GM_Edge[start end facet0 facet1 label" and the type word, "]", a line end.
    void printOn(std::ostream& os) const;
};

// The inline accessors that reach the owner's vertices.
#include "geometry/modeller/gm_facets.h"
