// Switching the current database, and reading a database in an older session
// through a block of its own and back.
#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/held_page.h"

namespace krv {
namespace {

// The current block of the database (0: the current database), or none with
// 41 as the database layer reports it.
db_block* current_block(int32_t& dbno) {
    if (dbno == 0) dbno = db4_stacks().current_dbno;
    db_block* block = db2_find_current_block(dbno);
    if (block == nullptr) db_set_error(kDb2NoSuchBlock, "Dbno is %d", dbno);
    return block;
}

// The current stack is read through the database's block that goes.
bool forget_stack_in(int32_t dbno) {
    const Db4StackEntry* top = db4_current_entry();
    return top == nullptr || top->dbno != dbno || db4_destroy_stack(nullptr);
}

}  // namespace

bool db4_switch_db(int32_t dbno) {
    const Db5Section section("2.1.8", "db4_switch_db");
    if (current_block(dbno) == nullptr) return false;
    if (!db4_destroy_stack(nullptr)) return false;
    db4_stacks().current_dbno = dbno;
    return true;
}

bool db4_switch_to_old_db_block(int32_t dbno, int32_t extno, int32_t sesno) {
    const Db5Section section("2.1.9", "db4_switch_to_old_db_block");
    db_raise_change_count(dbno);
    if (sesno == 0) return db2_fail(kDb2ParentSessionMissing);
    if (extno == 0) return db2_fail(kDb2BadExtract);
    const db_block* block = current_block(dbno);
    if (block == nullptr) return false;
    // An older session already being read gives way to the new one.
    if (block->main == 0 && !db2_delete_db_block(dbno, block->extno, block->sesno)) return false;
    if (!db2_create_db_block(dbno, extno, sesno, 0, 0, 0, 0)) return false;
    return forget_stack_in(dbno);
}

bool db4_switch_to_original_db_block(int32_t dbno) {
    const Db5Section section("2.1.9a", "db4_switch_to_original_db_block");
    db_raise_change_count(dbno);
    const db_block* block = current_block(dbno);
    if (block == nullptr) return false;
    // Reading the database's own block already: nothing to go back from, and
    // the block that opening made must not go.
    if (block->main == 1) return true;
    if (!db2_delete_db_block(dbno, block->extno, block->sesno)) return false;
    return forget_stack_in(dbno);
}

}  // namespace krv
