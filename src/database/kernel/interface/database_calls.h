#pragma once
// The calls of both families on whole databases: opening, closing, saving,
// quitting, refreshing, suspending and cloning sessions, and whether a
// database or extract changed. The object layer's functions answer 1 on
// success and 0 when the kernel error is set afterwards; the routine layer's
// leave a failure in the kernel error. File lists name the working file
// first and the master last, extract numbers and file tokens alike.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Routine layer.
// changed: -1 when a table of the database (0: current) changed since the
// last save, else 0.
void DQMOD(int32_t dbno, int32_t& changed);
// True when the current database is open for writing.
bool DQWRIT();

// Object layer.
int32_t db_open_read_db(int32_t dbno, int32_t access, std::span<const int32_t> extracts,
                        std::span<const int32_t> tokens, int32_t count, int32_t sesno);
int32_t db_open_write_db(int32_t dbno, int32_t access, std::span<const int32_t> extracts,
                         std::span<const int32_t> tokens, int32_t count);
int32_t db_open_shared_db(int32_t dbno, int32_t access, std::span<const int32_t> extracts,
                          std::span<const int32_t> tokens, int32_t count);
int32_t db_close_db(int32_t dbno);
// The comment is packed four characters to a word, at most 128 words;
// primary_flag goes to word 11 of the session page.
int32_t db_save_work(int32_t dbno, std::string_view comment, int32_t primary_flag);
int32_t db_quit(int32_t dbno);
int32_t db_refresh_work(int32_t dbno);
int32_t db_suspend_db(int32_t dbno);
int32_t db_clone_old_session(int32_t dbno, std::span<const int32_t> extracts,
                             std::span<const int32_t> tokens, int32_t count, int32_t old_sesno,
                             std::string_view comment, int32_t primary_flag);
// changed: 1 or 0.
int32_t db_db_modified(int32_t dbno, int32_t& changed);
int32_t db_ext_modified(int32_t dbno, int32_t extno, int32_t& changed);
// write: 1 when the current database is open for writing, else 0.
int32_t db_get_write_mode(int32_t& write);

}  // namespace krv
