/*
 * Walks the kernel's open files into a list of databases with their access and open mode, drops
 * mark roots through two kernel calls, and puts a file's mode back either on request or from a
 * destructor. The walk and the switch share no state; both leave the reason for a failure in the
 * kernel error.
 */
#include "database/kernel/saving/saved_databases.h"

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/pages/page_frames.h"

namespace krv {

bool db5_collect_databases(int32_t dbno, Db5Collection& collection, int32_t kind) {
    collection = Db5Collection{};
    int32_t open = -1;
    int32_t extno = 0;
    int32_t position = -1;
    while (db2_get_next_fileid(1, open, extno, position)) {
        Db5SavedDatabase database{open, extno, 0, 0};
        if (!db2_get_db_int_att(open, kDbSelAccess, database.access) ||
            !db2_get_db_int_att(open, kDbSelOpenMode, database.open_mode)) {
            return false;
        }
        // Unless kind is 1, a database whose open mode is 0 is passed over and sets left_out, even
        // when dbno names it.
        const bool of_kind = kind == 1 || database.open_mode != 0;
        if (!of_kind || (dbno != -1 && open != dbno)) {
            collection.left_out = true;
            continue;
        }
        collection.any_overwrite |= database.access == kDbAccessOverwrite;
        collection.any_multiwrite |= database.access == kDbAccessMultiwrite;
        collection.databases.push_back(database);
    }
    // An empty list is not proof that the named database is closed, as it may be open in another
    // kind, so its block is looked up separately.
    if (dbno != -1 && db2_find_current_block(dbno) == nullptr) {
        db_set_error(kDb2NoSuchBlock, "Dbno is %d", dbno);
        return false;
    }
    return true;
}

void db5_discard_mark_roots() {
    db2_remove_roots_above_given_mark();
    db2_remove_all_but_newest_roots();
}

Db5FileSwitch::~Db5FileSwitch() {
    if (!pending_) return;
    const Db2FirstError cause;
    give_back();
}

bool Db5FileSwitch::give_back() {
    // Cleared before the switch is tried, so that the destructor does not switch again after a
    // give_back that failed.
    pending_ = false;
    if (db1_switch_mode(mode_, dbno_, extno_)) return true;
    // The file layer closes a file whose flush failed while it switched;
    // switching once more opens it again in the mode asked, and the failure
    // stays reported.
    const Db2FirstError cause;
    db1_switch_mode(mode_, dbno_, extno_);
    return false;
}

}  // namespace krv
