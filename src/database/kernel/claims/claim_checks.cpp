// Whether an element may be claimed or released, and whether it is still as
// the session the work is based on (or the owning extract) has it.
#include <array>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/claims/claim_lists.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/element_attributes/element_attributes.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/element_versions.h"
#include "database/kernel/tables/kernel_tables.h"
#include "database/kernel/tree/element_tree.h"

namespace krv {
namespace {

namespace sp = db_session_page;

// The version an element of the current block is compared with; none when
// the element itself cannot have changed there.
bool base_version(int32_t dbno, int32_t scope, int32_t extno, int32_t sesno, int32_t record_extract,
                  Db5Version& base, bool& compare) {
    // True with compare still false means there is nothing to compare; false means that reading
    // the pages failed.
    compare = false;
    if (scope == kDb5AgainstBaseSession) {
        // A record on a page of a file is the saved one.
        if (record_extract != kDbTemporaryExtract) return true;
        // A multiwrite writer's block holds the saved session its work is
        // based on, negated; another block open for writing counts the
        // session worked on, one above it.
        base = {extno, sesno < 0 ? -sesno : sesno - 1};
        // A block session of -12 and one of 13 both give base session 12.
        compare = true;
        return true;
    }
    // Against the owning extract, only a record stored under this extract's own number needs the
    // comparison.
    if (record_extract != extno) return true;
    Db2HeldPage header;
    Db2HeldPage newest;
    Db2PageId pgid{};
    // The order matters: the header gives the id of the newest session page, and that page must
    // prove to be a session page before its words are used below.
    if (!header.read(dbno, {kDbHeaderPage, extno}) || !db2_newest_session_pgid(dbno, extno, header.words(), pgid) ||
        !newest.read(dbno, pgid) || !db2_is_session_page(dbno, newest, 0)) {
        return false;
    }
    // A nonzero base session is a session of this same extract; with zero the base is the linked
    // session of the parent extract.
    base = newest[sp::kBaseSession] != 0 ? Db5Version{extno, newest[sp::kBaseSession]}
                                         : Db5Version{header[db_header::kParent], newest[sp::kLinkedSession]};
    compare = true;
    return true;
}

// The element itself against the base version, in a block of that version.
bool element_unchanged(int32_t dbno, std::span<const int32_t, 2> reference, std::span<const int32_t, 2> address,
                       const Db5Version& base, const Db5Version& own, int32_t open_block) {
    // Either the block of the base version is made here or an existing one is switched to; the
    // index lookup below must read that version.
    if (open_block == 1) {
        if (!db2_create_db_block(dbno, base.extno, base.sesno, 0, 0, 0, 0)) return false;
    } else if (!db2_change_cur_db_block(dbno, base.extno, base.sesno)) {
        return false;
    }
    // The working block is current again on every way out.
    const auto close = [&] {
        // Only a block made here is deleted. The switch back to the working block runs even when
        // the deletion failed, and that failure is still reported.
        const bool deleted = open_block != 1 || db2_delete_db_block(dbno, base.extno, base.sesno);
        return db2_change_cur_db_block(dbno, own.extno, own.sesno) && deleted;
    };
    const auto leave = [&](bool ok) {
        // A passed test can still fail in closing; after a failed test the result of closing is
        // ignored.
        if (ok) return close();
        const Db2FirstError cause;
        close();
        return false;
    };
    std::array<int32_t, 2> then{};
    int32_t size = 2;
    if (!db3_get_table_entry(dbno, kDbIndexTable, reference, then, size)) {
        // An element that the base version does not list counts as changed. Other lookup errors
        // stay as they were set.
        if (db_last_error() == kDb3NotFound) db_set_error(kDb5ElementChanged, "%s", "");
        return leave(false);
    }
    // The same page address in both versions means the same record, so the full comparison is
    // spared.
    if (open_block == 1 && then[0] == address[0] && then[1] == address[1]) return leave(true);
    int32_t saved = 0;
    int32_t changed = 0;
    // The current element stack is saved ahead of the comparison and restored on each way out
    // after it.
    if (!db4_save_ce_stack(saved)) return leave(false);
    if (!db4_compare_el_versions(dbno, reference, base, own, true, true, changed)) {
        const Db2FirstError cause;
        db4_restore_saved_stack(saved);
        return leave(false);
    }
    if (!db4_restore_saved_stack(saved)) return leave(false);
    if (changed == 0) return leave(true);
    db_set_error(kDb5ElementChanged, "%s", "");
    return leave(false);
}

// The members of the current element that are not primary, each tested as
// the element itself.
bool members_unchanged(int32_t scope, int32_t open_block) {
    if (!db4_set_cur_pos_to_start()) {
        // An element that may not have members passes, and the error is cleared so that it does
        // not look like a failure.
        if (db_last_error() != kDb4NoMembersAllowed) return false;
        db_set_error(0);
        return true;
    }
    for (;;) {
        if (!db4_move_down(kDbDirectionForward, 1, false)) {
            db_set_error(0);
            return true;
        }
        const bool primary = db4_current_entry()->definition[kDefPrimary] != 0;
        // This recurses: db5_is_el_unchanged tests the member and then calls back here for the
        // members below it. Primary members are skipped with all that is below them.
        const bool unchanged = primary || db5_is_el_unchanged(scope, open_block);
        if (!unchanged) {
            const Db2FirstError cause;
            // Each move down is undone by one pop, on failure too, so the owner is current again
            // for the caller.
            db4_pop_ce_stack();
            return false;
        }
        if (!db4_pop_ce_stack()) return false;
    }
}

}  // namespace

bool db5_is_el_unchanged(int32_t scope, int32_t open_block) {
    const Db5Section section("5.2.2a", "db5_is_el_unchanged");
    const Db4StackEntry* current = db4_current_entry_or_fail();
    if (current == nullptr) return false;
    // Reference and address are copied because the stack behind the entry pointer is saved, moved
    // and restored further on.
    const std::array<int32_t, 2> reference = current->reference;
    const std::array<int32_t, 2> address = current->address;
    const int32_t dbno = db_ref_database(reference[0]);
    Db5Version own;
    if (!db2_get_db_int_att(dbno, kDbSelExtract, own.extno) || !db2_get_db_int_att(dbno, kDbSelSession, own.sesno)) {
        return false;
    }
    Db5Version base;
    bool compare = false;
    if (!base_version(dbno, scope, own.extno, own.sesno, db_address_extract(address[1]), base, compare)) return false;
    // Without a base to compare with, the element itself passes, but its members are still
    // visited, as they may have changed on their own.
    if (compare && !element_unchanged(dbno, reference, address, base, own, open_block)) return false;
    return members_unchanged(scope, open_block);
}

bool db5_is_prim_el_claim_ok(std::span<const int32_t, 2> reference, int32_t dbno, int32_t known_session,
                             int32_t holder, int32_t& reason, int32_t& other_holder) {
    const Db5Section section("5.2.1", "db5_is_prim_el_claim_ok");
    reason = 0;
    std::array<int32_t, 2> entry{};
    int32_t size = 2;
    if (db3_get_table_entry(dbno, kDbClaimTable, reference, entry, size)) {
        // Holder 0 and the claimer's own number both pass on to the session test.
        if (entry[0] != 0 && entry[0] != holder) {
            reason = kDb5HeldByOther;
            other_holder = entry[0];
            return false;
        }
        // The claimer's data must be at least as new as the claim session: with entry session 8,
        // known session 7 is refused and 8 is accepted.
        if (known_session < entry[1]) {
            reason = kDb5ClaimTooNew;
            return false;
        }
        return true;
    }
    if (db_last_error() != kDb3NotFound) return false;
    // A missing entry is not yet a failure, and a refusal by reason must leave no error set.
    db_set_error(0);
    int32_t extno = 0;
    if (!db2_get_db_int_att(dbno, kDbSelExtract, extno)) return false;
    {
        // The braces end the header's lifetime before the index table is read.
        Db2HeldPage header;
        if (!header.read(dbno, {kDbHeaderPage, extno})) return false;
        // With variant 0 a missing claim entry is itself the refusal; otherwise the element need
        // only be in the index table.
        if (header[db_header::kVariant] == 0) {
            reason = kDb5NoClaimEntry;
            return false;
        }
    }
    std::array<int32_t, 2> address{};
    size = 2;
    // The address is not used; only whether the lookup succeeds counts.
    return db3_get_table_entry(dbno, kDbIndexTable, reference, address, size);
}

bool db5_is_prim_el_release_ok(std::span<const int32_t, 2> reference, int32_t dbno, int32_t scope) {
    const Db5Section section("5.2.2", "db5_is_prim_el_release_ok");
    std::array<int32_t, 2> entry{};
    int32_t size = 2;
    if (!db3_get_table_entry(dbno, kDbClaimTable, reference, entry, size)) {
        if (db_last_error() == kDb3NotFound) db_set_error(kDb5NoOwnClaim, "%s", "");
        return false;
    }
    // The user's own table must list the element with holder word 0; any other holder word blocks
    // the release.
    if (entry[0] != 0) {
        db_set_error(kDb5OwnClaimHeld, "%s", "");
        return false;
    }
    int32_t saved = 0;
    if (!db4_save_ce_stack(saved)) return false;
    // The unchanged test works on the current element, so the element is made current first and
    // the caller's stack is put back afterwards, whatever the outcome.
    const bool unchanged = db4_set_ce_from_extref(reference, kDb4GoTo) && db5_is_el_unchanged(scope, 1);
    if (!unchanged) {
        const Db2FirstError cause;
        db4_restore_saved_stack(saved);
        return false;
    }
    return db4_restore_saved_stack(saved);
}

}  // namespace krv
