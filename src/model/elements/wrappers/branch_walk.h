#pragma once
// The walks along a branch end when a condition ends them; on a corrupt
// branch whose navigation comes back to a member already met they would not
// end. Each stops after as many steps as the branch has members and tubes,
// plus its two ends.
#include <utility>

#include "database/objects/db_element.h"

namespace krv {

int branch_walk_bound(const DB_Element& branch);

// A walk's bound, counted once and only when the walk has gone further than
// the least bound any branch has: counting walks every member, and most
// walks end within a step or two. While the database's traces are on, or
// the kernel's short ways off, it is counted where the walk first counted it.
class BranchWalkBound {
public:
    // each_step: the walk read the count at each of its steps, else once
    // before its first.
    BranchWalkBound(DB_Element branch, bool each_step);
    // Whether the step is within the bound.
    bool allows(int step);

private:
    DB_Element branch_;
    bool each_step_;
    bool long_way_;
    int bound_ = -1;
};

// Tests only: the walks count the branch's members where they first did.
void set_branch_walk_bounds_counted_the_long_way(bool on);
// The stored members of the element, counted no further than a branch can
// hold.
int stored_member_count(const DB_Element& element);

}  // namespace krv
