// Claims of the primary elements that the working version deleted leave the
// target's claim table with them.
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/merge_steps.h"
#include "database/kernel/merge/multiwrite_merge.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

bool drop_claim_of(const Db5Ref& reference, Db5MergeList list, int32_t count) {
    const Db5MergeContext& context = db5_merge_context();
    Db5Ref primary{};
    if (!db5_go_to_in(context.base, reference) || !db5_ce_setting(kDbSettingPrimary, primary)) return false;
    if (primary[0] == 0) return true;
    bool selected = true;
    if (context.mode != kDb5MergeEverything && !db5_is_merge_needed(reference, true, list, count, selected)) {
        return false;
    }
    if (!selected) return true;
    if (!db5_make_version_current(context.target)) return false;
    return db5_change_quietly(kDbClaimTable, reference, {}, kDb3Remove) || db5_took_error(kDb3NotFound);
}

}  // namespace

bool db5_delete_primary_els(Db5MergeList list, int32_t count) {
    const Db5Section section("5.5.5", "db5_delete_primary_els");
    const Db5MergeContext& context = db5_merge_context();
    Db5Ref working_root{};
    Db5Ref base_root{};
    if (!db5_version_root(context.working, kDbIndexTable, working_root) ||
        !db5_version_root(context.base, kDbIndexTable, base_root) ||
        !db3_start_table_compare(context.dbno, base_root, working_root, 1)) {
        return false;
    }
    for (;;) {
        Db5Ref reference{};
        Db5Ref base_address{};
        Db5Ref working_address{};
        int32_t key_size = 2;
        int32_t base_size = 2;
        int32_t working_size = 2;
        int32_t kind = 0;
        bool going = db3_get_next_difference(reference, key_size, base_address, base_size, working_address,
                                             working_size, kind);
        if (going && kind == kDb3NoMoreDifferences) break;
        if (going && kind == kDb3OnlyInFirst) going = drop_claim_of(reference, list, count);
        if (!going) {
            const Db2FirstError cause;
            db3_end_table_compare();
            return false;
        }
    }
    db3_end_table_compare();
    return true;
}

}  // namespace krv
