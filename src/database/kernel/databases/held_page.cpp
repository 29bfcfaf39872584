#include "database/kernel/databases/held_page.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "system/files/file_tokens.h"
#include "system/files/search_paths.h"
#include "system/text/fixed_text.h"

namespace krv {

bool db2_fail(int32_t code) {
    db_set_error(code, "%s", "");
    return false;
}

int32_t db2_page_size() { return db5_control().settings.page_size; }

bool Db2HeldPage::read(int32_t dbno, const Db2PageId& pgid, int32_t shared) {
    release();
    pgid_ = pgid;
    frame_ = db1_get_page(dbno, pgid_, 1, shared, words_);
    return frame_ != 0;
}

bool Db2HeldPage::read_fresh(int32_t dbno, const Db2PageId& pgid, int32_t shared) {
    release();
    db1_lose_given_page(dbno, pgid);
    return read(dbno, pgid, shared);
}

bool Db2HeldPage::make_new() {
    release();
    frame_ = db1_get_new_page(1, pgid_, words_);
    return frame_ != 0;
}

bool Db2HeldPage::write_in_place() const { return db1_write_db_page(frame_); }

void Db2HeldPage::release() {
    if (frame_ != 0) db1_unlock_page(frame_);
    frame_ = 0;
    words_ = {};
}

bool db2_header_is_sound(int32_t dbno, int32_t extno, std::span<const int32_t> header) {
    const int32_t page_size = db2_page_size();
    const auto word = [&](int32_t n) { return header[static_cast<std::size_t>(n)]; };
    int32_t bad = -1;
    if (word(db_header::kPageSize) != page_size) {
        bad = db_header::kPageSize;
    } else if (word(db_header::kCreatorCount) < 0 ||
               word(db_header::kCreatorCount) > db_header::kMaxCreatorWords) {
        bad = db_header::kCreatorCount;
    } else if (word(db_header::kChildCount) < 0 ||
               word(db_header::kChildCount) > db_header::max_children(page_size)) {
        bad = db_header::kChildCount;
    }
    if (bad < 0) return true;
    db_set_error(kDb2DamagedFile, "Dbno is %d,extno is %d,page0 word %d is %d", dbno, extno, bad,
                 word(bad));
    return false;
}

bool db2_newest_session_pgid(int32_t dbno, int32_t extno, std::span<const int32_t> header,
                             Db2PageId& pgid) {
    pgid = {header[db_header::kNewestSessionPage], header[db_header::kNewestSessionPage + 1]};
    if (pgid[0] == 0 && pgid[1] == 0) return db2_fail(kDb2SessionNotFound);
    // Pages 0 and 1 are the header and bucket pages of every file.
    if (pgid[1] != extno || pgid[0] <= kDbBucketPage) {
        db_set_error(kDb2DamagedFile, "Dbno is %d,extno is %d,newest session page is %d %d", dbno,
                     extno, pgid[0], pgid[1]);
        return false;
    }
    return true;
}

bool db2_read_newest_session(int32_t dbno, int32_t extno, Db2HeldPage& newest, bool fresh) {
    Db2HeldPage header;
    Db2PageId pgid{};
    const Db2PageId header_pgid{kDbHeaderPage, extno};
    newest.release();
    if (!(fresh ? header.read_fresh(dbno, header_pgid) : header.read(dbno, header_pgid)) ||
        !db2_newest_session_pgid(dbno, extno, header.words(), pgid) ||
        !(fresh ? newest.read_fresh(dbno, pgid) : newest.read(dbno, pgid))) {
        return false;
    }
    return db2_is_session_page(dbno, newest, 0);
}

bool db2_is_session_page(int32_t dbno, const Db2HeldPage& page, int32_t below) {
    const int32_t session = page[db_session_page::kSession];
    // A session's last page is at least its session page, written after the
    // session's other pages: the next work's new pages begin after it.
    const Db2PageId last = page.pgid_at(db_session_page::kLastPage);
    if (page[db_session_page::kKind] == kDbSessionPageKind && session >= 1 &&
        (below == 0 || session < below) && last[0] >= page.pgid()[0] && last[1] == page.pgid()[1]) {
        return true;
    }
    db_set_error(kDb2DamagedFile, "Dbno is %d,pgid is %d %d,page type is %d,sesno is %d,last page is %d %d", dbno,
                 page.pgid()[0], page.pgid()[1], page[db_session_page::kKind], session, last[0], last[1]);
    return false;
}

bool db2_user_table_count(int32_t dbno, const Db2HeldPage& session, int32_t& count) {
    count = session[db_session_page::kUserTableCount];
    const int32_t room =
        (db2_page_size() - db_session_page::kUserTables) / db_session_page::kUserTableWords;
    if (count >= 0 && count <= room) return true;
    db_set_error(kDb2DamagedFile, "Dbno is %d,pgid is %d %d,user table count is %d", dbno,
                 session.pgid()[0], session.pgid()[1], count);
    return false;
}

int64_t db2_file_bytes(int32_t token) {
    std::array<char, 64> answer{};
    if (!FHINFO(token, "", 1, answer)) return -1;
    const std::string_view text = trim_right(view_of(answer));
    int64_t bytes = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bytes);
    if (error != std::errc{} || end != text.data() + text.size() || bytes < 0) return -1;
    return bytes;
}

namespace {

// Whether the page lies below the end of its file. Asking the file layer
// costs a look at the file, once for each root of every block made: a page
// below the pages the file once held lies inside it at once, since the file
// only grows while it is open. The long way asks each time.
bool below_file_end(int32_t dbno, const Db2PageId& pgid, int32_t token) {
    const bool short_way = db_kernel_shortcuts_taken();
    if (short_way && pgid[0] < db1_file_pages_seen(dbno, pgid[1])) return true;
    const int64_t pages = db2_file_bytes(token) / (int64_t{db2_page_size()} * 4);
    if (short_way) db1_note_file_pages(dbno, pgid[1], pages);
    return pgid[0] < pages;
}

}  // namespace

bool db2_saved_page_is_in_file(int32_t dbno, const Db2PageId& pgid, const char* what) {
    int32_t token = 0;
    bool inside = pgid[1] != kDbTemporaryExtract && db2_valid_number(pgid[1]) && pgid[0] > kDbBucketPage &&
                  db1_get_token(dbno, pgid[1], token);
    if (inside) {
        // A page of this run that is not written yet lies beyond the file's
        // end but in its frame.
        int32_t locks = 0;
        DbPageBuffer words;
        inside = below_file_end(dbno, pgid, token) || db1_is_page_incore(dbno, pgid, locks, words) != 0;
    }
    if (inside) return true;
    db_set_error(kDb2DamagedFile, "Dbno is %d,%s is page %d %d", dbno, what, pgid[0], pgid[1]);
    return false;
}

bool db2_find_session(int32_t dbno, int32_t extno, const Db2PageId& start, int32_t sesno,
                      Db2PageId& pgid, bool& found) {
    found = false;
    bool stopped = false;
    return db2_walk_sessions(
        dbno, extno, start, 0,
        [&](const Db2HeldPage& page) {
            found = page[db_session_page::kSession] == sesno;
            if (found) pgid = page.pgid();
            // Numbers fall along the chain: below the one sought, it is not there.
            return page[db_session_page::kSession] <= sesno;
        },
        stopped);
}

Db2FileTexts db2_file_texts(int32_t token) {
    Db2FileTexts texts;
    // The status first: the name's query sets a status of its own.
    const std::string status = FLSTXT();
    const std::string_view kept = trim_right(status).substr(0, texts.status.size() - 1);
    std::copy(kept.begin(), kept.end(), texts.status.begin());
    const std::string full = token_full_name(token);
    std::copy_n(full.begin(), std::min(full.size(), texts.name.size() - 1), texts.name.begin());
    return texts;
}

}  // namespace krv
