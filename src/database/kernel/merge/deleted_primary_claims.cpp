// Claims of the primary elements that the working version deleted leave the
// target's claim table with them.
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/merge_steps.h"
#include "database/kernel/merge/multiwrite_merge.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

// The base version answers whether the element is primary, since the working version no longer has
// it. A first word of 0 in the setting means it is not, and no claim is touched.
bool drop_claim_of(const Db5Ref& reference, Db5MergeList list, int32_t count) {
    const Db5MergeContext& context = db5_merge_context();
    Db5Ref primary{};
    if (!db5_go_to_in(context.base, reference) || !db5_ce_setting(kDbSettingPrimary, primary)) return false;
    if (primary[0] == 0) return true;
    // Stays true under kDb5MergeEverything, where the merge list is not consulted at all.
    bool selected = true;
    if (context.mode != kDb5MergeEverything && !db5_is_merge_needed(reference, true, list, count, selected)) {
        return false;
    }
    if (!selected) return true;
    if (!db5_make_version_current(context.target)) return false;
    // A claim entry that the target does not have counts as done, so an unclaimed primary element
    // does not stop the walk.
    return db5_change_quietly(kDbClaimTable, reference, {}, kDb3Remove) || db5_took_error(kDb3NotFound);
}

}  // namespace

bool db5_delete_primary_els(Db5MergeList list, int32_t count) {
    const Db5Section section("5.5.5", "db5_delete_primary_els");
    // Created and changed elements pass through as successes.
    return db5_walk_index_changes([&](const Db5IndexChange& change) {
        return change.kind != kDb3OnlyInFirst || drop_claim_of(change.reference, list, count);
    });
}

}  // namespace krv
