#include "database/kernel/claims/claim_table.h"

#include <array>

#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_frames.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {

bool db5_drop_claim_pages(int32_t dbno, int32_t extno, int32_t first, int32_t last) {
    // The frames are visited, not the page numbers: the range comes from the
    // file and may be as wide as a damaged word makes it.
    const Db1FrameView& view = db1_frame_view();
    for (int32_t f = kDb1FirstFrame; f < view.records; ++f) {
        const Db1Frame& frame = view.frames[f];
        if (!frame.in_use() || frame.database != dbno || frame.extract != extno || frame.page < first ||
            frame.page > last) {
            continue;
        }
        const int32_t* words = frame.buffer;
        if (words[db_table_page::kKind] != kDbTablePageKind || words[db_table_page::kName] != kDbClaimTable) continue;
        if (db1_lock_count(f) != 0) {
            db_set_error(kDb5ClaimPageLocked, "Dbno is %d,extno is %d,page is %d", dbno, extno, frame.page);
            return false;
        }
        db1_lose_given_page(dbno, std::array<int32_t, 2>{frame.page, extno});
    }
    return true;
}

bool db5_walk_claim_table(int32_t dbno, std::span<const int32_t, 2> from, int32_t keep,
                          const std::function<bool(Db5ClaimEntry&)>& visit) {
    int32_t token = 0;
    if (!db3_start_table_search(dbno, kDbClaimTable, from, keep, token)) return false;
    for (;;) {
        Db5ClaimEntry entry;
        int32_t key_size = 2;
        int32_t data_size = 2;
        int32_t end = 0;
        if (!db3_get_next_table_entry(token, entry.key, key_size, entry.data, data_size, end)) break;
        if (end == 1) return true;
        if (!visit(entry)) break;
        if (entry.stop) return db3_delete_search_token(token);
    }
    const Db2FirstError cause;
    db3_delete_search_token(token);
    return false;
}

}  // namespace krv
