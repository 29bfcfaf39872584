#pragma once
// What the primitive tests ask of every faceted solid.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_item.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/modeller/gm_user_object.h"

namespace gm_testing {

// The item's facets as the item tree asks for them, or null when they are
// not a plain structure.
std::unique_ptr<GM_Facets> primitive_facets(GM_Item& item, bool surfaces = false);
// The start vertex of each use of a facet, in order.
std::vector<int32_t> loop_of(const GM_SuperFacet& facet);
// Every edge used exactly once in each direction, by facets on both sides;
// empty when so, else what is wrong.
std::string edge_use_faults(const GM_Facets& facets);
// The volume after normalising to stage 2 with the library's defaults.
double normalised_volume(GM_Facets& facets);
// The object's printout.
std::string text_of(const GM_UserObject& object);

// An item's expected interval along a direction with an offset.
struct ExtentCase {
    const GM_3DItem* item;
    D3_Vector direction;
    double centre;
    double low;
    double high;
};
void expect_extents(std::span<const ExtentCase> cases);

}  // namespace gm_testing
