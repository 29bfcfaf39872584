// Claiming and releasing lists of elements, one element at a time.
#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/claims/shared_claim_work.h"
#include "database/kernel/control/error_list.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

constexpr int32_t kListTooShort = 23;

// The errors that refuse one element of a list; any other failure ends the
// list operation.
bool refuses_element(int32_t code) {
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
            return true;
        default:
            return false;
    }
}

}  // namespace

bool db5_claim_or_release_one(std::span<const int32_t, 2> reference, int32_t dbno, int32_t mode, int32_t access) {
    int32_t holder = 0;
    const bool done = access == kDbAccessMultiwrite ? db5_do_claim_release(reference, dbno, mode, holder)
                                                    : db5_do_singlewrite_claim_release(reference, dbno, mode);
    if (done) return true;
    const int32_t code = db_last_error();
    if (!refuses_element(code)) return false;
    db_set_error(0);
    return db5_put_error(reference, code, code == kDb5ClaimHeld ? holder : 0);
}

bool db5_claim_release_refs(int32_t dbno, std::span<const int32_t> references, int32_t mode, int32_t count) {
    const Db5Section section("5.2.5", "db5_claim_release_refs");
    db5_empty_error_list();
    int32_t open_mode = 0;
    if (!db2_get_db_int_att(dbno, kDbSelOpenMode, open_mode)) return false;
    if (open_mode == kDb2OpenRead) {
        db_set_error(kDb5ReadOnlyDatabase, "5CRR:Dbno is %d", dbno);
        return false;
    }
    if (count < 0 || static_cast<std::size_t>(count) * 2 > references.size()) {
        db_set_error(kListTooShort, "5CRR:Given size is %d, required size is %d",
                     static_cast<int32_t>(references.size()), count < 0 ? 0 : 2 * count);
        return false;
    }
    int32_t access = 0;
    if (!db2_get_db_int_att(dbno, kDbSelAccess, access)) return false;
    Db5SharedClaimWork list(dbno, access);
    if (!list.prepare()) return false;
    for (int32_t i = 0; i < count; ++i) {
        const std::span<const int32_t, 2> reference(references.data() + 2 * i, 2);
        if (!db5_claim_or_release_one(reference, dbno, mode, access)) return false;
    }
    return list.finish();
}

}  // namespace krv
