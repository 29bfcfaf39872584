#pragma once
// Trees for the function-interface tests, built the way callers build them:
// items by their creation functions, members through addMember.
#include <cstdint>
#include <initializer_list>

#include "geometry/modeller/gm_item.h"
#include "geometry/values/d3_point_vector.h"

namespace gm_testing {

GM_Item& item_of(int32_t id);
// A new transform object shifting by v.
int32_t shift_transform(const D3_Vector& v);
// A new solid combination (or, with aggregate, an aggregate combination) of
// the operation over the members, each placed by its transform (0 for none).
struct Placed {
    int32_t member;
    int32_t transform = 0;
};
int32_t solid_combination(int32_t operation, std::initializer_list<Placed> members);
int32_t aggregate_combination(int32_t operation, std::initializer_list<Placed> members);
// A new closed square profile from (0, 0) with sides along the axes.
int32_t square_profile(double side);
// The user facets of the item as the facet-structure function makes them.
int32_t user_facets_of(int32_t item);

}  // namespace gm_testing
