#include "model/elements/wrappers/branch_walk.h"

#include "database/kernel/control/kernel_shortcuts.h"
#include "runtime/trace/mtr_entry.h"

namespace krv {
namespace {

// A member list longer than any branch holds is a corrupt one: counting
// stops there.
constexpr int kMostMembers = 1 << 20;
// The bound of a branch with no members.
constexpr int kLeastBound = 3;

bool counted_the_long_way = false;

}  // namespace

int stored_member_count(const DB_Element& element) {
    int members = 0;
    if (element.isNull()) return 0;
    for (DB_Element member = element->mrbFirstMember(); member.isOK() && members < kMostMembers;
         member = member->mrbNext()) {
        ++members;
    }
    return members;
}

// Every member and the head may carry a tube piece.
int branch_walk_bound(const DB_Element& branch) { return 2 * stored_member_count(branch) + 1 + 2; }

BranchWalkBound::BranchWalkBound(DB_Element branch, bool each_step)
    : branch_(std::move(branch)),
      each_step_(each_step),
      // The traces show each read of the count: it is read where the walk
      // first read it.
      long_way_(counted_the_long_way || !db_kernel_shortcuts_taken() || MTR_Entry::TestFlag(kDatabaseAccessFlag)) {
    if (long_way_ && !each_step_) bound_ = branch_walk_bound(branch_);
}

bool BranchWalkBound::allows(int step) {
    if (long_way_ && each_step_) return step <= branch_walk_bound(branch_);
    if (bound_ < 0 && step <= kLeastBound) return true;
    if (bound_ < 0) bound_ = branch_walk_bound(branch_);
    return step <= bound_;
}

void set_branch_walk_bounds_counted_the_long_way(bool on) { counted_the_long_way = on; }

}  // namespace krv
