#pragma once
// Saving work as new sessions of a database file, and the operations that
// end, restart or set aside work without saving: quit, refresh, suspend, and
// clone (a new newest session with the content of an old one). Each answers
// true on success and false with the kernel error set. A database number of
// 0 stands for the current database, -1 for every database open for writing
// or shared where said.
//
// A save writes the changed element pages, then the changed table pages
// children first, then the session page, flushes, writes page 0 and flushes
// again: page 0 is the commit point, so a save that stops anywhere before it
// leaves the file at its old session.
// Implemented in the files of this folder.
#include <cstdint>
#include <span>

namespace krv {

// Error codes of the saving operations beside the layers' own.
inline constexpr int32_t kDb5NothingToSave = 41;
inline constexpr int32_t kDb5SessionNotFound = 510;
inline constexpr int32_t kDb5OldSessionBlocks = 530;
inline constexpr int32_t kDb5ClaimedElementMissing = 604;
inline constexpr int32_t kDb5SessionForAll = 624;

// The session page's words from 4 on that its writers choose.
struct Db5SessionPageValues {
    int32_t linked_session = 0;   // word 4
    int32_t primary_flag = 0;     // word 11
    int32_t session_kind = 0;     // word 509
    int32_t previous_session = 0; // word 508
    int32_t flushed_extract = 0;  // word 506
    int32_t base_mode = 0;        // word 510: 0 zero, 1 the previous page's, other its session
    int32_t flushed_session = 0;  // word 507
};

// Makes the session page of the database's working file in direct update
// mode and commits it through page 0. sesno 0: the database's own session
// number. A date of no words: the kernel's date of now. At most 9 words of
// user name and 128 of comment are kept.
bool db5_create_session_page(int32_t dbno, int32_t sesno, std::span<const int32_t> user,
                             std::span<const int32_t> comment, std::span<const int32_t> date,
                             const Db5SessionPageValues& values);

// Copies every page of the table changed since the last save to new pages
// of the direct file, children before parents; new_root is the root's new
// page id. After a failed write too: the root may have its new place
// already, and the table must be given it.
bool db5_write_changed_table_pages(std::span<const int32_t, 2> root, int32_t dbno,
                                   std::span<int32_t, 2> new_root);

// Moves every element on a temporary page to permanent element pages and
// points its index row there.
bool db5_write_changed_element_pages(int32_t dbno, std::span<const int32_t, 2> index_root);

// sesno 0: the next session; the comment is at most 128 words; word 11 of the
// session page takes primary_flag. dbno -1 with a session number: 624.
bool db5_save_work(int32_t dbno, int32_t sesno, std::span<const int32_t> comment,
                   int32_t primary_flag);
bool db5_quit(int32_t dbno);
bool db5_refresh_work(int32_t dbno);
bool db5_suspend_db(int32_t dbno);
// tokens and extracts: the chain of files of the database, first the one
// that gets the new session.
bool db5_clone_old_session(int32_t dbno, std::span<const int32_t> extracts,
                           std::span<const int32_t> tokens, int32_t count, int32_t old_sesno,
                           std::span<const int32_t> comment, int32_t primary_flag);

}  // namespace krv
