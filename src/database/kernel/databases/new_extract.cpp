// Writing a new extract file below a session of its parent.
#include <algorithm>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/databases/database_files.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/databases/new_pages.h"
#include "database/kernel/interface/kernel_name_codes.h"

namespace krv {
namespace {

// The order in which the pages are made, which decides their places in the file: the header has to
// come first and the bucket page second. kExtractPages is the number of pages.
enum ExtractPage { kExtractHeader, kExtractBucket, kExtractClaims, kExtractSession, kExtractPages };

// direct records that direct writing was switched on, so that the clean-up after a failure ends it
// only then.
struct NewExtract {
    int32_t dbno;
    int32_t extno;
    int32_t parent_extno;
    std::array<Db2HeldPage, kExtractPages> pages;
    bool direct = false;
};

// The session page of the parent that the extract starts from.
bool find_parent_session(const NewExtract& extract, const Db2PageId& newest, int32_t sesno,
                         Db2PageId& found) {
    if (sesno == 0) {
        found = newest;
        return true;
    }
    bool matched = false;
    if (!db2_find_session(extract.dbno, extract.parent_extno, newest, sesno, found, matched)) return false;
    return matched || db2_fail(kDb2ParentSessionMissing);
}

// Fills the four pages in their frames while direct writing is on, and leaves releasing them and
// ending that mode to db2_create_extract, after success and failure alike.
bool fill_extract_pages(NewExtract& extract, int32_t parent_sesno, int32_t variant,
                        std::span<const int32_t> array) {
    const int32_t dbno = extract.dbno;
    int32_t type = 0;
    int32_t version = 0;
    Db2PageId newest{};
    {
        // Held only inside this block: the values needed are copied out, and the parent's header
        // is unlocked before direct writing begins.
        Db2HeldPage parent;
        if (!parent.read(dbno, {kDbHeaderPage, extract.parent_extno}) ||
            !db2_header_is_sound(dbno, extract.parent_extno, parent.words())) {
            return false;
        }
        if (parent[db_header::kAccess] != kDbAccessMultiwrite) return db2_fail(kDb2NotMultiwrite);
        type = parent[db_header::kTemplateType];
        version = parent[db_header::kTemplateVersion];
        if (!db2_newest_session_pgid(dbno, extract.parent_extno, parent.words(), newest)) return false;
    }
    const Db2PageId first{0, extract.extno};
    if (!db1_set_update_db_direct(dbno, extract.extno, first, first)) return false;
    extract.direct = true;
    // Stops short of the session page, which is made only once the parent's session has been found
    // and checked.
    for (int32_t page = kExtractHeader; page < kExtractSession; ++page) {
        if (!extract.pages[static_cast<std::size_t>(page)].make_new()) return false;
    }
    Db2HeldPage& header = extract.pages[kExtractHeader];
    db2_fill_new_header(header, dbno, extract.extno, array);
    header[db_header::kAccess] = kDbAccessMultiwrite;
    header[db_header::kVariant] = variant;
    header[db_header::kParent] = extract.parent_extno;
    header[db_header::kTemplateType] = type;
    header[db_header::kTemplateVersion] = version;
    header[db_header::kExtractFlag] = 1;
    db2_fill_bucket_page(extract.pages[kExtractBucket]);
    db2_fill_empty_table(extract.pages[kExtractClaims], kDbClaimTable);

    Db2PageId based_on{};
    if (!find_parent_session(extract, newest, parent_sesno, based_on)) return false;
    Db2HeldPage parent_session;
    // The check matters most when parent_sesno is 0: the page id then came straight from the
    // parent's header, and no walk has looked at the page.
    if (!parent_session.read(dbno, based_on) || !db2_is_session_page(dbno, parent_session, 0)) {
        return false;
    }
    int32_t tables = 0;
    if (!db2_user_table_count(dbno, parent_session, tables)) return false;

    Db2HeldPage& session = extract.pages[kExtractSession];
    if (!session.make_new()) return false;
    db2_fill_first_session(session, extract.extno);
    session[db_session_page::kLinkedSession] = parent_session[db_session_page::kSession];
    // Both words of the parent's page id are kept, so the extract starts out on the parent's
    // index, while its claim root is the empty table made above in its own file.
    session[db_session_page::kIndexRoot] = parent_session[db_session_page::kIndexRoot];
    session[db_session_page::kIndexRoot + 1] = parent_session[db_session_page::kIndexRoot + 1];
    session[db_session_page::kClaimRoot] = extract.pages[kExtractClaims].pgid()[0];
    session[db_session_page::kClaimRoot + 1] = extract.extno;
    // The count word and the entries go over in one run, so 3 tables copy 1 + 3 * kUserTableWords
    // words. The count has been checked against the page size, which bounds the copy.
    const auto from = parent_session.words().begin() + db_session_page::kUserTableCount;
    std::copy_n(from, 1 + tables * db_session_page::kUserTableWords,
                session.words().begin() + db_session_page::kUserTableCount);

    // The header can be completed only now that the session page has its number; it is still held
    // from the loop above.
    header[db_header::kNewestSessionPage] = session.pgid()[0];
    header[db_header::kNewestSessionPage + 1] = extract.extno;
    return true;
}

}  // namespace

bool db2_create_extract(int32_t dbno, int32_t parent_token, int32_t parent_extno,
                        int32_t parent_sesno, int32_t token, int32_t extno, int32_t variant,
                        std::span<const int32_t> array, int32_t n) {
    const Db5Section section("2.0.1", "db2_create_extract");
    if (!db2_valid_number(dbno)) {
        db_set_error(kDb2BadDatabase, "Dbno is %d", dbno);
        return false;
    }
    if (!db2_valid_number(extno) || extno == parent_extno) {
        db_set_error(kDb2BadExtract, "Extract is %d", extno);
        return false;
    }
    if (!db2_valid_number(parent_extno)) {
        db_set_error(kDb2BadParent, "Dbno is %d,extno is %d", dbno, parent_extno);
        return false;
    }
    // Guards array.first below: n may be 0 to 53, and no more than the span holds.
    if (n < 0 || n > kDb2CreatorArrayLimit || static_cast<std::size_t>(n) > array.size()) {
        return db2_fail(kDb2ArrayTooLong);
    }
    if (!db1_open_extract_file(dbno, parent_extno, parent_token, -1)) return false;
    if (!db1_set_token(dbno, extno, token)) {
        const Db2FirstError cause;
        db1_unset_token(dbno, parent_extno);
        return false;
    }
    NewExtract extract{dbno, extno, parent_extno, {}};
    bool made = fill_extract_pages(extract, parent_sesno, variant, array.first(static_cast<std::size_t>(n)));
    for (Db2HeldPage& page : extract.pages) page.release();
    if (made) {
        // Ending direct writing can fail too, and the creation then counts as failed.
        made = db1_unset_update_db_direct(1);
    } else {
        // Restores the error at the end of this block, so the cause declared after it captures the
        // first failure again and carries it past the two unsets.
        const Db2FirstError cause;
        if (extract.direct) db1_unset_update_db_direct(1);
        db1_switch_mode(kDbModeRead, dbno, parent_extno);
    }
    const Db2FirstError cause;
    db1_unset_token(dbno, extno);
    db1_unset_token(dbno, parent_extno);
    return made;
}

}  // namespace krv
