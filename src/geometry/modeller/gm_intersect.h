#pragma once
// The exact predicates on which the set operations, the intersection curves
// and the clash tests rest. Everything works on the projection onto the x-y
// plane, with heights along z, and takes no tolerance: ties are broken by
// half-open rules. Each test comes in a mirrored pair, one form for a point or
// edge of the first operand and one for the second, which settle every tie
// the opposite way, so that a point or edge shared by the operands is never
// counted by both or by neither.
//
// A facet loop that does not close upsets the balance that each test checks;
// it is reported as an internal fault and the counts are used as computed.
#include <cstdint>

#include "geometry/values/d3_point_vector.h"

class GM_FacetBoxIndex;
class GM_Facets;
class GM_SuperFacet;

// The containment number of p in s: the facets above p counted with their
// orientation (1 inside a closed outward-oriented solid, 0 outside). For a
// point of the first operand.
int32_t clashVtSo3D(const D3_Point& p, const GM_Facets& s);
// The same from the facets below p, for a point of the second operand.
int32_t clashSoVt3D(const GM_Facets& s, const D3_Point& p);
// Both with the facets of s found through an index over them: the same
// counts, for the many points of one operand.
int32_t clashVtSo3D(const D3_Point& p, const GM_Facets& s, GM_FacetBoxIndex& index);
int32_t clashSoVt3D(const GM_Facets& s, const D3_Point& p, GM_FacetBoxIndex& index);

// How often the edge e0 e1 passes through f: +1 leaving the solid whose
// boundary f is, -1 entering, 0 not at all; on a crossing x, y and z are set
// to where. For an edge of the first operand.
int32_t clashEdFc3D(const D3_Point& e0, const D3_Point& e1, const GM_SuperFacet& f, double& x, double& y, double& z);
// The same for an edge of the second operand.
int32_t clashFcEd3D(const GM_SuperFacet& f, const D3_Point& e0, const D3_Point& e1, double& x, double& y, double& z);

// The signed count of f's projection about p (+1 inside a loop anticlockwise
// seen from +z, -1 clockwise, 0 outside), by a ray towards +y; when not 0,
// height is f's z over p.
int32_t clashVtFc2D(const D3_Point& p, const GM_SuperFacet& f, double& height);
// The same by a ray towards -y, with the mirrored boundary rules.
int32_t clashFcVt2D(const GM_SuperFacet& f, const D3_Point& p, double& height);

// Whether a b straddles the plane x = p.x (one end above p.x, the other not):
// +1 when b is the end above, -1 when a is, 0 when it does not straddle; y
// and z are then set to the segment's values at p.x.
int32_t clashEdVt2D(const D3_Point& p, const D3_Point& a, const D3_Point& b, double& y, double& z);
// The same with the mirrored rule (one end below p.x, the other not): +1
// when a is the end below, -1 when b is.
int32_t clashVtEd2D(const D3_Point& a, const D3_Point& b, const D3_Point& p, double& y, double& z);

// Whether the projections of e0 e1 and s0 s1 cross: +1 when the second
// crosses the first from its right to its left seen from +z, -1 the other
// way, 0 not at all; on a crossing x and y are set to where, z_first and
// z_second to the two segments' heights there.
int32_t clashEdEd2D(const D3_Point& e0, const D3_Point& e1, const D3_Point& s0, const D3_Point& s1, double& x,
                    double& y, double& z_first, double& z_second);
