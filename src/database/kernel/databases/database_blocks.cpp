#include "database/kernel/databases/database_blocks.h"

#include <algorithm>

#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/databases/block_table.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/databases/templates.h"

namespace krv {
namespace {

constexpr std::size_t kFirstBlocks = 30;
constexpr std::size_t kMostBlocks = 10010;
constexpr std::size_t kFirstTemplates = 10;

}  // namespace

bool db2_init(int32_t configuration_value) {
    const Db5Section section("2.1.10", "db2_init");
    Db2State& state = db2_state();
    state.configuration_value = configuration_value;
    state.parked_dbno = -1;
    state.parked_token = 0;
    if (!db5_resize(state.dblu, kFirstBlocks, "dblu")) return false;
    if (!db5_resize(state.otdbt, kFirstTemplates, "otdbt")) return false;
    state.started = true;
    return true;
}

void db2_finish() {
    const Db5Section section("2.1.12", "db2_finish");
    Db2State& state = db2_state();
    for (db_block& block : state.dblu) block = db_block{};
    for (Db2Template& entry : state.otdbt) {
        if (entry.in_use()) db2_close_template_db(entry.type);
    }
    db5_release(state.dblu, "dblu");
    db5_release(state.otdbt, "otdbt");
    state.parked_dbno = -1;
    state.parked_token = 0;
    state.started = false;
}

int32_t db2_take_block_record() {
    std::vector<db_block>& table = db2_state().dblu;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].dbno == kDb2FreeBlock) return static_cast<int32_t>(i);
    }
    const std::size_t old_size = table.size();
    if (old_size >= kMostBlocks) {
        db2_fail(kDb2TableFull);
        return -1;
    }
    const std::size_t new_size = std::min(std::max(old_size * 2, kFirstBlocks), kMostBlocks);
    if (!db5_resize(table, new_size, "dblu")) return -1;
    return static_cast<int32_t>(old_size);
}

db_block* db2_find_block(int32_t dbno, int32_t extno, int32_t sesno) {
    for (db_block& block : db2_state().dblu) {
        if (block.in_use() && block.dbno == dbno && block.extno == extno && block.sesno == sesno) {
            return &block;
        }
    }
    return nullptr;
}

db_block* db2_find_main_block(int32_t dbno) {
    for (db_block& block : db2_state().dblu) {
        if (block.in_use() && block.dbno == dbno && block.main == 1) return &block;
    }
    return nullptr;
}

bool db2_has_block(int32_t dbno) {
    const std::vector<db_block>& table = db2_state().dblu;
    return std::any_of(table.begin(), table.end(),
                       [dbno](const db_block& block) { return block.in_use() && block.dbno == dbno; });
}

bool db2_change_cur_db_block(int32_t dbno, int32_t extno, int32_t sesno) {
    const Db5Section section("2.1.11", "db2_change_cur_db_block");
    bool had_current = false;
    for (db_block& block : db2_state().dblu) {
        if (block.in_use() && block.dbno == dbno) {
            had_current = had_current || block.current == 1;
            block.current = 0;
        }
    }
    if (!had_current) return db2_fail(kDb2NoCurrentBlock);
    db_block* block = db2_find_block(dbno, extno, sesno);
    if (block == nullptr) return db2_fail(kDb2NoBlockToMakeCurrent);
    block->current = 1;
    return true;
}

bool db2_there_are_aux_db_blocks(int32_t dbno) {
    const Db5Section section("2.1.4", "db2_there_are_aux_db_blocks");
    const std::vector<db_block>& table = db2_state().dblu;
    return std::any_of(table.begin(), table.end(), [dbno](const db_block& block) {
        return block.in_use() && block.main == 0 && (dbno == -1 || block.dbno == dbno);
    });
}

}  // namespace krv
