// Opening databases for reading, writing and shared use, closing them, and
// the open mode of the current one.
#include <array>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/control/database_control.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/elements/reference_cache.h"
#include "database/kernel/saving/failed_saves.h"
#include "database/kernel/tables/kernel_tables.h"

namespace krv {
namespace {

// Opens a database in one of three modes and makes it current, with the change count and the count
// of openings raised before the attempt, so a failed open raises them too. Writing and shared use
// first store the in-core lists, and do not open if that fails. Closing works in the other
// direction: stacks and cached references go first, then the open settings are consulted, and only
// then is the in-core data that holds them removed.
bool open_and_switch(int32_t dbno, int32_t access, std::span<const int32_t> tokens,
                     std::span<const int32_t> extracts, int32_t count, int32_t sesno,
                     int32_t open_mode) {
    db_raise_change_count(dbno);
    db_raise_openings();
    if (!db2_open_db(dbno, access, tokens, extracts, count, sesno, open_mode)) return false;
    return db4_switch_db(dbno);
}

// Whether the claim table whose root is root holds any entry.
bool claims_left(int32_t dbno, bool& left) {
    std::array<int32_t, 2> root{};
    int32_t size = 2;
    if (!db2_get_db_arr_att(dbno, kDbSelClaimRoot, root, size)) return false;
    Db2HeldPage page;
    if (!page.read(dbno, root)) return false;
    // Only the root page is read: free words equal to the page size less the header mean an empty
    // table. With 1000 words and a header of 10, 990 free is empty and 989 is not.
    left = page[db_table_page::kFreeWords] < db2_page_size() - db_table_page::kHeaderWords;
    return true;
}

}  // namespace

// Only this mode passes on a session number; the other two pass 0.
bool db5_open_read_db(int32_t dbno, int32_t access, std::span<const int32_t> tokens,
                      std::span<const int32_t> extracts, int32_t count, int32_t sesno) {
    const Db5Section section("5.1.7", "db5_open_read_db");
    return open_and_switch(dbno, access, tokens, extracts, count, sesno, kDb2OpenRead);
}

bool db5_open_write_db(int32_t dbno, int32_t access, std::span<const int32_t> tokens,
                       std::span<const int32_t> extracts, int32_t count) {
    const Db5Section section("5.1.8", "db5_open_write_db");
    if (!db4_store_incore_lists()) return false;
    if (!open_and_switch(dbno, access, tokens, extracts, count, 0, kDb2OpenWrite)) return false;
    if (access != kDbAccessOverwrite) return true;
    // Overwriting takes the last extract given, so count must be at least 1: with count 3 it is
    // extracts[2]. The database is already open and current if this step fails.
    return db4_set_part_element_page(dbno, extracts[static_cast<std::size_t>(count - 1)]);
}

bool db5_open_shared_db(int32_t dbno, int32_t access, std::span<const int32_t> tokens,
                        std::span<const int32_t> extracts, int32_t count) {
    const Db5Section section("5.1.8b", "db5_open_shared_db");
    if (!db4_store_incore_lists()) return false;
    return open_and_switch(dbno, access, tokens, extracts, count, 0, kDb2OpenShared);
}

// A dbno of 0 closes the current database. A close refused with kDb5ClaimsLeft keeps the in-core
// data and tokens, but the stacks and cached references are already gone.
bool db5_close_db(int32_t dbno) {
    const Db5Section section("5.1.9", "db5_close_db");
    db_raise_change_count(dbno);
    db_raise_openings();
    if (dbno == 0) dbno = db4_get_current_dbno();
    if (!db4_destroy_stacks_for_db(dbno)) return false;
    db4_remove_refs_for_dbno(dbno);
    int32_t access = 0;
    int32_t open_mode = 0;
    if (!db2_get_db_int_att(dbno, kDbSelAccess, access)) return false;
    // Counterpart of the element page set when the database was opened for overwriting.
    if (access == kDbAccessOverwrite) db4_init_element_page();
    if (!db2_get_db_int_att(dbno, kDbSelOpenMode, open_mode)) return false;
    // Claims hold up the close only in write mode; a multiwrite database opened shared or for
    // reading closes without this test.
    if (access == kDbAccessMultiwrite && open_mode == kDb2OpenWrite) {
        bool left = false;
        if (!claims_left(dbno, left)) return false;
        if (left) {
            db_set_error(kDb5ClaimsLeft);
            return false;
        }
    }
    // The access and open mode must have been read by now, as they are attributes of the database
    // being removed.
    if (!db2_remove_db_incore_data(dbno)) return false;
    if (!db3_remove_tokens_for_db(dbno)) return false;
    db5_forget_failed_saves(dbno);
    return db4_remove_session_caching(dbno);
}

bool db5_get_current_db_mode(int32_t& mode) {
    const Db5Section section("5.1.6", "db5_get_current_db_mode");
    // Gives the mode recorded at opening, the same attribute that db4_ce_update_ok tests before a
    // change.
    return db2_get_db_int_att(db4_get_current_dbno(), kDbSelOpenMode, mode);
}

}  // namespace krv
