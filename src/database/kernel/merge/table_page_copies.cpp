// Copies of a table's changed pages in the file being written directly. The
// working version keeps its own temporary pages, so that a save that fails
// after the copies leaves the work as it was.
#include <algorithm>
#include <vector>

#include "database/kernel/control/consistency_error.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/merge/table_page_copies.h"
#include "database/kernel/tables/kernel_tables.h"
#include "database/kernel/tables/table_page.h"

namespace krv {
namespace {

// Copies the page pgid and, through recursion, the temporary pages below it, and answers the new
// address in copy. With a temporary child A and a saved child B, A is copied first, then this page
// with A's new address and B's old one.
bool copy_node(int32_t dbno, const Db2PageId& pgid, int32_t depth, Db2PageId& copy) {
    // The limit also ends the recursion when damaged child addresses form a loop.
    if (depth > kDb3MaxLevels) {
        db_set_error(kDbConsistencyError, "5CCTP:Table deeper than %d levels", kDb3MaxLevels);
        return false;
    }
    std::vector<int32_t> words;
    {
        // The words are copied out so that node goes out of scope before the recursion; otherwise
        // one page for each level would stay held.
        Db2HeldPage node;
        if (!node.read(dbno, pgid)) return false;
        words.assign(node.words().begin(), node.words().end());
    }
    const Db3Page page(words);
    if (page[db_table_page::kKind] != kDbTablePageKind) {
        db_set_error(kDbConsistencyError, "5CCTP:Page %d %d is not a table page (is page type %d)", pgid[0], pgid[1],
                     page[db_table_page::kKind]);
        return false;
    }
    // Checked before the walk below, which relies on the page's own entry lengths and used end.
    if (!db3_page_is_sound(page, "5CCTP")) return false;
    if (!page.is_leaf()) {
        for (int32_t at = db_table_page::kFirstEntry; at < page.used_end(); at = page.next(at)) {
            const Db2PageId child = page.child(at);
            // A child outside the temporary extract keeps its address, and nothing below it is
            // looked at.
            if (child[kDbPgidExtract] != kDbTemporaryExtract) continue;
            Db2PageId moved{};
            if (!copy_node(dbno, child, depth + 1, moved)) return false;
            // page works on words, so the new child address becomes part of what is copied to the
            // fresh page.
            page[page.after_key(at)] = moved[0];
            page[page.after_key(at) + 1] = moved[1];
        }
    }
    // Made last, when every child address in words is final.
    Db2HeldPage fresh;
    if (!fresh.make_new()) return false;
    std::copy(words.begin(), words.end(), fresh.words().begin());
    copy = fresh.pgid();
    return true;
}

}  // namespace

bool db5_copy_changed_table_pages(int32_t dbno, std::span<const int32_t, 2> root, std::span<int32_t, 2> new_root) {
    new_root[0] = root[0];
    new_root[1] = root[1];
    // A root that is not temporary is its own answer, already set above. If the copying fails,
    // new_root still holds the old root.
    if (root[kDbPgidExtract] != kDbTemporaryExtract) return true;
    Db2PageId copy{};
    if (!copy_node(dbno, {root[0], root[1]}, 0, copy)) return false;
    new_root[0] = copy[0];
    new_root[1] = copy[1];
    return true;
}

}  // namespace krv
