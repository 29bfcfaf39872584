#include "database/kernel/sessions/latest_valid_session.h"

#include <vector>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/databases/held_page.h"

namespace krv {
namespace {

// The extract numbers from the given file up to the master, each header page
// read afresh from its file. A parent chain longer than there are extract
// numbers goes round in a circle.
bool parent_chain(int32_t dbno, int32_t extno, int32_t shared, std::vector<int32_t>& chain) {
    for (int32_t steps = 0; steps <= kDbMaxExtract; ++steps) {
        Db2HeldPage header;
        if (!header.read_fresh(dbno, {kDbHeaderPage, extno}, shared)) return false;
        chain.push_back(extno);
        const int32_t parent = header[db_header::kParent];
        if (parent == kDbNoParent) return true;
        if (!db2_valid_number(parent)) break;
        extno = parent;
    }
    db_set_error(kDb2DamagedFile, "Dbno is %d,extno is %d,parent chain does not end", dbno, extno);
    return false;
}

}  // namespace

bool db2_get_latest_valid_sesno(int32_t dbno, int32_t extno, int32_t shared, int32_t& sesno) {
    const Db5Section section("2.3.8a", "db2_get_latest_valid_sesno");
    std::vector<int32_t> chain;
    if (!parent_chain(dbno, extno, shared, chain)) return false;

    int32_t latest = 0;
    for (auto file = chain.rbegin(); file != chain.rend(); ++file) {
        Db2PageId newest{};
        {
            Db2HeldPage header;
            if (!header.read(dbno, {kDbHeaderPage, *file}, shared) ||
                !db2_newest_session_pgid(dbno, *file, header.words(), newest)) {
                return false;
            }
        }
        const bool master = file == chain.rbegin();
        const int32_t parent_latest = latest;
        bool found = false;
        const bool walked = db2_walk_sessions(
            dbno, *file, newest, shared,
            [&](const Db2HeldPage& page) {
                if (!master && page[db_session_page::kLinkedSession] > parent_latest) return false;
                latest = page[db_session_page::kSession];
                return true;
            },
            found);
        if (!walked) return false;
        if (!found) latest = parent_latest;
    }
    sesno = latest;
    return true;
}

}  // namespace krv
