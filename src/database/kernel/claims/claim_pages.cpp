/*
 * Walks a range of page numbers and drops the in-core copies of claim table pages, passing over
 * pages not in core or of other tables.
 */
#include "database/kernel/claims/claim_pages.h"

#include <array>

#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_frames.h"

namespace krv {

bool db5_drop_claim_pages(int32_t dbno, int32_t extno, int32_t first, int32_t last) {
    for (int32_t page = first; page <= last; ++page) {
        const std::array<int32_t, 2> pgid{page, extno};
        int32_t locks = 0;
        DbPageBuffer words;
        if (db1_is_page_incore(dbno, pgid, locks, words) == 0) continue;
        if (words[db_table_page::kKind] != kDbTablePageKind || words[db_table_page::kName] != kDbClaimTable) continue;
        // Pages before the locked one are already dropped by then; the rest are not looked at.
        if (locks != 0) {
            db_set_error(kDb5ClaimPageLocked, "Dbno is %d,extno is %d,page is %d", dbno, extno, page);
            return false;
        }
        db1_lose_given_page(dbno, pgid);
    }
    return true;
}

}  // namespace krv
