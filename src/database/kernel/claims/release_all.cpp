// Releasing every claim of the user's claim table.
#include <array>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/claims/claim_table.h"
#include "database/kernel/claims/shared_claim_work.h"
#include "database/kernel/control/error_list.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

// Whether the claim table whose root page is root has no entry: a root page
// with no word used, which no other process changes.
bool claim_table_empty(int32_t dbno, bool& empty) {
    std::array<int32_t, 2> root{};
    int32_t size = 2;
    if (!db2_get_db_arr_att(dbno, kDbSelClaimRoot, root, size)) return false;
    Db2HeldPage page;
    if (!page.read(dbno, root)) return false;
    empty = page[db_table_page::kFreeWords] >= db2_page_size() - db_table_page::kHeaderWords;
    return true;
}

// The first entry of the user's claim table from key on, passing over the
// one entry skipped (an entry refused before, still there). found is false
// at the end of the table.
bool next_claim(int32_t dbno, const std::array<int32_t, 2>& from, const std::array<int32_t, 2>& skipped,
                std::array<int32_t, 2>& key, bool& found) {
    found = false;
    return db5_walk_claim_table(dbno, from, 0, [&](Db5ClaimEntry& entry) {
        if (entry.key == skipped) return true;
        key = entry.key;
        found = true;
        entry.stop = true;
        return true;
    });
}

}  // namespace

bool db5_release_all(int32_t dbno, int32_t mode) {
    const Db5Section section("5.2.6", "db5_release_all");
    db5_empty_error_list();
    if (dbno == 0) dbno = db4_get_current_dbno();
    int32_t open_mode = 0;
    if (!db2_get_db_int_att(dbno, kDbSelOpenMode, open_mode)) return false;
    if (open_mode == kDb2OpenRead) {
        db_set_error(kDb5ReadOnlyDatabase, "5RA:Dbno is %d", dbno);
        return false;
    }
    int32_t access = 0;
    if (!db2_get_db_int_att(dbno, kDbSelAccess, access)) return false;
    if (access == kDbAccessMultiwrite) {
        bool empty = false;
        if (!claim_table_empty(dbno, empty)) return false;
        if (empty) return true;
    }
    Db5SharedClaimWork list(dbno, access);
    if (!list.prepare()) return false;
    std::array<int32_t, 2> from{kDbLowKeyMarker, kDbLowKeyMarker};
    std::array<int32_t, 2> skipped = from;
    for (;;) {
        std::array<int32_t, 2> key{};
        bool found = false;
        if (!next_claim(dbno, from, skipped, key, found)) return false;
        if (!found) break;
        int32_t before = 0;
        if (!db5_get_no_of_errors(before)) return false;
        if (!db5_claim_or_release_one(key, dbno, mode, access)) return false;
        int32_t after = 0;
        if (!db5_get_no_of_errors(after)) return false;
        from = key;
        skipped = after > before ? key : std::array<int32_t, 2>{kDbLowKeyMarker, kDbLowKeyMarker};
    }
    return list.finish();
}

}  // namespace krv
