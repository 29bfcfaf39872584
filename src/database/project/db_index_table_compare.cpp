/*
 * Walks the kernel's differences between two states of a system table. Each derived constructor
 * makes a start call and passes the answer to begin, which steps to the first difference, so a
 * caller reads the current entry before calling next. The state drives everything: it holds the
 * kind of the current difference, or finished.
 */
#include "database/project/db_index_table_compare.h"

#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/mark_calls.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/files/db_db.h"

namespace {

// The kernel's word for a comparison that is not running.
constexpr int32_t kNoComparison = 5;
// The kernel's word for the end of a table.
constexpr int32_t kEndOfTable = 6;
constexpr int kKernelModule = 6;

}  // namespace

// Shared by all comparisons; a later success does not clear it, only another failure replaces it.
MR_Message DB_SystemTableCompare::dberror_;

DB_SystemTableCompare::~DB_SystemTableCompare() {
    // Only a walk given up early is closed here; one that next has ended is already finished.
    if (state_ != kFinished) krv::db_finish_table_compare();
}

void DB_SystemTableCompare::setError(int module, int number) { dberror_.Reset(module, number); }

void DB_SystemTableCompare::begin(int32_t started) {
    if (started == 0) {
        // The code is read before db_clear_error wipes it; next keeps the same order.
        setError(kKernelModule, krv::db_last_error());
        krv::db_clear_error();
        return;
    }
    // A started comparison is open until its end is read.
    state_ = kModified;
    next();
}

bool DB_SystemTableCompare::next() {
    int32_t key_size = static_cast<int32_t>(key_.size());
    int32_t first_size = static_cast<int32_t>(first_.size());
    int32_t second_size = static_cast<int32_t>(second_.size());
    int32_t kind = kFinished;
    if (krv::db_get_next_sys_table_diff(key_, key_size, first_, first_size, second_, second_size, kind) == 0) {
        state_ = kFinished;
        const int32_t code = krv::db_last_error();
        // Running off the end is the normal way out and leaves no error behind.
        if (code != kEndOfTable) setError(kKernelModule, code);
        krv::db_clear_error();
        return false;
    }
    // Kinds 1 to 3 become the state as they are, while 5 is turned into kFinished, 4, and ends the
    // walk without an error.
    state_ = kind == kNoComparison ? kFinished : kind;
    return state_ != kFinished;
}

const DB_Element& DB_SystemTableCompare::dbele() {
    if (state_ != kFinished) element_ = DB_Element(DB_Ref(key_[0], key_[1]));
    return element_;
}

DB_IndexTableCompare::DB_IndexTableCompare(const DB_DB* database) {
    begin(krv::db_start_sys_table_mark_comp(database->number(), krv::kDbIndexTable));
}

DB_IndexTableCompare::DB_IndexTableCompare(const DB_DB* database, int32_t extract, int32_t session) {
    begin(krv::db_start_sys_table_sesn_comp(database->number(), krv::kDbIndexTable, extract, session));
}

DB_ClaimTableCompare::DB_ClaimTableCompare(const DB_DB* database, int32_t session) {
    begin(krv::db_start_sys_table_sesn_comp(database->number(), krv::kDbClaimTable, 0, session));
}
