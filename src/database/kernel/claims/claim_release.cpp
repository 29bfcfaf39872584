// Claiming and releasing lists of elements, one element at a time.
#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/claims/extract_claim_list.h"
#include "database/kernel/claims/shared_claim_work.h"
#include "database/kernel/control/error_list.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
// Separates errors that concern one element, which a list operation records before it goes on,
// from those that must stop the whole list.
bool db5_refuses_element(int32_t code) {
    switch (code) {
        case kDb4BadReference:
        case kDb3EntryPresent:
        case kDb3NotFound:
        case kDb5ClaimFromLaterSession:
        case kDb5ClaimHeld:
        case kDb5OtherDatabase:
        case kDb5ElementChanged:
        case kDb4NoPrimaryOwner:
        case kDb5NoOwnClaim:
        case kDb5NotPrimary:
        case kDb5NoEntryToClaim:
        case kDb5OwnClaimHeld:
        case kDb5NoSessionValue:
            return true;
        default:
            return false;
    }
}

bool db5_claim_or_release_one(std::span<const int32_t, 2> reference, int32_t dbno, int32_t mode, int32_t access) {
    int32_t holder = 0;
    const bool done = access == kDbAccessMultiwrite ? db5_do_claim_release(reference, dbno, mode, holder)
                                                    : db5_do_singlewrite_claim_release(reference, dbno, mode);
    if (done) return true;
    const int32_t code = db_last_error();
    // Any other error stays set and ends the caller's loop.
    if (!db5_refuses_element(code)) return false;
    // The code now goes into the error list instead, so the kernel error is cleared. If recording
    // succeeds the answer is true, which here means dealt with, not claimed.
    db_set_error(0);
    // The holder word is passed on only for a held claim; other refusals record 0.
    return db5_put_error(reference, code, code == kDb5ClaimHeld ? holder : 0);
}

bool db5_claim_release_refs(int32_t dbno, std::span<const int32_t> references, int32_t mode, int32_t count) {
    const Db5Section section("5.2.5", "db5_claim_release_refs");
    // Emptied before the first check, so that refusals of an earlier operation are not taken for
    // this one's.
    db5_empty_error_list();
    int32_t open_mode = 0;
    if (!db2_get_db_int_att(dbno, kDbSelOpenMode, open_mode)) return false;
    if (open_mode == kDb2OpenRead) {
        db_set_error(kDb5ReadOnlyDatabase, "5CRR:Dbno is %d", dbno);
        return false;
    }
    // The count is checked against the span first, because the loop below builds its spans from
    // the raw pointer.
    if (!db5_list_holds(references, count, "5CRR")) return false;
    int32_t access = 0;
    if (!db2_get_db_int_att(dbno, kDbSelAccess, access)) return false;
    Db5SharedClaimWork list(dbno, access);
    if (!list.prepare()) return false;
    for (int32_t i = 0; i < count; ++i) {
        // Two words per reference: element 2 starts at word 4.
        const std::span<const int32_t, 2> reference(references.data() + 2 * i, 2);
        if (!db5_claim_or_release_one(reference, dbno, mode, access)) return false;
    }
    // Reached only when each element was either done or recorded as refused.
    return list.finish();
}

}  // namespace krv
