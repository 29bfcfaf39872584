/*
 * Builds, measures and removes item trees for the tests. Volume, area, centre and moments are read
 * off computed facets, so a curved item gives the figures of its faceted shape, not of its exact
 * one. The adding helpers pass on or check the number answered by GM_Item::addMember, where 0
 * means that the member was taken.
 */
#include "compound_fixture.h"

#include <gtest/gtest.h>

#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_transform.h"

namespace gm_testing {

std::unique_ptr<GM_FacetStructure> facets_of(GM_Item& item, bool surfaces) {
    GM_FacetRequest request;
    request.setWantsSurfaces(surfaces);
    return GM_Item::computeFacets(item, request);
}

MassFigures mass_of(GM_Item& item) {
    MassFigures figures;
    std::unique_ptr<GM_FacetStructure> facets = facets_of(item);
    figures.volume = facets->massProperties(figures.area, figures.centre, figures.moments);
    return figures;
}

int32_t add_shifted(GM_Item& owner, GM_Item& member, double dx, double dy, double dz) {
    auto* shift = gm_make<GM_Transform>();
    shift->shift(dx, dy, dz);
    const int32_t answer = GM_Item::addMember(owner, member, shift);
    // A shift that the tree did not take has no reference and so no owner to remove it later.
    if (shift->references() == 0) gm_destroy(shift);
    return answer;
}

int32_t add_plain(GM_Item& owner, GM_Item& member) { return GM_Item::addMember(owner, member, nullptr); }

void add_member(GM_Item& owner, GM_Item& member, GM_Transform* transform) {
    ASSERT_EQ(GM_Item::addMember(owner, member, transform), 0);
}

void destroy_tree(GM_Item* root) {
    if (root == nullptr) return;
    root->removeAllMembers();
    gm_destroy(root);
}

}  // namespace gm_testing
