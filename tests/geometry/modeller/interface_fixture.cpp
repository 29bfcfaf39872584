/*
 * Builds small objects for the interface tests and hands them back by id, the form the tested
 * functions take. Both combination helpers make an empty owner and pass it to with_members, which
 * looks up each member and transform and attaches them in the order given.
 */
#include "interface_fixture.h"

#include <gtest/gtest.h>

#include "geometry/modeller/gm_aggregate_combination.h"
#include "geometry/modeller/gm_cc_profiles.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_solid_combination.h"
#include "geometry/modeller/gm_solid_user_facets.h"
#include "geometry/modeller/gm_transform.h"

namespace gm_testing {

GM_Item& item_of(int32_t id) {
    GM_UserObject* object = gm_find_object(id);
    // Box and profile both answer to type 1, and the cast below relies on it. A failure prints the
    // id.
    EXPECT_TRUE(object != nullptr && object->isOfType(1)) << id;
    return *static_cast<GM_Item*>(object);
}

int32_t shift_transform(const D3_Vector& v) {
    const int32_t t = gm_CreateTransform();
    gm_ShiftTransform(t, v);
    return t;
}

namespace {

int32_t with_members(GM_Item& owner, std::initializer_list<Placed> members) {
    for (const Placed& p : members) {
        // A transform id of 0 becomes a null pointer, meaning the member is added without one.
        auto* transform = p.transform != 0 ? static_cast<GM_Transform*>(gm_find_object(p.transform)) : nullptr;
        EXPECT_EQ(GM_Item::addMember(owner, item_of(p.member), transform), 0);
    }
    return owner.id();
}

}  // namespace

int32_t solid_combination(int32_t operation, std::initializer_list<Placed> members) {
    return with_members(*gm_make<GM_SolidCombination>(operation), members);
}

int32_t aggregate_combination(int32_t operation, std::initializer_list<Placed> members) {
    return with_members(*gm_make<GM_AggregateCombination>(operation), members);
}

int32_t square_profile(double side) {
    // For side 10 the corners are (0, 0), (10, 0), (10, 10) and (0, 10), and close leads back to
    // the start.
    D2_Profile square(D2_Point(0, 0), 4);
    square.addSpan(0, D2_Point(side, 0));
    square.addSpan(0, D2_Point(side, side));
    square.addSpan(0, D2_Point(0, side));
    square.close(0);
    return gm_CreateProfile(square);
}

int32_t user_facets_of(int32_t item) {
    const auto facets = GM_Item::computeFacets(item_of(item), GM_FacetRequest());
    return GM_SolidUserFacets::solidPartOf(*facets)->id();
}

}  // namespace gm_testing
