// The kernel's one comparison of two versions of a table: a walk down both
// trees side by side that passes over every subtree both versions share and
// hands out the entries that differ in key order.
#include <algorithm>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/consistency_error.h"
#include "database/kernel/control/kernel_memory.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/databases/database_blocks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/tables/kernel_tables.h"
#include "database/kernel/tables/table_page.h"
#include "database/kernel/tables/table_state.h"
#include "database/kernel/tables/table_walk.h"

namespace krv {
namespace {

// Compares two versions of a table by keeping, for each side, a stack of pages from the root down
// to its current entry. A start checks both roots and sizes the stacks. A call for a difference
// gets the pages again, moves the sides as the shared state says unless the last call refused a
// size, and goes down only where node entries differ. It stops at the first differing row and
// leaves positions and state for the next call. Ending gives back pages and stacks but leaves the
// state alone. The high-level start finds both roots itself and then runs the plain start.
constexpr int32_t kSessionZero = 510;
// Side n's stack is resized and released under the same label, so both places must index this
// array alike.
constexpr std::array<const char*, 2> kStackLabels{"table compare stack1", "table compare stack2"};

// Returned by reference, so assigning to state() changes the shared value. It says which side
// moves next, or that no comparison can go on, and it is also what a found difference reports as
// its kind.
int32_t& state() { return db3_tables().comparison_state; }

Db3Level& deepest(Db3CompareSide& side) { return side.stack[static_cast<std::size_t>(side.depth)]; }

bool running() {
    const Db3State& s = db3_state();
    return !s.sides[0].stack.empty() || !s.sides[1].stack.empty();
}

// Gets every page of the side again by its id: a change kept from the
// comparison may have moved the frame's words to a copy, and the page of that
// id is the version compared. Each page must still hold its entry where the
// side stands.
bool refetch(Db3CompareSide& side, int32_t dbno) {
    for (int32_t d = 0; d <= side.depth; ++d) {
        Db3Level& level = side.stack[static_cast<std::size_t>(d)];
        // Taken out before the release, so that nothing below depends on what the release leaves
        // in the level.
        const int32_t position = level.position;
        const std::array<int32_t, 2> pgid = level.pgid;
        db3_release_level(level);
        DbPageBuffer buffer;
        const int32_t frame = db1_get_page(dbno, pgid, 1, 0, buffer);
        if (frame == 0) return false;
        // The level takes the new frame before the checks run, so when one fails the frame is
        // still where db3_end_table_compare releases it.
        level = Db3Level{buffer, pgid, position, frame};
        const Db3Page page(buffer);
        // Pages below the root must carry the root's table name. The root itself is measured
        // against its own name and a shape made from its own header, so for it only the page kind,
        // the soundness and the key order are really tested.
        const int32_t table = d == 0 ? page[db_table_page::kName] : Db3Page(side.stack[0].page)[db_table_page::kName];
        const Db3Shape parent = d > 0 ? db3_shape_of(Db3Page(side.stack[static_cast<std::size_t>(d - 1)].page))
                                      : Db3Shape{page.level() + 1, page.key_length(), page.data_length(),
                                                 page[db_table_page::kSplitRule]};
        if (!db3_check_table_page(page, table, &parent, "3GND")) return false;
        // The stack keeps the size it got at the start: three levels serve a root at level 2, and
        // a higher root would lead the descent past the end.
        if (d == 0 && page.level() >= static_cast<int32_t>(side.stack.size())) {
            db_consistency_error("3GND:Root of level %d above the comparison's %d levels", page.level(),
                                 static_cast<int32_t>(side.stack.size()));
            return false;
        }
        // Position 0 means the side stands before the page's first entry, so there is nothing to
        // verify yet.
        if (position != 0 && !db3_is_entry_position(page, position)) {
            db_consistency_error("3GND:Comparison position %d is not an entry of its page", position);
            return false;
        }
    }
    return true;
}

// Moves the side to its next entry, up through the pages it finishes.
void advance(Db3CompareSide& side) {
    for (;;) {
        Db3Level& level = deepest(side);
        const Db3Page page(level.page);
        // A page just entered has position 0 and moves to its first entry. On an empty page that
        // is already the used end, so the page is finished at once.
        level.position = level.position == 0 ? kDb3FirstEntry : page.next(level.position);
        if (level.position < page.used_end()) return;
        db3_release_level(level);
        if (side.depth == 0) {
            side.exhausted = true;
            return;
        }
        // The parent still stands on the entry whose subtree is finished, so the loop has to step
        // it on before the side rests anywhere.
        --side.depth;
    }
}

// The child of the side's current node entry, pushed before its first entry.
bool descend_side(Db3CompareSide& side, int32_t dbno) {
    const Db3Level& level = deepest(side);
    const Db3Page page(level.page);
    const Db3Shape shape = db3_shape_of(page);
    // A root at level L gave the stack L + 1 levels, and each step down lowers the level by one,
    // so a node always has a slot below it.
    Db3Level& below = side.stack[static_cast<std::size_t>(side.depth + 1)];
    if (!db3_fetch_page(dbno, page.child(level.position), 1, page[db_table_page::kName], &shape, "3GND", below)) {
        return false;
    }
    // The side now stands before the child's first entry; the caller must set a state that
    // advances this side, or position 0 would be read as an entry.
    below.position = 0;
    ++side.depth;
    return true;
}

// The whole entry, length words included: key and child page id in a node, key and data in a leaf.
// Two equal node entries therefore name the same child page.
std::span<const int32_t> entry_of(Db3CompareSide& side) {
    const Db3Level& level = deepest(side);
    const Db3Page page(level.page);
    return std::span<const int32_t>(level.page).subspan(static_cast<std::size_t>(level.position),
                                                       static_cast<std::size_t>(page.entry_words(level.position)));
}

int32_t level_of(Db3CompareSide& side) { return Db3Page(deepest(side).page).level(); }

// Sets hold so that the next call offers the same entry again instead of moving past it. The
// message needs the old size, so size is overwritten last. The result is always false, for the
// caller to pass on.
bool refuse_size(int32_t& size, int32_t required) {
    db3_state().hold = true;
    db_set_error(kDb3BufferTooSmall, "3GND:Given size is %d, required size is %d", size, required);
    size = required;
    return false;
}

// Checks the sizes for the side's entry, then copies its key and data.
bool check_key_and_data(Db3CompareSide& side, int32_t& key_size, int32_t& data_size) {
    const Db3Level& level = deepest(side);
    const Db3Page page(level.page);
    const int32_t key_words = page.key_words(level.position);
    const int32_t data_words = page.data_words(level.position);
    // The sizes asked for count the length words of varying parts.
    const int32_t key_required = key_words + (page.varying_keys() ? 1 : 0);
    const int32_t data_required = data_words + (page.varying_data() ? 1 : 0);
    // The key is judged first: if both sizes are too small, one call reports the key's and the
    // next the data's. A varying key of 3 words asks for a size of 4. Nothing is copied here; that
    // waits until all sizes have passed.
    if (key_size < key_required) return refuse_size(key_size, key_required);
    if (data_size < data_required) return refuse_size(data_size, data_required);
    return true;
}

// size comes in as the room offered and goes out as the words of the part, without a length word.
// After a varying key of 3 words it is 3, so a caller must set it anew before the next call.
void copy_part(std::span<const int32_t> words, std::span<int32_t> out, int32_t& size) {
    const std::size_t n = std::min(words.size(), out.size());
    std::copy_n(words.begin(), n, out.begin());
    size = static_cast<int32_t>(words.size());
}

}  // namespace

bool db3_start_table_compare(int32_t database, std::span<const int32_t, 2> first_root,
                             std::span<const int32_t, 2> second_root, int32_t keep) {
    const Db5Section section("3.4.1", "db3_start_table_compare");
    // One comparison at a time: a running one gives its pages back first.
    if (running()) db3_end_table_compare();
    Db3State& s = db3_state();
    const int32_t dbno = db3_database(database);
    const std::array<std::span<const int32_t, 2>, 2> roots{first_root, second_root};
    for (std::size_t n = 0; n < 2; ++n) {
        Db3CompareSide& side = s.sides[n];
        Db3Level root;
        DbPageBuffer buffer;
        const int32_t frame = db1_get_page(dbno, roots[n], 1, 0, buffer);
        bool ok = frame != 0;
        if (ok) {
            root = Db3Level{buffer, {roots[n][0], roots[n][1]}, 0, frame};
            const Db3Page page(buffer);
            // The expected name is read from the page itself, so this does not tell whether the
            // root belongs to the table the caller had in mind.
            ok = db3_check_root_page(page, page[db_table_page::kName], "3STC") &&
                 db5_resize(side.stack, static_cast<std::size_t>(page.level() + 1), kStackLabels[n]);
        }
        // The failed root is not in a stack yet and is released by itself; ending the comparison
        // then gives back what the other side may hold.
        if (!ok) {
            db3_release_level(root);
            db3_end_table_compare();
            state() = kDb3NoComparison;
            return false;
        }
        side.stack[0] = root;
        side.root = root.pgid;
        side.depth = 0;
        side.exhausted = false;
    }
    s.compare_database = dbno;
    s.compare_keep = keep;
    s.hold = false;
    // Both roots stand at position 0, so the first call must advance both sides to reach their
    // first entries.
    state() = kDb3AdvanceBoth;
    return true;
}

// Only marks the comparison as void. Its pages stay held until the next start or end, and the next
// call for a difference answers kDb3NoValidComparison.
void db3_invalidate_compare(int32_t database, std::span<const int32_t, 2> root) {
    const Db5Section section("3.4.3", "db3_invalidate_compare");
    const Db3State& s = db3_state();
    if (s.compare_database != database || s.compare_keep != 0) return;
    for (const Db3CompareSide& side : s.sides) {
        if (side.root[0] == root[0] && side.root[1] == root[1]) state() = kDb3NoComparison;
    }
}

// Returns true both for a difference and for the end of the comparison, so callers must look at
// kind. False means an error, a size too small or no valid comparison.
bool db3_get_next_difference(std::span<int32_t> key, int32_t& key_size, std::span<int32_t> first_data,
                             int32_t& first_size, std::span<int32_t> second_data, int32_t& second_size,
                             int32_t& kind) {
    const Db5Section section("3.4.2", "db3_get_next_difference");
    if (state() == kDb3ComparisonEnded || state() == kDb3NoComparison) {
        kind = kDb3NoValidComparison;
        state() = kDb3ComparisonEnded;
        return false;
    }
    Db3State& s = db3_state();
    Db3CompareSide& first = s.sides[0];
    Db3CompareSide& second = s.sides[1];
    // An exhausted side has already released its root and has no pages to get again.
    for (Db3CompareSide& side : s.sides) {
        if (!side.exhausted && !refetch(side, s.compare_database)) return false;
    }
    const bool held = s.hold;
    s.hold = false;
    // After a refused size the first pass moves nothing and works out the same difference again;
    // later passes always move.
    for (bool move = !held;; move = true) {
        if (move && (state() == kDb3AdvanceBoth || state() == kDb3AdvanceFirst)) advance(first);
        if (move && (state() == kDb3AdvanceBoth || state() == kDb3AdvanceSecond)) advance(second);
        if (first.exhausted && second.exhausted) {
            state() = kDb3ComparisonEnded;
            kind = kDb3NoMoreDifferences;
            db3_end_table_compare();
            return true;
        }
        // An exhausted side counts as level -1, below a leaf's 0, so it is never chosen to go
        // down.
        const int32_t first_level = first.exhausted ? -1 : level_of(first);
        const int32_t second_level = second.exhausted ? -1 : level_of(second);
        if (!first.exhausted && !second.exhausted && first_level == second_level) {
            const std::span<const int32_t> a = entry_of(first);
            const std::span<const int32_t> b = entry_of(second);
            // In nodes this is where a shared subtree is skipped: with the same key and child page
            // id on both sides, nothing beneath is read.
            if (std::equal(a.begin(), a.end(), b.begin(), b.end())) {
                state() = kDb3AdvanceBoth;
                continue;
            }
        }
        // The side on the higher level goes down, and both do when level. With levels 2 and 1 only
        // the first descends and only it advances next, while the second waits on its entry. With
        // 1 and 1 both descend.
        const bool first_down = first_level > 0 && (second.exhausted || second_level <= first_level);
        const bool second_down = second_level > 0 && (first.exhausted || first_level <= second_level);
        if (first_down || second_down) {
            if (first_down && !descend_side(first, s.compare_database)) return false;
            if (second_down && !descend_side(second, s.compare_database)) return false;
            state() = first_down && second_down ? kDb3AdvanceBoth : first_down ? kDb3AdvanceFirst : kDb3AdvanceSecond;
            continue;
        }
        break;
    }
    // Neither side could go down, so each one not exhausted stands on a leaf entry.
    int32_t found = kDb3DataDiffer;
    if (first.exhausted) {
        found = kDb3OnlyInSecond;
    } else if (second.exhausted) {
        found = kDb3OnlyInFirst;
    } else {
        const Db3Page a(deepest(first).page);
        const Db3Page b(deepest(second).page);
        // Keys rise on both sides, so the lower key cannot come later on the other. With 5 in the
        // first and 7 in the second, 5 is only in the first; the first then moves alone and may
        // meet the 7.
        const int32_t c = db3_compare_keys(a.key(deepest(first).position), b.key(deepest(second).position),
                                           a.varying_keys());
        found = c < 0 ? kDb3OnlyInFirst : c > 0 ? kDb3OnlyInSecond : kDb3DataDiffer;
    }
    if (found == kDb3OnlyInFirst) {
        state() = kDb3AdvanceFirst;
        if (!check_key_and_data(first, key_size, first_size)) return false;
    } else if (found == kDb3OnlyInSecond) {
        state() = kDb3AdvanceSecond;
        if (!check_key_and_data(second, key_size, second_size)) return false;
    } else {
        int32_t unused = second_size;
        if (!check_key_and_data(first, key_size, first_size)) return false;
        if (!check_key_and_data(second, unused, second_size)) return false;
        state() = kDb3AdvanceBoth;
    }
    // When only the data differ the keys are equal, and the first side's serves for both.
    Db3CompareSide& keyed = found == kDb3OnlyInSecond ? second : first;
    const Db3Page page(deepest(keyed).page);
    copy_part(page.key(deepest(keyed).position), key, key_size);
    if (found != kDb3OnlyInSecond) {
        copy_part(Db3Page(deepest(first).page).data(deepest(first).position), first_data, first_size);
    }
    if (found != kDb3OnlyInFirst) {
        copy_part(Db3Page(deepest(second).page).data(deepest(second).position), second_data, second_size);
    }
    // The state set above is handed out as the kind, so its values are part of what callers see.
    kind = state();
    return true;
}

// Sides without a stack are passed over, so a second call, or one after a start that failed
// halfway, does no harm.
void db3_end_table_compare() {
    const Db5Section section("3.4.5", "db3_end_table_compare");
    Db3State& s = db3_state();
    for (std::size_t n = 0; n < 2; ++n) {
        Db3CompareSide& side = s.sides[n];
        if (side.stack.empty()) continue;
        for (int32_t d = 0; d <= side.depth; ++d) db3_release_level(side.stack[static_cast<std::size_t>(d)]);
        db5_release(side.stack, kStackLabels[n]);
        side.depth = 0;
    }
}

bool db3_start_high_level_compare(int32_t database, int32_t table, int32_t session, int32_t extract) {
    const Db5Section section("3.4.4", "db3_start_high_level_compare");
    if (session == 0) {
        db_set_error(kSessionZero);
        state() = kDb3NoComparison;
        return false;
    }
    const int32_t dbno = db3_database(database);
    int32_t current_session = 0;
    int32_t working = 0;
    std::array<int32_t, 2> second_root{};
    // The second root must be read before the other block is created: the same call with the same
    // arguments gives the first root afterwards.
    if (!db2_get_db_int_att(dbno, kDbSelSession, current_session) ||
        !db2_get_db_int_att(dbno, kDbSelExtract, working) || !db2_get_db_table_root(dbno, table, second_root)) {
        state() = kDb3NoComparison;
        return false;
    }
    const int32_t extno = extract == 0 ? working : extract;
    if (!db2_create_db_block(dbno, extno, session, 0, 0, 0, 0)) {
        state() = kDb3NoComparison;
        return false;
    }
    std::array<int32_t, 2> first_root{};
    // The last argument sets compare_keep, which makes db3_invalidate_compare pass over this
    // comparison.
    const bool started = db2_get_db_table_root(dbno, table, first_root) &&
                         db3_start_table_compare(dbno, first_root, second_root, 1);
    {
        const Db2FirstError keep_error;
        // Runs whether or not the start succeeded, so the earlier extract and session are asked
        // for again in either case.
        db2_delete_db_block(dbno, extno, session);
        db2_change_cur_db_block(dbno, working, current_session);
    }
    // If the first root was not found, the plain start never ran and an earlier comparison may
    // still hold pages; they are given back here.
    if (!started) {
        db3_end_table_compare();
        state() = kDb3NoComparison;
    }
    return started;
}

}  // namespace krv
