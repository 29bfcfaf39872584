// Moving the work of a session from temporary pages to new pages of the
// database file: the elements on temporary pages to permanent element pages,
// and the changed pages of a table B-tree, children before their parents, so
// that no page written names a page not yet written.
#include <array>

#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/elements/element_storage.h"
#include "database/kernel/saving/saving.h"
#include "database/kernel/tables/kernel_tables.h"
#include "database/kernel/tables/table_page.h"

namespace krv {
namespace {

bool on_temporary_page(std::span<const int32_t, 2> pgid) { return pgid[kDbPgidExtract] == kDbTemporaryExtract; }

// A page reached from a table's root: a sound table page no deeper than a
// table may grow.
bool sound_table_page(const Db2HeldPage& held, int32_t depth, const char* prefix) {
    if (depth > kDb3MaxLevels) {
        db_set_error(kDbConsistencyError, "%s:Table deeper than %d levels", prefix, kDb3MaxLevels);
        return false;
    }
    const Db3Page page(held.words());
    if (page[db_table_page::kKind] != kDbTablePageKind) {
        db_set_error(kDbConsistencyError, "%s:Page %d %d is not a table page (is page type %d)", prefix, held.pgid()[0],
                     held.pgid()[1], page[db_table_page::kKind]);
        return false;
    }
    return db3_page_is_sound(page, prefix);
}

// Writes the node at pgid, after every child on a temporary page, as the
// next new page of the direct file; new_pgid is where it went. A page whose
// write failed has its new place all the same, and its frame stays marked
// updated: it is part of the work that the next save writes, so its parent
// must name its new place whether the write went well or not.
bool write_node(int32_t dbno, const std::array<int32_t, 2>& pgid, int32_t depth,
                std::array<int32_t, 2>& new_pgid) {
    new_pgid = pgid;
    Db2HeldPage node;
    if (!node.read(dbno, pgid)) return false;
    if (!sound_table_page(node, depth, "5WCTP")) return false;
    const Db3Page page(node.words());
    if (!page.is_leaf()) {
        for (int32_t at = db_table_page::kFirstEntry; at < page.used_end(); at = page.next(at)) {
            const std::array<int32_t, 2> child = page.child(at);
            if (!on_temporary_page(child)) continue;
            std::array<int32_t, 2> moved{};
            const bool written = write_node(dbno, child, depth + 1, moved);
            if (moved != child) {
                page[page.after_key(at)] = moved[0];
                page[page.after_key(at) + 1] = moved[1];
                db1_set_update_flag_on_page(node.frame());
            }
            if (!written) return false;
        }
    }
    if (db1_reassign_page(node.frame(), new_pgid)) return true;
    db1_set_update_flag_on_page(node.frame());
    return false;
}

// Points every index row of a leaf whose element lies on a temporary page
// at a copy of the element on a permanent element page.
bool move_elements_of(int32_t dbno, const std::array<int32_t, 2>& pgid, int32_t depth) {
    Db2HeldPage node;
    if (!node.read(dbno, pgid)) return false;
    if (!sound_table_page(node, depth, "5WCEP")) return false;
    const Db3Page page(node.words());
    if (!page.is_leaf()) {
        for (int32_t at = db_table_page::kFirstEntry; at < page.used_end(); at = page.next(at)) {
            const std::array<int32_t, 2> child = page.child(at);
            if (on_temporary_page(child) && !move_elements_of(dbno, child, depth + 1)) return false;
        }
        return true;
    }
    db1_set_update_flag_on_page(node.frame());
    for (int32_t at = db_table_page::kFirstEntry; at < page.used_end(); at = page.next(at)) {
        const std::span<int32_t> data = page.data(at);
        if (data.size() < 2) {
            db_set_error(kDbConsistencyError, "5WCEP:Index entry with %d data words",
                         static_cast<int32_t>(data.size()));
            return false;
        }
        if (db_address_extract(data[1]) != kDbTemporaryExtract) continue;
        const std::array<int32_t, 2> address{data[0], data[1]};
        std::array<int32_t, 2> moved{};
        int32_t frame = 0;
        int32_t offset = 0;
        DbPageBuffer words;
        if (!db4_copy_user_element(dbno, address, false, moved, frame, words, offset)) return false;
        data[0] = moved[0];
        data[1] = moved[1];
    }
    return true;
}

}  // namespace

bool db5_write_changed_table_pages(std::span<const int32_t, 2> root, int32_t dbno,
                                   std::span<int32_t, 2> new_root) {
    const Db5Section section("5.4.1", "db5_write_changed_table_pages");
    new_root[0] = root[0];
    new_root[1] = root[1];
    // A root on a permanent page belongs to a saved session: nothing below it
    // changed.
    if (!on_temporary_page(root)) return true;
    std::array<int32_t, 2> moved{};
    const bool written = write_node(dbno, {root[0], root[1]}, 0, moved);
    new_root[0] = moved[0];
    new_root[1] = moved[1];
    return written;
}

bool db5_write_changed_element_pages(int32_t dbno, std::span<const int32_t, 2> index_root) {
    const Db5Section section("5.4.2", "db5_write_changed_element_pages");
    db4_init_element_page();
    const bool moved = !on_temporary_page(index_root) || move_elements_of(dbno, {index_root[0], index_root[1]}, 0);
    db4_init_element_page();
    return moved;
}

}  // namespace krv
