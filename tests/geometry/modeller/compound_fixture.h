#pragma once
// Trees of compound items for the combination and normalisation tests, and
// the figures their facets are judged by.
#include <cstdint>
#include <memory>

#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_item.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_point_vector.h"

class GM_Transform;

namespace gm_testing {

struct MassFigures {
    double volume = 0;
    double area = 0;
    D3_Point centre;
    D3_Matrix moments;
};

// The item's facets as the tree asks for them (validity checked first).
std::unique_ptr<GM_FacetStructure> facets_of(GM_Item& item, bool surfaces = false);
MassFigures mass_of(GM_Item& item);
// Adds member under a new shift, or under no transform when none is given;
// the answer of GM_Item::addMember.
int32_t add_shifted(GM_Item& owner, GM_Item& member, double dx, double dy, double dz);
int32_t add_plain(GM_Item& owner, GM_Item& member);
// Adds member under the transform (none when null); a refusal fails the test.
void add_member(GM_Item& owner, GM_Item& member, GM_Transform* transform = nullptr);
// Removes the item (when there is one) with every member left without
// another owner.
void destroy_tree(GM_Item* root);

}  // namespace gm_testing
