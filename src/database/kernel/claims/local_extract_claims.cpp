// The elements an extract has claimed from its owning extract, entered in
// the extract's own claim table with holder 0: its users may claim them.
#include <array>
#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/claims/claim_table.h"
#include "database/kernel/claims/extract_claim_list.h"
#include "database/kernel/claims/extract_claims.h"
#include "database/kernel/claims/shared_claim_work.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

namespace sp = db_session_page;
namespace sk = db_session_kind;

using LocalKey = std::array<int32_t, 2>;

// The first session of the extract whose data include the owning extract's
// session claimed: walked back from the newest while the session before
// still rests on an owning session not below it. A session refreshed after
// a flush took the claims of the session before it over, so a claim found
// there keeps its own session.
bool local_claim_session(std::span<const int32_t, 2> reference, int32_t dbno, int32_t extno, int32_t aux,
                         const Db2HeldPage& newest, int32_t claimed, int32_t& session) {
    session = newest[sp::kSession];
    int32_t kind = newest[sp::kSessionKind];
    Db2PageId previous = newest.pgid_at(sp::kPreviousPage);
    int32_t before_session = -1;
    bool found = false;
    const bool walked = db2_walk_sessions(dbno, extno, previous, 0, [&](const Db2HeldPage& page) {
        if (page[sp::kLinkedSession] < claimed) {
            before_session = page[sp::kSession];
            return true;
        }
        session = page[sp::kSession];
        kind = page[sp::kSessionKind];
        return false;
    }, found);
    if (!walked) return false;
    // Without a page before, the walk reached the first session.
    if (!found) before_session = -1;
    if ((kind != sk::kFlushedRefreshed && kind != sk::kFlushedRefreshedListed) || before_session != session - 1) {
        return true;
    }
    if (!db2_create_db_block(dbno, extno, before_session, 0, 0, 0, 0)) return false;
    std::array<int32_t, 2> entry{};
    int32_t size = 2;
    const bool present = db3_get_table_entry(dbno, kDbClaimTable, reference, entry, size);
    if (!present && db_last_error() != kDb3NotFound) {
        const Db2FirstError cause;
        db2_delete_db_block(dbno, extno, before_session);
        db2_change_cur_db_block(dbno, extno, aux);
        return false;
    }
    db_set_error(0);
    if (present) session = entry[1];
    const bool deleted = db2_delete_db_block(dbno, extno, before_session);
    return db2_change_cur_db_block(dbno, extno, aux) && deleted;
}

bool claim_locally(std::span<const int32_t, 2> reference, int32_t dbno, int32_t extno, int32_t aux,
                   int32_t session_value) {
    Db2HeldPage header;
    Db2HeldPage newest;
    if (!header.read(dbno, {kDbHeaderPage, extno}) || !db2_read_newest_session(dbno, extno, newest)) return false;
    std::array<int32_t, 2> address{};
    int32_t size = 2;
    if (!db3_get_table_entry(dbno, kDbIndexTable, reference, address, size)) {
        if (db_last_error() == kDb3NotFound) db_set_error(kDb4BadReference, "%s", "");
        return false;
    }
    int32_t session = 1;
    // A master's claims count from its first session.
    if (header[db_header::kExtractFlag] != 0 &&
        !local_claim_session(reference, dbno, extno, aux, newest, session_value, session)) {
        return false;
    }
    const std::array<int32_t, 2> data{0, session};
    if (db3_change_table_entry(kDbClaimTable, dbno, reference, data, kDb3Insert, 0)) return true;
    if (db_last_error() != kDb3EntryPresent) return false;
    db_set_error(0);
    return true;
}

bool release_locally(std::span<const int32_t, 2> reference, int32_t dbno, int32_t mode) {
    if (!db5_is_prim_el_release_ok(reference, dbno, kDb5AgainstOwningExtract)) {
        if (mode != kDb5TolerantRelease || db_last_error() != kDb5ElementChanged) return false;
        db_set_error(0);
    }
    return db3_change_table_entry(kDbClaimTable, dbno, reference, {}, kDb3Remove, 0);
}

}  // namespace

bool db5_clm_rls_el_in_local_ext(std::span<const int32_t, 2> reference, int32_t dbno, int32_t session_value,
                                 int32_t mode) {
    const Db5Section section("5.2.10", "db5_clm_rls_el_in_local_ext");
    if (mode == kDb5Claim && session_value == 0) return db2_fail(kDb5NoSessionValue);
    int32_t extno = 0;
    int32_t aux = 0;
    if (!db2_get_db_int_att(dbno, kDbSelExtract, extno) || !db2_get_db_int_att(dbno, kDbSelSession, aux)) {
        return false;
    }
    if (!db5_same_database(reference, dbno) || !db5_is_primary(reference)) return false;
    if (mode == kDb5Claim) return claim_locally(reference, dbno, extno, aux, session_value);
    return release_locally(reference, dbno, mode);
}

bool db5_clm_rls_refs_in_local_ext(int32_t /*dbno*/, std::span<const int32_t> references, int32_t count,
                                   int32_t local, std::span<const int32_t> session_values, int32_t mode) {
    const Db5Section section("5.2.9", "db5_clm_rls_refs_in_local_ext");
    if (!db5_list_holds(references, count, "5CRL")) return false;
    if (count == 0) return true;
    if (mode == kDb5Claim && session_values.size() < static_cast<std::size_t>(count)) {
        db_set_error(23, "5CRL:Given size is %d, required size is %d", static_cast<int32_t>(session_values.size()),
                     count);
        return false;
    }
    return db5_extract_claim_list(db_ref_database(references[0]), local, [&](int32_t db) {
        for (int32_t i = 0; i < count; ++i) {
            const std::span<const int32_t, 2> reference(references.data() + 2 * i, 2);
            const int32_t value = mode == kDb5Claim ? session_values[static_cast<std::size_t>(i)] : 1;
            if (!db5_clm_rls_el_in_local_ext(reference, db, value, mode) && !db5_record_refusal(reference, 0)) {
                return false;
            }
        }
        return true;
    });
}

bool db5_rls_all_in_local_ext(int32_t dbno, int32_t local) {
    const Db5Section section("5.2.13", "db5_rls_all_in_local_ext");
    return db5_extract_claim_list(dbno, local, [&](int32_t db) {
        // Entries are collected first: releasing one changes the table under
        // a walk. An entry a user or a further child holds stays, recorded.
        std::vector<LocalKey> free_entries;
        std::vector<LocalKey> held;
        const LocalKey lowest{kDbLowKeyMarker, kDbLowKeyMarker};
        const bool walked = db5_walk_claim_table(db, lowest, 0, [&](Db5ClaimEntry& entry) {
            (entry.data[0] == 0 ? free_entries : held).push_back(entry.key);
            return true;
        });
        if (!walked) return false;
        for (const LocalKey& reference : held) {
            if (!db5_put_error(reference, kDb5OwnClaimHeld, 0)) return false;
        }
        for (const LocalKey& reference : free_entries) {
            if (!db5_clm_rls_el_in_local_ext(reference, db, 0, kDb5Release) && !db5_record_refusal(reference, 0)) {
                return false;
            }
        }
        return true;
    });
}

}  // namespace krv
