#pragma once
// The control layer's operations on whole databases: opening for reading,
// writing or shared use over a chain of extract files, closing, the open
// mode of the current database, whether a database or an extract has
// changed, and the marks of a session's work that undo and redo move
// between. Each answers true on success and false with the kernel error set.
// A database number of 0 stands for the current database where said.
// Implemented in open_close.cpp, changed_databases.cpp, mark_moves.cpp and
// session_caching.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Error codes of these operations beside the layers' own.
inline constexpr int32_t kDb5ClaimsLeft = 522;
inline constexpr int32_t kDb5NoMark = 553;

// tokens[0] is the working file, tokens[count - 1] the master, all opened by
// the caller; extracts are their extract numbers. A failed open leaves the
// current database as it was.
bool db5_open_read_db(int32_t dbno, int32_t access, std::span<const int32_t> tokens,
                      std::span<const int32_t> extracts, int32_t count, int32_t sesno);
// An overwrite database (access 2) goes on filling the element page that its
// master's header names.
bool db5_open_write_db(int32_t dbno, int32_t access, std::span<const int32_t> tokens,
                       std::span<const int32_t> extracts, int32_t count);
bool db5_open_shared_db(int32_t dbno, int32_t access, std::span<const int32_t> tokens,
                        std::span<const int32_t> extracts, int32_t count);

// Closes the database and forgets its stacks, cached references, searches and
// session cache. A multiwrite database open for writing with claims left:
// 522, and it stays open.
bool db5_close_db(int32_t dbno);

// The open mode of the current database: 0 read, 1 write, 2 shared.
bool db5_get_current_db_mode(int32_t& mode);

// changed: a table of the database has a root on a temporary page (the claim
// table of a multiwrite database aside).
bool db5_is_db_changed(int32_t dbno, bool& changed);
// changed: the database's index table differs from the one its extract
// extno recorded at the session it rests on.
bool db5_is_ext_changed(int32_t dbno, int32_t extno, bool& changed);

// A new mark after the current one; the marks above it are forgotten.
bool db5_set_mark();
// One mark back (direction 0) or forward (any other); none there: 553.
inline constexpr int32_t kDb5MarkBack = 0;
inline constexpr int32_t kDb5MarkForward = 1;
bool db5_move_to_adjacent_mark(int32_t direction);
// A comparison of the table as it was one mark back with the table now,
// read through the table layer's comparison.
bool db5_start_tab_comp_between_marks(int32_t dbno, int32_t table);

// Frees the first session-cache entry of the database. Always true.
bool db4_remove_session_caching(int32_t dbno);

}  // namespace krv
