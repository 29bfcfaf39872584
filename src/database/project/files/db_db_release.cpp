// Giving back every claim the user holds in a database. The claim table is
// not read yet, so nobody is told which elements came free.
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/claim_calls.h"
#include "database/objects/current_element_memo.h"
#include "database/project/files/db_db.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

bool DB_DB::release() {
    MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::releaseAllElements");
    return claimTableStep([&] { return krv::db_release_all(number_); });
}

bool DB_DB::checkClaimsUsed() const {
    if (!checkWrite()) return false;
    clearErrors();
    if (access_ == kUpdateAccess && !controled_) {
        error_.Reset(2, 608);
        return false;
    }
    return true;
}

bool DB_DB::claimTableStep(const std::function<int32_t()>& kernelCall) const {
    // The permission checks remember the last element that passed.
    krv::BTSINI();
    const DB_CurrentElementKept kept;
    if (!checkClaimsUsed()) return false;
    if (kernelCall() != 0) return true;
    addErrors();
    return false;
}
