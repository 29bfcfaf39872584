#pragma once
// What every writer of a session page shares: the words it fills the same
// way, and writing page 0 once it names the new newest session, the commit
// point of the session.
#include <cstdint>
#include <span>

#include "database/kernel/databases/held_page.h"

namespace krv {

// words, cut to room, after their count at word at.
void db5_put_counted(Db2HeldPage& page, int32_t at, std::span<const int32_t> words, int32_t room);

// Word 199 and the triples from word 200: the database's user tables, each
// with its root. Too many for the page: 406.
bool db5_put_user_tables(int32_t dbno, Db2HeldPage& session);

// The database's current block takes the roots of every table that the
// session page lists (making those it lacks); with drop_others, the user
// tables it does not list go.
bool db5_take_session_roots(int32_t dbno, const Db2HeldPage& session, bool drop_others);

// Writes the held page 0 of the file and flushes it. When the write or the
// flush fails, the page's words before the change (before) are put back
// and written again, so that the file keeps naming its old session as far as
// the disk lets it; the first failure's error stands.
bool db5_write_page0(int32_t dbno, int32_t extno, Db2HeldPage& header, std::span<const int32_t> before);

}  // namespace krv
