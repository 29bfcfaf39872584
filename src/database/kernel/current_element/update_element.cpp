// Making the current element's record writable: a record on a page of an
// earlier state is copied to the new element page, once, and every stack
// entry of the element follows it there.
#include <algorithm>
#include <array>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_layout.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {

bool db4_update_ce() {
    const Db5Section section("4.4.13", "db4_update_ce");
    Db4StackEntry* top = db4_current_entry_or_fail();
    if (top == nullptr) return false;
    const Db5Control& control = db5_control();
    if (control.current_mark != control.highest_mark && !db2_remove_roots_above_given_mark()) return false;
    if (db1_page_may_be_updated(top->frame)) return true;

    std::array<int32_t, 2> address{};
    int32_t frame = 0;
    int32_t offset = 0;
    DbPageBuffer page;
    int32_t given = 0;
    if (!db4_create_element(top->length, top->length, 1, address, frame, offset, page, given)) return false;
    const std::span<int32_t> copy = page.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(top->length));
    const std::span<const int32_t> old_record = top->record();
    std::copy(old_record.begin(), old_record.end(), copy.begin());
    if (!db4_get_ce_da_list(false) || !db4_get_ce_members_list(false)) {
        db1_unlock_page(frame);
        return false;
    }
    // The lists go to new chunks of their own when they are released.
    for (Db4List* list : {top->da, top->members}) {
        if (list != nullptr) db4_list_changed(*list, 0);
    }
    std::fill_n(copy.begin() + db4_record::kDaAddress, 4, 0);
    copy[db4_record::kListCounts] = static_cast<int32_t>(static_cast<uint32_t>(copy[db4_record::kListCounts]) &
                                                         ~kDb4CopyClearedBits);
    db4_insert_ref(top->reference, top->extno, top->sesno, address, frame, top->definition);

    const Db4StackEntry moved_from = *top;
    db4_for_each_entry([&](Db4StackEntry& entry) {
        if (!entry.same_element(moved_from)) return;
        db1_unlock_page(entry.frame);
        if (&entry != top) db1_lock_page(frame);
        entry.address = address;
        entry.frame = frame;
        entry.page = page;
        entry.offset = offset;
    });
    return db3_change_table_entry(kDbIndexTable, top->dbno, top->reference, address, kDb3Replace, 0);
}

}  // namespace krv
