// Opening and closing the blocks of older versions for the element history.
#include "database/kernel/current_element/version_blocks.h"

#include "database/kernel/current_element/current_element.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/block_table.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/elements/reference_cache.h"

namespace krv {

Db4VersionBlock::~Db4VersionBlock() {
    if (!open_) return;
    const Db2FirstError kept;
    close();
}

bool Db4VersionBlock::open(int32_t extno, int32_t sesno) {
    if (open_ && !close()) return false;
    extno_ = extno;
    sesno_ = sesno;
    made_ = db2_find_block(dbno_, extno, sesno) == nullptr;
    if (made_ ? !db2_create_db_block(dbno_, extno, sesno, kDb2OpenRead, 0, 0, 0)
              : !db2_change_cur_db_block(dbno_, extno, sesno)) {
        return false;
    }
    open_ = true;
    return true;
}

bool Db4VersionBlock::close() {
    if (!open_) return true;
    open_ = false;
    const bool released = db4_let_go_of_stack();
    const bool deleted = !made_ || db2_delete_db_block(dbno_, extno_, sesno_);
    return db2_change_cur_db_block(dbno_, home_extno_, home_sesno_) && deleted && released;
}

bool db4_look_up_version(std::span<const int32_t, 2> reference, bool& present, std::array<int32_t, 2>& address) {
    present = false;
    if (!db4_set_ce_from_extref(reference, kDb4GoTo)) {
        if (db_last_error() != kDb4BadReference) return false;
        db4_forget_error();
        return true;
    }
    present = true;
    address = db4_current_entry()->address;
    return true;
}

bool db4_let_go_of_stack() {
    return db4_stacks().current == nullptr || db4_clear_stack(nullptr, kDb4ClearAll, 0);
}

}  // namespace krv
