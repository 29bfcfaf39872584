#include "database/kernel/claims/extract_claim_list.h"

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/claims/shared_claim_work.h"
#include "database/kernel/control/error_list.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/held_page.h"

namespace krv {
namespace {

constexpr int32_t kListTooShort = 23;

// One count for the whole list: other processes re-read the claim table
// when it moved.
bool count_claim_change(int32_t dbno, int32_t extno) {
    Db2HeldPage header;
    if (!header.read(dbno, {kDbHeaderPage, extno})) return false;
    header[db_header::kClaimChangeCount] += 1;
    return db1_write_page(header.frame());
}

}  // namespace

bool db5_extract_claim_list(int32_t dbno, int32_t target, const std::function<bool(int32_t dbno)>& body) {
    db5_empty_error_list();
    if (dbno == 0) dbno = db4_get_current_dbno();
    int32_t open_mode = 0;
    int32_t access = 0;
    if (!db2_get_db_int_att(dbno, kDbSelOpenMode, open_mode)) return false;
    if (open_mode == kDb2OpenRead) {
        db_set_error(kDb5ReadOnlyDatabase, "%s", "");
        return false;
    }
    if (!db2_get_db_int_att(dbno, kDbSelAccess, access)) return false;
    Db5SharedClaimWork list(dbno, access, target);
    if (!list.prepare() || !db2_change_cur_db_block(dbno, list.extno(), list.aux_session())) return false;
    if (!body(dbno) || !count_claim_change(dbno, list.extno())) return false;
    return list.finish();
}

bool db5_list_holds(std::span<const int32_t> references, int32_t count, const char* code) {
    if (count >= 0 && static_cast<std::size_t>(count) * 2 <= references.size()) return true;
    db_set_error(kListTooShort, "%s:Given size is %d, required size is %d", code,
                 static_cast<int32_t>(references.size()), count < 0 ? 0 : 2 * count);
    return false;
}

bool db5_record_refusal(std::span<const int32_t, 2> reference, int32_t claim_value) {
    const int32_t code = db_last_error();
    if (!db5_refuses_element(code)) return false;
    db_set_error(0);
    return db5_put_error(reference, code, code == kDb5ClaimHeld ? claim_value : 0);
}

}  // namespace krv
