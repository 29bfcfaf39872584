/*
 * Reads rows and type codes through kernel calls and turns their error state into plain results.
 * Each kernel error is cleared once looked at, so a failed read cannot colour the caller's next
 * call. The row and type readers serve walks over a table, while the owner search starts from a
 * key.
 */
#include "database/access/isogetattlib/spool_tables.h"

#include "database/changes/krvdblib/reference_queries.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_tables.h"

namespace krv::spooling {
namespace {

constexpr int32_t kPastTheEnd = 18;
constexpr int32_t kNoSuchEntry = 534;
constexpr int32_t kPipingClass = name_code("PIPC");

}  // namespace

RowRead read_row(int32_t table, int32_t entry, TableRow& row, int32_t& code) {
    row.key_count = TableRow::kRoom;
    row.value_count = TableRow::kRoom;
    DGETIT(table, entry, row.keys, row.key_count, row.values, row.value_count);
    code = db_last_error();
    db_clear_error();
    if (code == 0) return RowRead::found;
    // With both counts at 0, key() answers 0 for every index after a failed read.
    row.key_count = 0;
    row.value_count = 0;
    return code == kPastTheEnd || code == kNoSuchEntry ? RowRead::ended : RowRead::failed;
}

int32_t listed_type(std::span<const int32_t, 2> reference, int32_t tube_flag) {
    const int32_t type = CGETTY(reference);
    db_clear_error();
    // Tested before the flag, so a flagged row whose element is gone gives 0, not the implied
    // tube.
    if (type == 0) return 0;
    return tube_flag != 0 ? kImpliedTube : type;
}

bool listable(int32_t type) {
    if (type == kImpliedTube) return true;
    int32_t value = 0;
    int32_t status = 0;
    ATNINT(type, kPipingClass, value, status);
    return status == 0 && value == 1;
}

bool find_owner(int32_t table, std::span<const int32_t> key, std::array<int32_t, 2>& owner) {
    int32_t status = 0;
    GTTBL1(table, kDatabaseType, key, static_cast<int32_t>(key.size()), owner, status);
    db_clear_error();
    return status == 0;
}

}  // namespace krv::spooling
