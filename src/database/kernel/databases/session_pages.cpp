// Finding the session page of a session number.
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/held_page.h"

namespace krv {
namespace {

// The newest session page that the file's header page names, read afresh
// from the file when fresh is set.
bool newest_session(int32_t dbno, int32_t extno, bool fresh, Db2PageId& newest) {
    Db2HeldPage header;
    const Db2PageId header_pgid{kDbHeaderPage, extno};
    if (!(fresh ? header.read_fresh(dbno, header_pgid) : header.read(dbno, header_pgid))) return false;
    return db2_newest_session_pgid(dbno, extno, header.words(), newest);
}

// The session number of the page at pgid, 0 when it is not a session page
// (the error that the check leaves is cleared).
int32_t checked_session(int32_t dbno, const Db2PageId& pgid) {
    const Db2FirstError no_error;
    Db2HeldPage page;
    if (!page.read(dbno, pgid) || !db2_is_session_page(dbno, page, 0)) return 0;
    return page[db_session_page::kSession];
}

}  // namespace

bool db2_get_session_pgid(int32_t dbno, int32_t extno, int32_t sesno, Db2PageId& pgid) {
    const Db5Section section("2.1.0", "db2_get_session_pgid");
    Db2PageId newest{};
    if (!newest_session(dbno, extno, false, newest)) return false;
    int32_t newest_number = 0;
    {
        Db2HeldPage page;
        if (!page.read(dbno, newest) || !db2_is_session_page(dbno, page, 0)) return false;
        newest_number = page[db_session_page::kSession];
    }
    if (sesno == 0) {
        pgid = newest;
        return true;
    }
    if (newest_number < sesno) {
        // Another process has saved sessions since the header page was read.
        if (!newest_session(dbno, extno, true, newest)) return false;
    }

    Db2PageId start = newest;
    DbRememberedSessionPage& remembered = db_remembered_session_page();
    if (remembered.database == dbno && remembered.extract == extno && remembered.session >= sesno &&
        remembered.pgid[1] == extno && checked_session(dbno, remembered.pgid) == remembered.session) {
        if (remembered.session == sesno) {
            pgid = remembered.pgid;
            return true;
        }
        start = remembered.pgid;
    }

    bool found = false;
    if (!db2_find_session(dbno, extno, start, sesno, pgid, found)) return false;
    if (!found) return db2_fail(kDb2SessionNotFound);
    remembered = {dbno, extno, sesno, pgid};
    return true;
}

}  // namespace krv
