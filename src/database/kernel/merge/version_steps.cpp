// The version steps shared by the merge operations.
#include "database/kernel/merge/version_steps.h"

#include <algorithm>

#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {

// With ok false and kDb3NotFound standing, the list {kDb3NotFound} gives true and clears the
// error; a list without it gives false and leaves the error for the caller. When ok is true the
// standing error is not looked at.
bool db5_unless_one_of(bool ok, std::initializer_list<int32_t> codes) {
    if (ok) return true;
    if (std::find(codes.begin(), codes.end(), db_last_error()) == codes.end()) return false;
    db4_forget_error();
    return true;
}

// The version stays current after the return; none of the steps here puts the earlier block back.
bool db5_version_current(int32_t dbno, const Db5Version& version) {
    return db2_change_cur_db_block(dbno, version.extno, version.sesno);
}

bool db5_element_in_version(int32_t dbno, const Db5Version& version, std::span<const int32_t, 2> reference,
                            int32_t mode) {
    // The block is switched first, because the reference is looked up in whichever version is
    // current.
    return db5_version_current(dbno, version) && db4_set_ce_from_extref(reference, mode);
}

// The result tells whether the question could be answered, present what the answer is; a caller
// must test the result first.
bool db5_element_if_in_version(int32_t dbno, const Db5Version& version, std::span<const int32_t, 2> reference,
                               int32_t mode, bool& present) {
    present = false;
    if (!db5_version_current(dbno, version)) return false;
    present = db4_set_ce_from_extref(reference, mode);
    // Passing false makes the check look at the error the failed lookup has just set.
    return present || db5_unless_one_of(false, {kDb4BadReference});
}

bool db5_index_entry_in_version(int32_t dbno, const Db5Version& version, std::span<const int32_t, 2> reference,
                                std::array<int32_t, 2>& address, bool& present) {
    present = false;
    // Cleared first, so that a failed switch leaves no address from an earlier call.
    address = {0, 0};
    if (!db5_version_current(dbno, version)) return false;
    int32_t size = 2;
    present = db3_get_table_entry(dbno, kDbIndexTable, reference, address, size);
    return present || db5_unless_one_of(false, {kDb3NotFound});
}

// On failure primary keeps the value the caller gave it.
bool db5_ce_is_primary(bool& primary) {
    std::array<int32_t, 2> value{};
    int32_t count = 0;
    if (!db4_get_ce_settings(kDbSettingPrimary, value, count)) return false;
    primary = value[0] != 0;
    return true;
}

}  // namespace krv
