// Whether the merge mode and list select the change of an element: the list
// names primary elements, so an element is judged by its primary ancestor.
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/merge_checks.h"
#include "database/kernel/merge/merge_steps.h"
#include "database/kernel/merge/multiwrite_merge.h"

namespace krv {

bool db5_is_merge_needed(std::span<const int32_t, 2> reference, bool use_base, Db5MergeList list,
                         int32_t count, bool& needed) {
    const Db5Section section("5.5.2a", "db5_is_merge_needed");
    const Db5MergeContext& context = db5_merge_context();
    if (!db5_go_to_in(use_base ? context.base : context.working, reference)) return false;
    Db5Ref primary{};
    if (!db5_ce_setting(kDbSettingPrimary, primary)) return false;
    Db5Ref unit{reference[0], reference[1]};
    if (primary[0] == 0 && !db4_go_to_primary_owner_for_ce(false, unit)) {
        if (db_last_error() == 0) db_set_error(kDb5NoPrimaryOwner, "5IMN:Reference is %d/%d", reference[0], reference[1]);
        return false;
    }
    switch (context.mode) {
        case kDb5MergeListed: needed = db5_merge_list_holds(list, count, unit); break;
        case kDb5MergeUnlisted: needed = !db5_merge_list_holds(list, count, unit); break;
        default: break;
    }
    return true;
}

}  // namespace krv
