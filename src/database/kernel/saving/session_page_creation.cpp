// The session page that every writer of a session ends with, and page 0
// pointing at it: the commit point of the session.
#include <algorithm>
#include <array>
#include <vector>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/databases/new_pages.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/saving/session_page_words.h"
#include "database/kernel/saving/saving.h"

namespace krv {
namespace {

namespace sp = db_session_page;

constexpr int32_t kTooManyTables = 406;

}  // namespace

// The words start at at + 1, so the page needs room + 1 words there. Twelve words with a room of 9
// store the count 9 and the first nine; what is over is cut without an error.
void db5_put_counted(Db2HeldPage& page, int32_t at, std::span<const int32_t> words, int32_t room) {
    const auto count = std::min(static_cast<int32_t>(words.size()), room);
    page[at] = count;
    std::copy_n(words.begin(), count, page.words().begin() + at + 1);
}

bool db5_put_user_tables(int32_t dbno, Db2HeldPage& session) {
    int32_t count = 0;
    if (!db2_get_db_int_att(dbno, kDbSelUserTableCount, count)) return false;
    // The triples may fill the page up to the flushed extract word but not cover it. From word 200
    // to word 506 there is room for 102 tables (200 + 306 = 506); with 103 the end would be 509
    // and the save stops here.
    if (sp::kUserTables + count * sp::kUserTableWords > sp::kFlushedExtract) {
        db_set_error(kTooManyTables, "5CSP:%d user tables do not fit a session page", count);
        return false;
    }
    session[sp::kUserTableCount] = count;
    int32_t table = -1;
    int32_t position = -1;
    std::array<int32_t, 2> root{};
    for (int32_t n = 0; n < count && db2_get_next_table(dbno, table, root, position); ++n) {
        const int32_t at = sp::kUserTables + n * sp::kUserTableWords;
        session[at] = table;
        session[at + 1] = root[0];
        session[at + 2] = root[1];
    }
    // The walk can end before count is reached, either because no table is left or because a step
    // failed; the kernel error is what tells the two apart.
    return db_last_error() == 0;
}

// The index and claim roots are set first, then each listed user table, and tables are dropped
// last. Nothing is undone on a failure, so the block then keeps the roots set up to that point.
bool db5_take_session_roots(int32_t dbno, const Db2HeldPage& session, bool drop_others) {
    if (!db2_set_db_table_root(dbno, kDbIndexTable, session.pgid_at(sp::kIndexRoot)) ||
        !db2_set_db_table_root(dbno, kDbClaimTable, session.pgid_at(sp::kClaimRoot))) {
        return false;
    }
    int32_t count = 0;
    if (!db2_user_table_count(dbno, session, count)) return false;
    std::vector<int32_t> listed;
    for (int32_t n = 0; n < count; ++n) {
        const int32_t at = sp::kUserTables + n * sp::kUserTableWords;
        const int32_t table = session[at];
        const std::array<int32_t, 2> root = session.pgid_at(at + 1);
        listed.push_back(table);
        std::array<int32_t, 2> known{};
        if (db2_get_db_table_root(dbno, table, known)) {
            if (!db2_set_db_table_root(dbno, table, root)) return false;
            continue;
        }
        // A failed lookup is taken to mean that the block lacks the table. Its error is cleared
        // here, so that it does not stay behind as the error of an operation that goes on to
        // succeed.
        db_set_error(0);
        if (!db2_set_new_db_table_root(dbno, table, root)) return false;
    }
    if (!drop_others) return true;
    // The tables to go are gathered first and removed after the walk, so that the list is not
    // changed while db2_get_next_table still steps through it by position.
    std::vector<int32_t> dropped;
    int32_t table = -1;
    int32_t position = -1;
    std::array<int32_t, 2> root{};
    while (db2_get_next_table(dbno, table, root, position)) {
        // These two roots were set above and are not among the session page's user tables, so
        // without this test they would count as unlisted and be dropped.
        if (table == kDbIndexTable || table == kDbClaimTable) continue;
        if (std::find(listed.begin(), listed.end(), table) == listed.end()) dropped.push_back(table);
    }
    for (const int32_t gone : dropped) {
        if (!db2_remove_db_table_root(dbno, gone)) return false;
    }
    return true;
}

namespace {

// Word 510 by its mode: 0 zero, 1 the previous session page's word 510, any
// other the previous session's number.
bool base_session(int32_t dbno, const Db2PageId& previous, int32_t mode, int32_t& value) {
    value = 0;
    // A page number of -1 means that page 0 names no earlier session; the base is then 0 in every
    // mode.
    if (mode == 0 || previous[0] == -1) return true;
    Db2HeldPage page;
    if (!page.read(dbno, previous) || !db2_is_session_page(dbno, page, 0)) return false;
    // If the previous page is session 7 with base 3, mode 1 carries the 3 forward, while mode 2
    // makes 7 the new base.
    value = mode == 1 ? page[sp::kBaseSession] : page[sp::kSession];
    return true;
}

// Page 0 is made to name the new session and written.
bool commit(int32_t dbno, int32_t extno, int32_t sesno_given, Db2HeldPage& header,
            const Db2PageId& session_pgid) {
    // The header is changed in its held page, so each return before the write has to put these
    // words back; otherwise the page in memory would name a session that was not committed.
    // db5_write_page0 uses the same copy when the write fails.
    const std::vector<int32_t> before(header.words().begin(), header.words().end());
    header[db_header::kNewestSessionPage] = session_pgid[0];
    header[db_header::kNewestSessionPage + 1] = session_pgid[1];
    int32_t open_mode = 0;
    int32_t access = 0;
    if (!db2_get_db_int_att(dbno, kDbSelOpenMode, open_mode) ||
        !db2_get_db_int_att(dbno, kDbSelAccess, access)) {
        std::copy(before.begin(), before.end(), header.words().begin());
        return false;
    }
    // Outside multiwrite, page 0 and the open database both keep a next reference, and they must
    // agree after the commit. With no session number given, the database's counter goes to page 0;
    // with a number given, page 0's counter is taken over by the database.
    if (open_mode == kDb2OpenWrite && access != kDbAccessMultiwrite) {
        std::array<int32_t, 2> next{};
        int32_t size = 2;
        if (sesno_given == 0) {
            if (!db2_get_db_arr_att(dbno, kDbSelNextReference, next, size)) {
                std::copy(before.begin(), before.end(), header.words().begin());
                return false;
            }
            header[db_header::kNextReference] = next[0];
            header[db_header::kNextReference + 1] = next[1];
        } else {
            next = {header[db_header::kNextReference], header[db_header::kNextReference + 1]};
            if (!db2_set_db_arr_att(dbno, kDbSelNextReference, next, size)) {
                std::copy(before.begin(), before.end(), header.words().begin());
                return false;
            }
        }
    }
    // Both change counts start again at 0 with the new session, in the same write that makes page
    // 0 name it.
    header[db_header::kClaimChangeCount] = 0;
    header[db_header::kHeaderChangeCount] = 0;
    return db5_write_page0(dbno, extno, header, before);
}

}  // namespace

bool db5_write_page0(int32_t dbno, int32_t extno, Db2HeldPage& header, std::span<const int32_t> before) {
    if (header.write_in_place() && db1_flush(dbno, extno)) return true;
    const Db2FirstError cause;
    std::copy(before.begin(), before.end(), header.words().begin());
    // The result of this second write is not looked at, since the answer is false either way. The
    // held page has the old words even if the disk does not take them.
    if (header.write_in_place()) db1_flush(dbno, extno);
    return false;
}

// The session page is filled completely in memory from the database's attributes and the values
// given, then the updated pages are written and flushed, and only then is page 0 changed. A
// failure before commit returns with page 0 untouched.
bool db5_create_session_page(int32_t dbno, int32_t sesno, std::span<const int32_t> user,
                             std::span<const int32_t> comment, std::span<const int32_t> date,
                             const Db5SessionPageValues& values) {
    const Db5Section section("5.4.3", "db5_create_session_page");
    Db2HeldPage session;
    if (!session.make_new()) return false;
    session[sp::kKind] = kDbSessionPageKind;

    int32_t extno = 0;
    int32_t session_number = sesno;
    if (!db2_get_db_int_att(dbno, kDbSelExtract, extno)) return false;
    if (session_number == 0 && !db2_get_db_int_att(dbno, kDbSelSession, session_number)) return false;
    session[sp::kSession] = session_number;
    session[sp::kLinkedSession] = values.linked_session;
    session[sp::kLastPage] = db1_return_last_page();
    session[sp::kLastPage + 1] = extno;
    std::array<int32_t, 2> root{};
    int32_t size = 2;
    if (!db2_get_db_arr_att(dbno, kDbSelIndexRoot, root, size)) return false;
    session[sp::kIndexRoot] = root[0];
    session[sp::kIndexRoot + 1] = root[1];
    if (!db2_get_db_arr_att(dbno, kDbSelClaimRoot, root, size)) return false;
    session[sp::kClaimRoot] = root[0];
    session[sp::kClaimRoot + 1] = root[1];

    db5_put_counted(session, sp::kUserNameCount, user, sp::kMaxUserNameWords);
    db5_put_counted(session, sp::kCommentCount, comment, sp::kMaxCommentWords);
    if (date.empty()) {
        db2_put_session_date(session);
    } else {
        // The room is the distance from the date's first word to the user name count, so a long
        // date is cut before it can run into the name.
        db5_put_counted(session, sp::kDateCount, date, sp::kUserNameCount - sp::kDate);
    }
    session[sp::kPrimaryFlag] = values.primary_flag;
    if (!db5_put_user_tables(dbno, session)) return false;

    session[sp::kSessionKind] = values.session_kind;
    session[sp::kPreviousSession] = values.previous_session;
    session[sp::kFlushedExtract] = values.flushed_extract;
    session[sp::kFlushedSession] = values.flushed_session;

    Db2HeldPage header;
    if (!header.read(dbno, {kDbHeaderPage, extno})) return false;
    // Page 0 still names the old newest session here. Its page id has to be taken before commit
    // overwrites it, as it links the new page to the previous one and leads to the base session.
    const Db2PageId previous = header.pgid_at(db_header::kNewestSessionPage);
    int32_t base = 0;
    if (!base_session(dbno, previous, values.base_mode, base)) return false;
    session[sp::kBaseSession] = base;
    session[sp::kPreviousPage] = previous[0];
    session[sp::kPreviousPage + 1] = previous[1];

    // Flushed before page 0 is touched: page 0 must not name a session page that has not reached
    // the disk.
    if (!db1_write_update_db_pages() || !db1_flush(dbno, extno)) return false;
    // The number as the caller gave it is passed on, not the one looked up, because commit tests
    // it for 0 to choose which way the next reference is copied.
    return commit(dbno, extno, sesno, header, session.pgid());
}

}  // namespace krv
