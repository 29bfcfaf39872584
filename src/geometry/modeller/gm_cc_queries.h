#pragma once
// The function interface's queries of one item: mass properties, ray hits on
// user facets, members, owners and holes.
#include <array>
#include <cstdint>

#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"

// Volume, surface area, centre of gravity and the second-moment tensor about
// the item's origin (diagonal the integral of y^2 + z^2 and so on, off the
// diagonal minus the integral of xy and so on) divided by the volume. A bad
// id leaves every output untouched.
void gm_QueryMass(int32_t item, double& volume, double& area, D3_Point& centre, D3_Matrix& inertia);
// The first crossing of the ray from start along direction with a facet of a
// user-facet item, beyond the start: its point, the facet's plane (normal and
// distance) and label. False, the outputs untouched, when there is none or
// start or direction is zero or not finite.
bool gm_QueryRay(int32_t item, const D3_Point& start, const D3_Vector& direction, D3_Point& hit,
                 std::array<double, 4>& plane, int32_t& label);
int32_t gm_QueryNumberOfMembers(int32_t item);
// Index from 1; 0 on any failure.
int32_t gm_QueryMember(int32_t item, uint32_t index);
int32_t gm_QueryNumberOfOwners(int32_t item);
int32_t gm_QueryOwner(int32_t item, uint32_t index);
bool gm_QueryIfHasHoles(int32_t item);
