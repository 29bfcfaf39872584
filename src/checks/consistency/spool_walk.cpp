// The walk over the branches of a spool drawing: the branches its spools
// name are collected once each, then each is checked with its subtree.
#include <algorithm>
#include <array>

#include "checks/consistency/check_reads.h"
#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/element_walks.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbscroutines/element_references.h"
#include "database/kernel/interface/tree_calls.h"
#include "graphics/drawlist/build/representation_settings.h"

namespace krv {

namespace {

using namespace datacon;

// A reference takes two words, so the array sized from this holds 1000 integers for 500 parts.
constexpr int32_t kSpoolPartCount = 500;

// Runs collect on each member of the current element of the member type,
// the stack as it was afterwards.
template <typename Collect>
void collect_members(int32_t member_type, Collect collect) {
    // The caller's position is saved first and put back at the end, because the walk moves the
    // current element. When the save fails there is nothing to restore, so the restore depends on
    // kept.
    int32_t saved = 0;
    DSAVE(saved);
    const bool kept = kernel_ok();
    DFIND(kDbDirectionFromStart, 1);
    bool member = kernel_ok();
    while (member) {
        int32_t type = 0;
        if (read_type(type) && type == member_type) collect();
        // Going back to the owner is what lets the next forward find move on to the following
        // member. It also means collect must leave the member current when it finishes, as the
        // nested walks do by restoring their own saved stack.
        DRETUR();
        if (!kernel_ok()) break;
        DFIND(kDbDirectionForward, 1);
        member = kernel_ok();
    }
    if (kept) {
        DRESTO(saved);
        kernel_ok();
    }
}

bool holds_branches_in_owner(int32_t type) {
    return type == kSpoolItems || type == kJointGroup || type == kWeldGroup || type == kSpoolTemplate;
}

bool holds_branches(int32_t type) { return type == kField || type == kSpool || type == kSpoolHolder; }

}  // namespace

void DCGTRG(SpoolBranches& branches) {
    const DataconTrace trace("datacon/DCGTRG");
    collect_members(kSpoolDrawing, [&] { DCGTSP(branches); });
}

void DCGTSP(SpoolBranches& branches) {
    const DataconTrace trace("datacon/DCGTSP");
    collect_members(kSpoolHolder, [&] { DCGTBR(branches); });
}

// Works on the current element and adds to whatever the list already holds, so several holders can
// feed one list. An element that cannot be read, or that names no branches, adds nothing and
// reports nothing.
void DCGTBR(SpoolBranches& branches) {
    const DataconTrace trace("datacon/DCGTBR");
    int32_t type = 0;
    CheckReference own{};
    if (!read_type(type) || !read_own(own)) return;
    std::array<int32_t, 2 * kSpoolPartCount> found{};
    int32_t count = 0;
    int32_t status = 0;
    GATREF(own, type, kSpoolParts, 1, kSpoolPartCount, kBranch, found, count, status);
    db_clear_error();
    if (status != 0 || count < 1) return;
    // The count is capped at the array's capacity, so a count of 620 would still read only 500
    // references.
    const int32_t stored = std::min(count, kSpoolPartCount);
    for (int32_t i = 0; i < stored; ++i) {
        // Reference i lies in words 2i and 2i+1, so the fourth one (i = 3) is words 6 and 7.
        const CheckReference branch{found[static_cast<std::size_t>(2 * i)],
                                    found[static_cast<std::size_t>(2 * i + 1)]};
        const bool known = std::any_of(branches.list.begin(), branches.list.end(),
                                       [&](const CheckReference& r) { return EQREF(r, branch); });
        if (known) continue;
        // The limit is tested after the duplicate test, so a full list overflows only when a
        // branch not yet in it turns up; repeats of listed branches leave the flag alone.
        if (branches.list.size() == kSpoolBranchLimit) {
            branches.overflow = true;
            continue;
        }
        branches.list.push_back(branch);
    }
}

// Collects first and checks afterwards, so the list is complete before CHECKX moves through any
// subtree. A type that fits none of the cases leaves the list empty and nothing is checked.
void CHSPLD(int32_t type) {
    const DataconTrace trace("datacon/CHSPLD");
    DCSTAT& state = check_state();
    int32_t saved = 0;
    DSAVE(saved);
    const bool kept = kernel_ok();
    SpoolBranches branches;
    if (type == kDrawingGroup) {
        DCGTRG(branches);
    } else if (type == kSpoolDrawing) {
        DCGTSP(branches);
    } else if (holds_branches(type)) {
        DCGTBR(branches);
    } else if (holds_branches_in_owner(type)) {
        // These types are read through their owner, so the owner has to be made current before
        // DCGTBR reads it. The stack saved above undoes that move at the end.
        CheckReference owner{};
        if (read_owner(owner) && go_to(owner)) DCGTBR(branches);
    }
    for (const CheckReference& branch : branches.list) {
        state.curRef = branch;
        if (go_to(branch)) CHECKX();
    }
    // The overflow is reported once, after the branches that did fit have been checked.
    if (branches.overflow) ERRMS(kTooManyErrors);
    if (kept) {
        DRESTO(saved);
        kernel_ok();
    }
}

}  // namespace krv
