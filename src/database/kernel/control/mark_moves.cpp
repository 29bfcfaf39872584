// Marks of a session's work: setting one, moving back and forward between
// them, and comparing a table between the last two.
#include <array>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/database_control.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

// Keeps the current mark and the highest one reachable in the control record, and turns each step
// between marks into a change of table roots through db2_set_roots_for_mark. Around a step, the
// stacks and the cached references that may belong to the state being left are dropped. If the
// current database is multiwrite, its index before and after the step is then compared and the
// claim table adjusted to the differences. Comparing a table between marks uses the same steps,
// back and forward, to read its root at either end.
constexpr int32_t kAllDatabases = -1;
constexpr int32_t kWordsOfKey = 2;

// Every database open for writing or shared forgets its cached references:
// moving forward brings back records the cache never saw.
void forget_written_references() {
    int32_t dbno = -1;
    int32_t extno = 0;
    int32_t position = -1;
    while (db2_get_next_fileid(2, dbno, extno, position)) db4_remove_refs_for_dbno(dbno);
}

// The claim table of a multiwrite database does not move with marks: its
// entries follow the elements that the move took away or brought back.
bool realign_claims(int32_t dbno, std::span<const int32_t, 2> index_before,
                    std::span<const int32_t, 2> index_after) {
    // The old index is the first side and the new one the second, so kDb3OnlyInFirst is an element
    // the move took away and kDb3OnlyInSecond one it brought back. The caller ends the comparison,
    // whichever return is taken here.
    if (!db3_start_table_compare(dbno, index_before, index_after, 0)) return false;
    int32_t session = 0;
    if (!db2_get_db_int_att(dbno, kDbSelSession, session)) return false;
    for (;;) {
        std::array<int32_t, kWordsOfKey> key{};
        std::array<int32_t, 2> first{};
        std::array<int32_t, 2> second{};
        // Set afresh each round, so nothing left by one difference reaches the next.
        int32_t key_size = kWordsOfKey;
        int32_t first_size = 2;
        int32_t second_size = 2;
        int32_t kind = 0;
        if (!db3_get_next_difference(key, key_size, first, first_size, second, second_size, kind)) return false;
        if (kind == kDb3NoMoreDifferences) return true;
        if (kind == kDb3OnlyInFirst) {
            if (!db3_change_table_entry(kDbClaimTable, dbno, key, {}, kDb3Remove, 0)) {
                // An element that had no claim entry needs no removal. The error is cleared
                // because a leftover code could make the db_last_error test below fail a later
                // round whose replace succeeded.
                if (db_last_error() != kDb3NotFound) return false;
                db_set_error(0);
            }
        } else if (kind == kDb3OnlyInSecond) {
            if (!db4_set_ce_from_extref(key, kDb4GoTo)) return false;
            const Db4StackEntry* entry = db4_current_entry_or_fail();
            if (entry == nullptr) return false;
            // check_claim looks claims up by primary element, so other elements that came back get
            // no entry.
            if (entry->definition[kDefPrimary] != 0) {
                // The first word 0 means held by nobody, and the second is the session;
                // check_claim accepts such an entry without rewriting it.
                const std::array<int32_t, 2> data{0, session};
                if (!db3_change_table_entry(kDbClaimTable, dbno, key, data, kDb3Replace, 0) &&
                    db_last_error() == kDb3NotFound) {
                    // Nothing to replace, so the entry is inserted instead, with the expected
                    // error cleared first.
                    db_set_error(0);
                    if (!db3_change_table_entry(kDbClaimTable, dbno, key, data, kDb3Insert, 0)) return false;
                } else if (db_last_error() != 0) {
                    return false;
                }
            }
        }
    }
}

}  // namespace

bool db5_set_mark() {
    const Db5Section section("5.1.10", "db5_set_mark");
    Db5Control& control = db5_control();
    // A new mark cuts off the marks ahead: with current 2 and highest 4, both become 3, and a move
    // forward is then refused until a move back has been made.
    control.current_mark += 1;
    control.highest_mark = control.current_mark;
    if (!db4_destroy_stacks_for_db(kAllDatabases)) return false;
    db4_init_element_page();
    db1_set_temp_page_for_mark();
    return true;
}

// Any direction other than kDb5MarkBack moves forward. The mark runs from 0 to highest_mark, and a
// step past either end fails with kDb5NoMark before the mark, stacks or roots change.
bool db5_move_to_adjacent_mark(int32_t direction) {
    const Db5Section section("5.1.11", "db5_move_to_adjacent_mark");
    db_raise_every_change_count();
    Db5Control& control = db5_control();
    if (direction != kDb5MarkBack) {
        if (control.current_mark >= control.highest_mark) {
            db_set_error(kDb5NoMark);
            return false;
        }
        control.current_mark += 1;
        forget_written_references();
    } else {
        if (control.current_mark == 0) {
            db_set_error(kDb5NoMark);
            return false;
        }
        control.current_mark -= 1;
        db4_remove_refs_on_temp_pages();
    }
    if (!db4_destroy_stacks_for_db(kAllDatabases)) return false;
    // The -1 words tell, after the call, whether an index root was filled in; if index_before
    // still starts with -1 there is nothing to realign.
    std::array<int32_t, 2> index_before{-1, -1};
    std::array<int32_t, 2> claim_before{-1, -1};
    std::array<int32_t, 2> index_after{-1, -1};
    std::array<int32_t, 2> claim_after{-1, -1};
    db2_set_roots_for_mark(direction, index_before, claim_before, index_after, claim_after);
    const int32_t dbno = db4_get_current_dbno();
    if (dbno < 1 || index_before[0] == -1) return true;
    int32_t access = 0;
    if (!db2_get_db_int_att(dbno, kDbSelAccess, access)) return false;
    if (access != kDbAccessMultiwrite) return true;
    // The result is kept rather than returned at once, so that the comparison is ended and the
    // stacks are cleared after a failure too. The stacks need clearing again because
    // realign_claims makes elements current as it works.
    const bool done = realign_claims(dbno, index_before, index_after);
    db3_end_table_compare();
    db4_destroy_stacks_for_db(kAllDatabases);
    return done;
}

bool db5_start_tab_comp_between_marks(int32_t dbno, int32_t table) {
    const Db5Section section("5.1.12", "db5_start_tab_comp_between_marks");
    std::array<int32_t, 2> earlier{};
    std::array<int32_t, 2> later{};
    // Needs a mark to go back to: at mark 0 this fails with kDb5NoMark.
    if (!db5_move_to_adjacent_mark(kDb5MarkBack)) return false;
    if (!db2_get_db_table_root(dbno, table, earlier)) return false;
    if (!db5_move_to_adjacent_mark(1)) return false;
    if (!db2_get_db_table_root(dbno, table, later)) return false;
    // Started only after both moves, since a move in a multiwrite database runs and ends a table
    // comparison of its own. This one is left open for the caller to read.
    return db3_start_table_compare(dbno, earlier, later, 1);
}

}  // namespace krv
