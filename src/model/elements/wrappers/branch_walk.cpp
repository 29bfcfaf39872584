#include "model/elements/wrappers/branch_walk.h"

namespace krv {
namespace {

// A member list longer than any branch holds is a corrupt one: counting
// stops there.
constexpr int kMostMembers = 1 << 20;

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

}  // namespace krv
