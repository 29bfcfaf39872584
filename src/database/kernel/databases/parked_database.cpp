// Parking a database's file while its caller has the file closed.
#include <limits>

#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/elements/element_layer.h"
#include "database/kernel/databases/block_table.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/held_page.h"

namespace krv {
namespace {

// Every page of the file leaves the frames, unwritten.
void drop_file_pages(int32_t dbno, int32_t extno) {
    // The range from 0 to the largest int32_t covers every page number, so the file's size need
    // not be known.
    db1_lose_pages(dbno, extno, 0, std::numeric_limits<int32_t>::max());
    db4_remove_refs_on_temp_pages();
}

}  // namespace

// The block stays in the table, but under kDb2ParkedBlock instead of its number, which is the mark
// db2_restore_db searches for. The state changes only after the token calls have succeeded, so a
// failure in them leaves the block under its own number.
bool db2_suspend_db(int32_t dbno) {
    const Db5Section section("2.1.14", "db2_suspend_db");
    Db2State& state = db2_state();
    // One parked database and one saved token: a second would lose the first.
    if (state.parked_dbno != -1) return db2_fail(kDb2TableFull);
    db_block* parked = nullptr;
    for (db_block& block : state.dblu) {
        if (block.in_use() && block.dbno == dbno) {
            parked = &block;
            break;
        }
    }
    if (parked == nullptr) return db2_fail(kDb2TableFull);
    drop_file_pages(dbno, parked->extno);
    int32_t token = 0;
    // The token must be fetched before it is unset, since db2_restore_db needs it to register the
    // file again.
    if (!db1_get_token(dbno, parked->extno, token)) return false;
    if (!db1_unset_token(dbno, parked->extno)) return false;
    state.parked_token = token;
    parked->dbno = kDb2ParkedBlock;
    state.parked_dbno = dbno;
    return true;
}

bool db2_restore_db() {
    const Db5Section section("2.1.15", "db2_restore_db");
    Db2State& state = db2_state();
    if (state.parked_dbno == -1) return db2_fail(kDb2NothingParked);
    // Another database may have been opened under the same number during the parking.
    if (db2_has_block(state.parked_dbno)) return db2_fail(kDb2AlreadyOpen);
    db_block* parked = nullptr;
    for (db_block& block : state.dblu) {
        if (block.dbno == kDb2ParkedBlock) {
            parked = &block;
            break;
        }
    }
    if (parked == nullptr) return db2_fail(kDb2TableFull);
    const int32_t dbno = state.parked_dbno;
    // Frames filled under this dbno and extract in the meantime must not pass for pages of the
    // returning file.
    drop_file_pages(dbno, parked->extno);
    if (!db1_set_token(dbno, parked->extno, state.parked_token)) return false;
    parked->dbno = dbno;
    state.parked_dbno = -1;
    state.parked_token = 0;
    return true;
}

}  // namespace krv
