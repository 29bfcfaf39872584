#pragma once
// The walks along a branch end when a condition ends them; on a corrupt
// branch whose navigation comes back to a member already met they would not
// end. Each stops after as many steps as the branch has members and tubes,
// plus its two ends.
#include "database/objects/db_element.h"

namespace krv {

int branch_walk_bound(const DB_Element& branch);
// The stored members of the element, counted no further than a branch can
// hold.
int stored_member_count(const DB_Element& element);

}  // namespace krv
