#pragma once
// The pages that every new database file starts with, filled in their held
// frames.
#include <cstdint>
#include <span>

#include "database/kernel/databases/held_page.h"

namespace krv {

// The words that a master's and an extract's header pages share: kind,
// version digit, database, extract, page size and the creator's array.
void db2_fill_new_header(Db2HeldPage& header, int32_t dbno, int32_t extno,
                         std::span<const int32_t> array);

// An empty bucket page.
void db2_fill_bucket_page(Db2HeldPage& bucket);

// An empty table: one leaf without entries.
void db2_fill_empty_table(Db2HeldPage& table, int32_t name_code);

// The date block of now in a session page's words 12 on: year, month,
// day * 24 + hour, minute * 60 + second.
void db2_put_session_date(Db2HeldPage& session);

// The words that every first session page carries: its kind, no previous
// page, session 1, the file's last page, its extract, the primary flag, the
// date of now and the kernel's user (at most the 9 words the page has room
// for, before the comment).
void db2_fill_first_session(Db2HeldPage& session, int32_t extno);

}  // namespace krv
