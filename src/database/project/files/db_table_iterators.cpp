/*
 * Starts a kernel search on a system table and turns each entry into an element with up to two
 * data words. The constructor calls next itself, so a new iterator already stands on its first
 * entry and a loop tests isDone, reads, then calls next. The derived classes choose the table and
 * supply their static last error, which is shared by every walk of that class and rewritten
 * whenever one ends or fails.
 */
#include "database/project/files/db_table_iterators.h"

#include <array>

#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/files/db_db.h"

namespace {

constexpr int kKernelModule = 6;
// Equal to the module number above by value only: this one is compared with the kernel's error
// code, the other labels the message.
constexpr int32_t kEndOfTable = 6;

// The kernel's failure into the message (nothing for the end of the table),
// cleared.
void take_kernel_failure(MR_Message& error) {
    // Read before db_clear_error wipes it. Code 6 or 0 leaves the message at (0, 0); code 20 would
    // make it (6, 20).
    const int32_t code = krv::db_last_error();
    error.Reset(0, 0);
    if (code != kEndOfTable && code != 0) error.Reset(kKernelModule, code);
    krv::db_clear_error();
}

}  // namespace

MR_Message DB_ClaimTableIterator::dberror_;
MR_Message DB_IndexTableIterator::dberror_;

DB_SystemTableIterator::DB_SystemTableIterator(const DB_DB* database, int32_t table, const DB_Element* start,
                                               MR_Message& error)
    : error_(error) {
    // A null pointer and a null element both leave (-1, -1), which starts the walk at the table's
    // first entry.
    std::array<int32_t, 2> key{-1, -1};
    if (start != nullptr && !start->isNull()) key = {(*start)->asPointer()[0], (*start)->asPointer()[1]};
    if (database == nullptr ||
        krv::db_start_sys_table_search(database->number(), table, key, 2, token_) != 1) {
        take_kernel_failure(error_);
        return;
    }
    // Must be set before next, which returns at once while it is false.
    open_ = true;
    next();
}

DB_SystemTableIterator::~DB_SystemTableIterator() {
    if (open_) {
        krv::db_finish_table_search(token_);
        krv::db_clear_error();
    }
}

void DB_SystemTableIterator::next() {
    if (!open_) return;
    std::array<int32_t, 2> key{};
    std::array<int32_t, 2> data{};
    int32_t key_count = static_cast<int32_t>(key.size());
    int32_t data_count = static_cast<int32_t>(data.size());
    if (krv::db_get_next_sys_table_entry(token_, key, key_count, data, data_count) != 1) {
        // The error is taken before the search is finished, since the clearing below would lose
        // it. With open_ false, the destructor does not finish the same token again.
        take_kernel_failure(error_);
        current_ = DB_Element();
        krv::db_finish_table_search(token_);
        krv::db_clear_error();
        open_ = false;
        return;
    }
    // The count comes back as the words delivered: with 1, first_ is data[0] and second_ is 0, not
    // a leftover of the previous entry.
    first_ = data_count > 0 ? data[0] : 0;
    second_ = data_count > 1 ? data[1] : 0;
    current_ = DB_Element(DB_Ref(key[0], key[1]));
}

DB_ClaimTableIterator::DB_ClaimTableIterator(const DB_DB* database)
    : DB_SystemTableIterator(database, krv::kDbClaimTable, nullptr, dberror_) {}

DB_ClaimTableIterator::DB_ClaimTableIterator(const DB_DB* database, const DB_Element& start)
    : DB_SystemTableIterator(database, krv::kDbClaimTable, &start, dberror_) {}

DB_IndexTableIterator::DB_IndexTableIterator(const DB_DB* database)
    : DB_SystemTableIterator(database, krv::kDbIndexTable, nullptr, dberror_) {}

DB_IndexTableIterator::DB_IndexTableIterator(const DB_DB* database, const DB_Element& start)
    : DB_SystemTableIterator(database, krv::kDbIndexTable, &start, dberror_) {}
