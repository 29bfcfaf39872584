// A refresh, which brings the working extract up to its owning extract's
// latest valid session keeping the extract's own work, and the abandons,
// which throw the extract's work away, all of it or that of listed elements;
// a claimed element cannot be abandoned.
#include <array>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/claims/claim_table.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/error_list.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/merge/merge_checks.h"
#include "database/kernel/merge/merge_steps.h"
#include "database/kernel/merge/multiwrite_merge.h"
#include "database/kernel/saving/extract_flush.h"
#include "database/kernel/saving/flush_table_roots.h"
#include "database/kernel/saving/flush_work.h"
#include "database/kernel/saving/saving.h"
#include "database/kernel/sessions/latest_valid_session.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

namespace sp = db_session_page;
namespace sk = db_session_kind;

// Each claimed element in scope goes to the error list with 598.
bool record_claimed(int32_t dbno, int32_t kind, Db5MergeList list, int32_t count) {
    // The claim entries read below are those of the version current for the database, so the
    // working version has to be put in place first.
    if (!db5_make_version_current(db5_merge_context().working)) return false;
    if (kind == kDb5AbandonListed) {
        for (int32_t i = 0; i < count; ++i) {
            // The list is flat, two words to an element: element 3 is at words 6 and 7. count is
            // therefore the number of elements, not of words.
            const std::span<const int32_t, 2> reference(list.data() + 2 * i, 2);
            std::array<int32_t, 2> entry{};
            int32_t size = 2;
            // An element with no entry in the claim table counts as unclaimed and is passed over;
            // another error ends the check.
            if (!db3_get_table_entry(dbno, kDbClaimTable, reference, entry, size)) {
                if (!db5_took_error(kDb3NotFound)) return false;
                continue;
            }
            if (entry[0] != 0 && !db5_put_error(reference, kDb5ClaimedNotAbandoned, 0)) return false;
        }
        return true;
    }
    // With no list the whole claim table is walked from the lowest key. The callback returns true
    // for a free entry, whose first word is 0, so the walk goes on past it, and stops it just when
    // an error cannot be recorded.
    const Db5Ref lowest{kDbLowKeyMarker, kDbLowKeyMarker};
    return db5_walk_claim_table(dbno, lowest, 0, [&](Db5ClaimEntry& entry) {
        return entry.data[0] == 0 || db5_put_error(entry.key, kDb5ClaimedNotAbandoned, 0);
    });
}

// Reads whether the element is primary as that version has it. It moves the current element and
// leaves its place there, so the caller has to make its own version current again afterwards.
bool primary_in(const Db5Version& version, std::span<const int32_t, 2> reference, bool& primary) {
    Db5Ref setting{};
    if (!db5_go_to_in(version, reference) || !db5_ce_setting(kDbSettingPrimary, setting)) return false;
    primary = setting[0] != 0;
    return true;
}

// The target's claim table follows the work thrown away: an element the
// work created loses its entry, one it deleted gets it back, free.
bool align_abandoned_claims(int32_t kind, Db5MergeList list, int32_t count) {
    const Db5MergeContext& context = db5_merge_context();
    // The changes are gathered first and applied after the walk, because applying them switches
    // between versions and moves the current element while the walk is comparing two indexes.
    std::vector<std::pair<Db5Ref, bool>> changes;  // the element, whether its entry is put back
    const bool walked = db5_walk_index_changes([&](const Db5IndexChange& change) {
        if (kind == kDb5AbandonListed && !db5_merge_list_holds(list, count, change.reference)) return true;
        // First is the base version and second the working one: an element found just in the
        // second was created by the work, one found just in the first was deleted by it. Elements
        // present in both keep their claim entries as they are.
        if (change.kind == kDb3OnlyInSecond || change.kind == kDb3OnlyInFirst) {
            changes.emplace_back(change.reference, change.kind == kDb3OnlyInFirst);
        }
        return true;
    });
    if (!walked) return false;
    for (const auto& [reference, restored] : changes) {
        bool primary = false;
        // The element exists in one of the two versions alone, so it has to be looked up there: a
        // deleted one in the base, a created one in the working version.
        if (!primary_in(restored ? context.base : context.working, reference, primary)) return false;
        db4_destroy_stacks_for_db(context.dbno);
        if (!primary) continue;
        if (!db5_make_version_current(context.target)) return false;
        if (restored) {
            // A first word of 0 marks the entry free; the second is the session being made. With
            // working session 7 the target is 8 and the entry becomes {0, 8}.
            const std::array<int32_t, 2> entry{0, context.target.sesno};
            // The target may or may not hold an entry already, so a replace is tried first and an
            // insert follows when none is found. In the removal below, a missing entry is likewise
            // no failure.
            if (!db5_change_quietly(kDbClaimTable, reference, entry, kDb3Replace) &&
                !(db5_took_error(kDb3NotFound) && db5_change_quietly(kDbClaimTable, reference, entry, kDb3Insert))) {
                return false;
            }
        } else if (!db5_change_quietly(kDbClaimTable, reference, {}, kDb3Remove) && !db5_took_error(kDb3NotFound)) {
            return false;
        }
    }
    return true;
}

bool refresh_abandon(Db5FlushWork& work, std::span<const int32_t> comment, int32_t kind, int32_t primary_flag,
                     Db5MergeList list, int32_t count, bool& nothing) {
    const int32_t dbno = work.dbno();
    Db5MergeContext& context = db5_merge_context();
    if (!work.prepare(list, count, 0)) return false;
    int32_t owning = 0;
    int32_t linked = 0;
    int32_t own_base = 0;
    {
        // The page is held just for this block; the two session numbers are copied out before the
        // owner's page is read.
        Db2HeldPage newest;
        if (!db5_owning_extract(dbno, work.extno(), owning) || !db5_reread_newest(dbno, work.extno(), newest)) {
            return false;
        }
        linked = newest[sp::kLinkedSession];
        own_base = newest[sp::kBaseSession];
    }
    int32_t owner_newest = 0;
    {
        Db2HeldPage newest;
        if (!db5_reread_newest(dbno, owning, newest)) return false;
        owner_newest = newest[sp::kSession];
    }
    const bool refresh = kind == kDb5RefreshFromOwner;
    int32_t now_based_on = linked;
    if (refresh) {
        // The extract is already based on the owner's newest session, say 12 and 12, so the call
        // succeeds without writing a session.
        if (owner_newest == linked) {
            nothing = true;
            return true;
        }
        if (!db2_get_latest_valid_sesno(dbno, owning, 0, now_based_on)) return false;
        if (own_base > 0 && !db5_check_flush_chain(dbno, owning, work.extno(), own_base)) return false;
    }
    // The new session starts from the target's roots, and the work to be kept is merged onto them.
    // A refresh starts from the owner's latest valid session, an abandon from the base the work
    // began on.
    const Db5Version target = refresh ? Db5Version{owning, now_based_on} : context.base;
    const Db5Version next{work.extno(), context.working.sesno + 1};
    if (!work.make_block(context.working, 1, 1, 1) || (refresh && !work.make_block(target, 0, 0, 0)) ||
        !db5_take_version_roots(target, next)) {
        return false;
    }
    context.target = next;
    // For a listed abandon the mode changes between the two phases: the checks look at the listed
    // elements, which are to go, while the merge further down carries over the unlisted ones,
    // which are to stay.
    context.mode = kind == kDb5AbandonListed ? kDb5MergeListed : kDb5MergeEverything;
    if (!db5_make_version_current(context.working)) return false;
    // Only what the checks record counts.
    if (!db5_is_merge_allowed(list, count, refresh ? kDb5CheckRefresh : kDb5CheckAbandon) &&
        !db5_took_error(kDb5MergeRefused)) {
        return false;
    }
    context.mode = kind == kDb5AbandonListed ? kDb5MergeUnlisted : kDb5MergeEverything;
    // A refused merge check does not return at once, so claimed elements join the same error list
    // and the caller gets all the reasons together. One recorded error is enough to refuse, before
    // anything is merged.
    if (kind != kDb5RefreshFromOwner && !record_claimed(dbno, kind, list, count)) return false;
    int32_t recorded = 0;
    if (!db5_get_no_of_errors(recorded)) return false;
    if (recorded > 0) return db2_fail(kDb5MergeRefused);
    // Abandoning everything merges nothing back: the new session simply keeps the base's roots.
    if (kind != kDb5AbandonAll && (!db5_merge_user_tables_of_working(kDb5MergeBack, list, count) ||
                                   !db5_merge_element_changes(kDb5MergeBack, list, count))) {
        return false;
    }
    if (kind != kDb5RefreshFromOwner && !align_abandoned_claims(kind, list, count)) return false;
    // The steps above leave other versions current, so the new one is made current before its
    // session is written.
    if (!db4_destroy_stacks_for_db(dbno) || !db5_make_version_current(next)) return false;
    Db5SessionPageValues values;
    values.linked_session = now_based_on;
    values.primary_flag = primary_flag;
    values.session_kind = kind == kDb5AbandonListed ? sk::kAbandonedListed
                          : kind == kDb5AbandonAll  ? sk::kAbandonedAll
                                                    : sk::kRefreshed;
    values.base_mode = refresh ? 0 : 1;
    // The direct writing is ended as successful only once the session has been written; on failure
    // the caller ends the work with false.
    return db5_write_flush_session(dbno, comment, values) && work.end_direct(true);
}

}  // namespace

bool db5_refresh_abandon(int32_t dbno, std::span<const int32_t> comment, int32_t kind, int32_t primary_flag,
                         Db5MergeList list, int32_t count, int32_t extno) {
    const Db5Section section("5.7.6", "db5_refresh_abandon");
    db_raise_change_count(dbno);
    Db5FlushWork work(dbno);
    if (!work.begin()) return false;
    // A refresh of another extract of the chain brings that extract's file
    // up to its owner; the working extract stays on the session it has.
    if (kind == kDb5RefreshFromOwner && !work.work_on(extno)) {
        work.keep();
        return false;
    }
    bool nothing = false;
    if (!refresh_abandon(work, comment, kind, primary_flag, list, count, nothing)) return work.end(false);
    return work.end(true);
}

}  // namespace krv
