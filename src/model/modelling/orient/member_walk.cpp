/*
 * Lists the members of the current element, and walks down from it by listing each level in full
 * before the visitor sees that level's first member.
 */
#include "model/modelling/orient/member_walk.h"

#include "database/changes/claim/claim_walks.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/kernel/interface/current_element_calls.h"

namespace krv {
namespace {

void walk_level(const std::function<bool(const ListedMember&)>& enter, int depth) {
    for (const ListedMember& member : members_of()) {
        if (!go_to_reference(member.element)) continue;
        // The next level is listed from whatever is current, so a visitor that answers true must
        // leave its member current.
        if (enter(member) && depth < kMaxWalkDepth) walk_level(enter, depth + 1);
    }
}

}  // namespace

std::vector<ListedMember> members_of() {
    std::vector<ListedMember> members;
    each_member([&members] {
        members.push_back({current_reference(), current_element_type()});
        return true;
    });
    return members;
}

void walk_members(const std::function<bool(const ListedMember&)>& enter) {
    const ppoint_reads::StackKeeper kept;
    walk_level(enter, 0);
}

}  // namespace krv
