// Refresh and drop: an extract takes in its parent's sessions that it does
// not hold yet, the whole chain from the top when asked, or throws away its
// own saved work that the parent does not hold. A refresh of a database with
// a child open below it refreshes that extract's file below the child, which
// stays as it is.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/flush_calls.h"
#include "database/objects/current_element_memo.h"
#include "database/objects/db_db_plugger.h"
#include "database/objects/db_utils.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_packed_comment.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"

namespace {

constexpr int32_t kAccessDrop = 1;
// The session page's primary flag of the sessions a refresh or drop writes.
constexpr int32_t kRefreshPrimaryFlag = 1;

}  // namespace

bool DB_DB::refresh(const std::string& comment) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::refresh");
    clearErrors();
    const DB_CurrentElementKept kept;
    // The child worked in, when one is open below this extract.
    const DB_DB* leaf = static_cast<const DB_DB*>(this)->leafExtract();
    if (!leaf->checkExtractWrite()) {
        if (leaf != this) error_ = leaf->returnError();
        return false;
    }
    if (leaf != this) {
        if (!isExtract_) {
            error_.Reset(43, 383);
            error_.Name(1, printName());
            return false;
        }
        // The kernel refreshes this extract's file below the child worked
        // in, which must have nothing unsaved.
        int32_t changed = 0;
        if (krv::db_db_modified(number_, changed) == 0) krv::db_clear_error();
        if (changed == 1) {
            error_.Reset(43, 387);
            error_.Name(1, printName());
            return false;
        }
    }
    const DB_PackedComment text(comment);
    const bool refreshed = krv::db_refresh_db(number_, text.used(), kRefreshPrimaryFlag, extractNumber_) != 0;
    if (!refreshed) {
        error_.Reset(43, 384);
        addErrors();
        error_.Name(1, printName());
        return false;
    }
    // The child worked in stays on its session; only its own refresh brings
    // it onto this extract's new one.
    if (leaf == this) specialCaseGetwork();
    DB_DBPlugger::instance().clearCache();
    return true;
}

bool DB_DB::fullRefresh(const std::string& comment) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::fullRefresh");
    clearErrors();
    if (parentExtract_ == nullptr) {
        error_.Reset(43, 383);
        error_.Name(1, printName());
        return false;
    }
    bool ok = true;
    if (parentExtract_->parentExtract() != nullptr) ok = parentExtract_->fullRefresh(comment);
    if (plurionPrimary_ && !refresh(comment)) ok = false;
    appendParentErrors();
    return ok;
}

bool DB_DB::drop(const std::string& comment) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::drop");
    clearErrors();
    krv::BTSINI();
    const DB_CurrentElementKept kept;
    if (!checkExtractWrite() || !checkAccessControl(kAccessDrop)) return false;
    const DB_PackedComment text(comment);
    if (krv::db_abandon_db(number_, text.used(), kRefreshPrimaryFlag) == 0) {
        error_.Reset(43, 381);
        addErrors();
        error_.Name(1, printName());
        return false;
    }
    specialCaseGetwork();
    DB_DBPlugger::instance().clearCache();
    return true;
}

bool DB_DB::drop(const std::vector<DB_Element>& elements, const std::string& comment) {
    const MTR_Entry trace(krv::kDatabaseAccessFlag, "DB_DB::drop");
    clearErrors();
    krv::BTSINI();
    const DB_CurrentElementKept kept;
    if (!checkExtractWrite()) return false;
    std::vector<DB_Element> list;
    if (!prepareList(elements, kAccessDrop, list)) return false;
    const std::vector<int32_t> pairs = DB_Utils::vectorToInt(list, 0);
    const DB_PackedComment text(comment);
    if (krv::db_abandon(number_, text.used(), kRefreshPrimaryFlag, pairs, static_cast<int32_t>(list.size())) == 0) {
        error_.Reset(43, 381);
        addErrors();
        error_.Name(1, printName());
        return false;
    }
    // The caller's elements, not the partners the preparation added.
    for (const DB_Element& element : elements) DB_DBPlugger::instance().dropped(element);
    specialCaseGetwork();
    DB_DBPlugger::instance().clearCache();
    return true;
}
