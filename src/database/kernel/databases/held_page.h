#pragma once
// What the database layer's files share: a page held locked in its frame
// while in use, an error kept through the clean-up after a failure, the
// checks of header pages and the walk back through a file's session pages.
#include <array>
#include <cstdint>
#include <span>

#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/page_frames.h"

namespace krv {

// Error codes of the database layer.
inline constexpr int32_t kDb2ReadFailed = 38;
inline constexpr int32_t kDb2NoSuchBlock = 41;
inline constexpr int32_t kDb2TableFull = 92;
inline constexpr int32_t kDb2SwitchRefused = 401;
inline constexpr int32_t kDb2BadExtract = 501;
inline constexpr int32_t kDb2UnknownItem = 507;
inline constexpr int32_t kDb2ParentSessionMissing = 510;
inline constexpr int32_t kDb2DamagedFile = 511;
inline constexpr int32_t kDb2BadDatabase = 512;
inline constexpr int32_t kDb2BadParent = 513;
inline constexpr int32_t kDb2TemplateTableFull = 515;
inline constexpr int32_t kDb2SessionNotFound = 516;
inline constexpr int32_t kDb2NotATemplate = 517;
inline constexpr int32_t kDb2TemplateOpen = 518;
inline constexpr int32_t kDb2TemplateNotOpen = 519;
inline constexpr int32_t kDb2TemplateInUse = 521;
inline constexpr int32_t kDb2UnsavedChanges = 522;
inline constexpr int32_t kDb2ArrayTooLong = 525;
inline constexpr int32_t kDb2AccessDiffers = 536;
inline constexpr int32_t kDb2AlreadyOpen = 540;
inline constexpr int32_t kDb2DatabaseTooHigh = 547;
inline constexpr int32_t kDb2WrongTemplate = 548;
inline constexpr int32_t kDb2VersionDiffers = 549;
inline constexpr int32_t kDb2NoBlockToMakeCurrent = 550;
inline constexpr int32_t kDb2NoCurrentBlock = 552;
inline constexpr int32_t kDb2NotMultiwrite = 554;
inline constexpr int32_t kDb2NewestSessionMoved = 556;
inline constexpr int32_t kDb2NothingParked = 564;
inline constexpr int32_t kDb2OverwriteOpen = 575;
inline constexpr int32_t kDb2ChildListFull = 611;
inline constexpr int32_t kDb2BrokenChain = 616;
inline constexpr int32_t kDb2ChildListed = 617;
inline constexpr int32_t kDb2SessionTooNew = 618;

// Sets the error with no detail text and answers false.
bool db2_fail(int32_t code);

// The page size in force.
int32_t db2_page_size();

// A database or extract number that a file may carry.
constexpr bool db2_valid_number(int32_t number) { return number >= 1 && number <= kDbMaxExtract; }

// A page held locked in its frame; the lock is given back when it goes.
class Db2HeldPage {
public:
    Db2HeldPage() = default;
    ~Db2HeldPage() { release(); }
    Db2HeldPage(const Db2HeldPage&) = delete;
    Db2HeldPage& operator=(const Db2HeldPage&) = delete;

    // Reads the page; shared 1 holds the file in shared read mode meanwhile.
    bool read(int32_t dbno, const Db2PageId& pgid, int32_t shared = 0);
    // The same, after dropping the page's frame so that the file is read.
    bool read_fresh(int32_t dbno, const Db2PageId& pgid, int32_t shared = 0);
    // A page of zeros: a temporary page, or the next page of the direct file.
    bool make_new();
    // Writes the page back to its place in its file.
    bool write_in_place() const;
    void release();

    bool held() const { return frame_ != 0; }
    int32_t frame() const { return frame_; }
    const Db2PageId& pgid() const { return pgid_; }
    std::span<int32_t> words() const { return words_; }
    int32_t& operator[](int32_t word) const { return words_[static_cast<std::size_t>(word)]; }
    // The page id kept at word and word + 1.
    Db2PageId pgid_at(int32_t word) const { return {(*this)[word], (*this)[word + 1]}; }

private:
    int32_t frame_ = 0;
    Db2PageId pgid_{};
    DbPageBuffer words_;
};

// Keeps the error that made an operation fail through its clean-up, whose
// own failures must not replace it.
class Db2FirstError {
public:
    Db2FirstError() : code_(db_error_state().db_error_code), text_(db_error_text_copy()) {}
    ~Db2FirstError() { db_restore_error(code_, text_); }
    Db2FirstError(const Db2FirstError&) = delete;
    Db2FirstError& operator=(const Db2FirstError&) = delete;

private:
    int32_t code_;
    std::array<char, kDbErrorTextSize> text_;
};

// The words of a header page that the layer uses as counts or positions:
// the page size (word 13), the creator's count (16) and the child count
// (103). A file whose words would reach beyond the page is refused with 511.
bool db2_header_is_sound(int32_t dbno, int32_t extno, std::span<const int32_t> header);

// The newest session page that a header page names; refused with 511 when it
// names another file's page, with 516 when there is none.
bool db2_newest_session_pgid(int32_t dbno, int32_t extno, std::span<const int32_t> header,
                             Db2PageId& pgid);

// Reads the newest session page that the file's header page names, checked
// as a session page; fresh drops the in-core copies of both first.
bool db2_read_newest_session(int32_t dbno, int32_t extno, Db2HeldPage& newest, bool fresh = false);

// Checks a page that a session chain leads to: a session page (511 when not)
// whose number lies below below (any number when below is 0) and whose last
// page is a page of its file not before it.
bool db2_is_session_page(int32_t dbno, const Db2HeldPage& page, int32_t below);

// The number of user tables that a session page lists; 511 when they would
// reach beyond the page.
bool db2_user_table_count(int32_t dbno, const Db2HeldPage& session, int32_t& count);

// The size in bytes of the token's file, -1 when the file layer cannot tell.
int64_t db2_file_bytes(int32_t token);

// A page id that a saved page keeps, such as a table's root: a page from 2 on
// of a file that the database was opened with, inside that file (or in a
// frame, not written yet). A temporary page or any other page is a damaged
// file (511), the detail text naming what the page id is.
bool db2_saved_page_is_in_file(int32_t dbno, const Db2PageId& pgid, const char* what);

// Walks the session pages of file (dbno, extno) from start back through each
// page's previous page until visit answers true (found) or the chain ends
// (not found). Each page is held while visited. Pages of another kind, of
// another file, or whose numbers do not fall are refused with 511.
template <class Visit>
bool db2_walk_sessions(int32_t dbno, int32_t extno, Db2PageId start, int32_t shared, Visit&& visit,
                       bool& found) {
    found = false;
    int32_t above = 0;
    Db2HeldPage page;
    while (start[0] != -1) {
        if (start[1] != extno) return db2_fail(kDb2DamagedFile);
        if (!page.read(dbno, start, shared)) return false;
        if (!db2_is_session_page(dbno, page, above)) return false;
        if (visit(page)) {
            found = true;
            return true;
        }
        above = page[db_session_page::kSession];
        start = page.pgid_at(db_session_page::kPreviousPage);
    }
    return true;
}

// Walks from start to the session page of sesno; found is false when the
// chain does not hold it.
bool db2_find_session(int32_t dbno, int32_t extno, const Db2PageId& start, int32_t sesno,
                      Db2PageId& pgid, bool& found);

// The file layer's full name of the token's file (at most 256 characters)
// and the text of its last status (at most 64), for error texts.
struct Db2FileTexts {
    std::array<char, 257> name{};
    std::array<char, 65> status{};
};
Db2FileTexts db2_file_texts(int32_t token);

}  // namespace krv
