// The roots of a database's tables in the table_roots record in force, and
// the record kept per mark at the first change of a root after the mark.
#include <algorithm>
#include <new>

#include "database/kernel/attributes/attribute_blocks.h"
#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/control/kernel_control.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"

namespace krv {
namespace {

void refuse_table(int32_t table) {
    db_set_error(523, "Table name is %s", db2_code_text(table).c_str());
}

// The pointer leads into the record's own vector, so it holds only until an entry is added or
// erased.
Db2UserTable* find_user_table(table_roots& roots, int32_t table) {
    auto found = std::find_if(roots.user_tables.begin(), roots.user_tables.end(),
                              [table](const Db2UserTable& entry) { return entry.name_code == table; });
    return found == roots.user_tables.end() ? nullptr : &*found;
}

// The root field of a table in the record, or none.
Db2PageId* root_of(table_roots& roots, int32_t table) {
    // These two tables have fields of their own, so a lookup of them never comes back empty; any
    // other name code is searched for in the list.
    if (table == kDbIndexTable) return &roots.index_root;
    if (table == kDbClaimTable) return &roots.claim_root;
    Db2UserTable* entry = find_user_table(roots, table);
    return entry == nullptr ? nullptr : &entry->root;
}

// The first change of a root after a new mark keeps the roots of before: the
// record in force is copied into a newer record for the current mark.
bool keep_roots_of_mark(db_block& block) {
    const int32_t mark = db5_control().current_mark;
    // One record per mark is enough: a second root change under the same mark writes into the
    // record made by the first.
    if (block.roots->mark == mark) return true;
    try {
        // With mark 3 in the record and 5 current, the copy gets mark 5 and takes the change,
        // while the record of mark 3 keeps the old roots. The new record comes into force only
        // once the insert has succeeded, so running out of memory leaves the old one in force.
        table_roots copy = *block.roots;
        copy.mark = mark;
        block.roots = block.chain.insert(std::next(block.roots), std::move(copy));
    } catch (const std::bad_alloc&) {
        db_set_error(kDbOutOfMemory);
        return false;
    }
    db2_trace_roots_made(*block.roots);
    return true;
}

}  // namespace

bool db2_get_db_table_root(int32_t dbno, int32_t table, std::span<int32_t, 2> root) {
    Db5Section section("2.2.3", "db2_get_db_table_root");
    db_block* block = db2_attribute_block(dbno);
    if (block == nullptr) return false;
    const Db2PageId* found = root_of(block->roots_in_force(), table);
    // On failure the caller's root words are left as they were.
    if (found == nullptr) {
        refuse_table(table);
        return false;
    }
    std::copy(found->begin(), found->end(), root.begin());
    return true;
}

bool db2_set_db_table_root(int32_t dbno, int32_t table, std::span<const int32_t, 2> root) {
    Db5Section section("2.2.4", "db2_set_db_table_root");
    // The count rises before the block is looked up, so a call that is then refused counts too.
    db_raise_root_change_count(dbno);
    db_block* block = db2_attribute_block(dbno);
    if (block == nullptr) return false;
    // The claim table's root does not move with marks: it is overwritten in
    // whatever record is in force.
    if (table != kDbClaimTable) {
        // An unknown table is refused before a record is made, so a failed call leaves the chain
        // as it was.
        if (root_of(block->roots_in_force(), table) == nullptr) {
            refuse_table(table);
            return false;
        }
        if (!keep_roots_of_mark(*block)) return false;
    }
    // The field is looked up only now because keep_roots_of_mark may have put a copy in force; a
    // pointer taken earlier would write into the record that must keep the old roots. It cannot be
    // null: the table was found above, or it is the claim table.
    Db2PageId* field = root_of(block->roots_in_force(), table);
    std::copy(root.begin(), root.end(), field->begin());
    return true;
}

bool db2_set_new_db_table_root(int32_t dbno, int32_t table, std::span<const int32_t, 2> root) {
    Db5Section section("2.2.4b", "db2_set_new_db_table_root");
    db_raise_root_change_count(dbno);
    db_block* block = db2_attribute_block(dbno);
    if (block == nullptr) return false;
    std::vector<Db2UserTable>& tables = block->roots_in_force().user_tables;
    // The list must have grown before back() is written; on failure no entry is touched.
    if (!db5_resize(tables, tables.size() + 1, "db user tables list")) return false;
    tables.back() = {table, {root[0], root[1]}};
    return true;
}

bool db2_remove_db_table_root(int32_t dbno, int32_t table) {
    Db5Section section("2.2.3b", "db2_remove_db_table_root");
    db_raise_root_change_count(dbno);
    db_block* block = db2_attribute_block(dbno);
    if (block == nullptr) return false;
    std::vector<Db2UserTable>& tables = block->roots_in_force().user_tables;
    Db2UserTable* entry = find_user_table(block->roots_in_force(), table);
    if (entry == nullptr) {
        refuse_table(table);
        return false;
    }
    // The entry points into this vector, so its distance from data() is the index to erase: the
    // third entry gives 2.
    tables.erase(tables.begin() + (entry - tables.data()));
    if (tables.empty()) {
        db5_release(tables, "db user tables list");
    } else {
        // Erasing moves the later entries down within the same storage, so the trace reports one
        // address twice. size() is already the new count: after one of 4 entries is dropped, the
        // sizes are 4 and 3 entries.
        db5_trace_realloc("db user tables list", (tables.size() + 1) * kDb2UserTableBytes,
                          tables.data(), tables.size() * kDb2UserTableBytes, tables.data());
    }
    return true;
}

bool db2_get_next_table(int32_t dbno, int32_t& table, std::span<int32_t, 2> root,
                        int32_t& position) {
    Db5Section section("2.2.6", "db2_get_next_table");
    db_block* block = db2_attribute_block(dbno);
    if (block == nullptr) return false;
    // The caller starts a walk with table -1 and hands table and position back unchanged on each
    // call. With 2 user tables, positions 0 and 1 are those, 2 is the claim table, 3 the index
    // table, and 4 ends the walk.
    if (table == -1) position = -1;
    ++position;
    const table_roots& roots = block->roots_in_force();
    const auto count = static_cast<int32_t>(roots.user_tables.size());
    const Db2PageId* found = nullptr;
    if (position >= 0 && position < count) {
        const Db2UserTable& entry = roots.user_tables[static_cast<std::size_t>(position)];
        table = entry.name_code;
        found = &entry.root;
    } else if (position == count) {
        table = kDbClaimTable;
        found = &roots.claim_root;
    } else if (position == count + 1) {
        table = kDbIndexTable;
        found = &roots.index_root;
    }
    if (found == nullptr) {
        // The end resets both values to -1, so another call would start the walk again. No error
        // is set here, and a missing block also answers false but leaves table and position alone.
        table = -1;
        position = -1;
        root[0] = -1;
        root[1] = -1;
        return false;
    }
    std::copy(found->begin(), found->end(), root.begin());
    return true;
}

bool db2_has_db_been_changed_since_mark(int32_t dbno, int32_t& changed) {
    Db5Section section("2.2.12", "db2_has_db_been_changed_since_mark");
    changed = 0;
    db_block* block = db2_attribute_block(dbno, true);
    if (block == nullptr) return false;
    // keep_roots_of_mark stamps the record with the current mark at a root change. Overwriting the
    // claim table's root makes no record and so does not show here.
    changed = block->roots_in_force().mark == db5_control().current_mark ? 1 : 0;
    return true;
}

}  // namespace krv
