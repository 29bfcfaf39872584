// A child extract's claims in the claim table of its owning extract, where
// the child holds the element under its extract number negated.
#include <algorithm>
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
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

namespace sp = db_session_page;

using OwnerKey = std::array<int32_t, 2>;

// A claim that counts from session claimed, later than the session the
// child's data rest on, may still go on when the session before it shows
// the element held by the same child or not there at all: the child has
// seen everything done to it since.
bool earlier_claim_allows(std::span<const int32_t, 2> reference, int32_t dbno, int32_t owning, int32_t aux,
                          int32_t child, int32_t claimed, bool& allowed) {
    allowed = false;
    Db2PageId pgid{};
    if (!db2_get_session_pgid(dbno, owning, claimed, pgid)) {
        // A claim counting from a session not saved yet waits for it.
        if (db_last_error() != kDb2SessionNotFound) return false;
        db_set_error(0);
        return true;
    }
    int32_t before = 0;
    {
        Db2HeldPage page;
        if (!page.read(dbno, pgid)) return false;
        const Db2PageId previous = page.pgid_at(sp::kPreviousPage);
        if (previous[0] == -1) return true;
        Db2HeldPage earlier;
        if (!earlier.read(dbno, previous) || !db2_is_session_page(dbno, earlier, 0)) return false;
        before = earlier[sp::kSession];
    }
    if (!db2_create_db_block(dbno, owning, before, 0, 0, 0, 0)) return false;
    const auto close = [&] {
        const bool deleted = db2_delete_db_block(dbno, owning, before);
        return db2_change_cur_db_block(dbno, owning, aux) && deleted;
    };
    const auto failed = [&] {
        const Db2FirstError cause;
        close();
        return false;
    };
    std::array<int32_t, 2> entry{};
    int32_t size = 2;
    if (db3_get_table_entry(dbno, kDbClaimTable, reference, entry, size)) {
        allowed = entry[0] == -child;
        return close();
    }
    if (db_last_error() != kDb3NotFound) return failed();
    db_set_error(0);
    std::array<int32_t, 2> address{};
    size = 2;
    if (db3_get_table_entry(dbno, kDbIndexTable, reference, address, size)) return close();
    if (db_last_error() != kDb3NotFound) return failed();
    db_set_error(0);
    allowed = true;
    return close();
}

bool claim_for_child(std::span<const int32_t, 2> reference, int32_t dbno, int32_t owning, int32_t aux,
                     int32_t child, int32_t known_session, int32_t newest_session, int32_t& session_value,
                     int32_t& holder) {
    int32_t reason = 0;
    if (!db5_is_prim_el_claim_ok(reference, dbno, known_session, -child, reason, holder)) {
        switch (reason) {
            case kDb5NoClaimEntry: return db2_fail(kDb5NoEntryToClaim);
            case kDb5HeldByOther: return db2_fail(kDb5ClaimHeld);
            case kDb5ClaimTooNew: break;
            default: return false;
        }
        std::array<int32_t, 2> entry{};
        int32_t size = 2;
        if (!db3_get_table_entry(dbno, kDbClaimTable, reference, entry, size)) return false;
        bool allowed = false;
        if (!earlier_claim_allows(reference, dbno, owning, aux, child, entry[1], allowed)) return false;
        if (!allowed) return db2_fail(kDb5ClaimFromLaterSession);
    }
    std::array<int32_t, 2> entry{};
    int32_t size = 2;
    const bool present = db3_get_table_entry(dbno, kDbClaimTable, reference, entry, size);
    if (!present) {
        if (db_last_error() != kDb3NotFound) return false;
        db_set_error(0);
        entry[1] = newest_session;
    } else if (entry[0] != 0 && entry[0] != -child) {
        holder = entry[0];
        return db2_fail(kDb5ClaimHeld);
    }
    entry[0] = -child;
    if (!db3_change_table_entry(kDbClaimTable, dbno, reference, entry, present ? kDb3Replace : kDb3Insert, 0)) {
        return false;
    }
    session_value = entry[1];
    return true;
}

bool release_for_child(std::span<const int32_t, 2> reference, int32_t dbno, int32_t child, int32_t mode) {
    std::array<int32_t, 2> entry{};
    int32_t size = 2;
    if (!db3_get_table_entry(dbno, kDbClaimTable, reference, entry, size)) {
        if (db_last_error() != kDb3NotFound || mode != kDb5TolerantRelease) return false;
        db_set_error(0);
        return true;
    }
    if (entry[0] != -child) return db2_fail(kDb5OwnClaimHeld);
    entry[0] = 0;
    return db3_change_table_entry(kDbClaimTable, dbno, reference, entry, kDb3Replace, 0);
}

}  // namespace

bool db5_clm_rls_el_in_owning_ext(std::span<const int32_t, 2> reference, int32_t dbno, int32_t owning,
                                  int32_t child, int32_t mode, int32_t known_session, int32_t& session_value,
                                  int32_t& holder) {
    const Db5Section section("5.2.12", "db5_clm_rls_el_in_owning_ext");
    session_value = 0;
    holder = 0;
    int32_t aux = 0;
    if (!db2_get_db_int_att(dbno, kDbSelSession, aux)) return false;
    if (!db5_same_database(reference, dbno) || !db5_is_primary(reference)) return false;
    if (mode != kDb5Claim) return release_for_child(reference, dbno, child, mode);
    // The pages are let go before the claim test, which may read the header
    // page afresh.
    int32_t newest_session = 0;
    {
        Db2HeldPage newest;
        if (!db2_read_newest_session(dbno, owning, newest)) return false;
        newest_session = newest[sp::kSession];
    }
    return claim_for_child(reference, dbno, owning, aux, child, known_session, newest_session, session_value,
                           holder);
}

bool db5_clm_rls_refs_in_owning_ext(int32_t dbno, std::span<const int32_t> references, int32_t count,
                                    int32_t owning, int32_t child, int32_t mode, int32_t known_session,
                                    std::span<int32_t> session_values) {
    const Db5Section section("5.2.11", "db5_clm_rls_refs_in_owning_ext");
    if (!db5_list_holds(references, count, "5CRO")) return false;
    if (mode == kDb5Claim && session_values.size() < static_cast<std::size_t>(count)) {
        db_set_error(23, "5CRO:Given size is %d, required size is %d", static_cast<int32_t>(session_values.size()),
                     count);
        return false;
    }
    return db5_extract_claim_list(dbno, owning, [&](int32_t db) {
        for (int32_t i = 0; i < count; ++i) {
            const std::span<const int32_t, 2> reference(references.data() + 2 * i, 2);
            int32_t value = 0;
            int32_t holder = 0;
            const bool done = db5_clm_rls_el_in_owning_ext(reference, db, owning, child, mode, known_session, value,
                                                           holder);
            if (mode == kDb5Claim) session_values[static_cast<std::size_t>(i)] = done ? value : 0;
            if (!done && !db5_record_refusal(reference, holder)) return false;
        }
        return true;
    });
}

bool db5_rls_all_but_in_owning_ext(int32_t dbno, std::span<const int32_t> kept, int32_t count, int32_t owning,
                                   int32_t child, int32_t known_session) {
    const Db5Section section("5.2.14", "db5_rls_all_but_in_owning_ext");
    if (!db5_list_holds(kept, count, "5RAO")) return false;
    std::vector<OwnerKey> keep;
    for (int32_t i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(2 * i);
        keep.push_back({kept[at], kept[at + 1]});
    }
    return db5_extract_claim_list(dbno, owning, [&](int32_t db) {
        // The child's claims are collected first: releasing one changes the
        // table under a walk.
        std::vector<OwnerKey> held;
        const OwnerKey lowest{kDbLowKeyMarker, kDbLowKeyMarker};
        const bool walked = db5_walk_claim_table(db, lowest, 0, [&](Db5ClaimEntry& entry) {
            if (entry.data[0] == -child && std::find(keep.begin(), keep.end(), entry.key) == keep.end()) {
                held.push_back(entry.key);
            }
            return true;
        });
        if (!walked) return false;
        for (const OwnerKey& reference : held) {
            int32_t value = 0;
            int32_t holder = 0;
            if (!db5_clm_rls_el_in_owning_ext(reference, db, owning, child, kDb5Release, known_session, value,
                                              holder) &&
                !db5_record_refusal(reference, 0)) {
                return false;
            }
        }
        return true;
    });
}

}  // namespace krv
