/*
 * Both functions walk the members by index through the item's own accessors, so an item without
 * members gives the default box or false.
 */
#include "geometry/modeller/gm_combination_members.h"

D3_Limits gm_union_of_member_limits(const GM_Item& item, const D3_Transform& transform) {
    D3_Limits box;
    for (int32_t i = 0; i < item.numberOfMembers(); ++i) box.add(item.memberLimits(i, transform));
    return box;
}

bool gm_any_member_has_holes(const GM_Item& item) {
    for (int32_t i = 0; i < item.numberOfMembers(); ++i) {
        if (item.member(i).hasHoles()) return true;
    }
    return false;
}
