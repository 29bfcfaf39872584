// Starting and emptying the lookup table, and its B-tree: get, put with its
// splits, and the walk in key order.
#include <algorithm>
#include <vector>

#include "database/kernel/lookup_tables/lookup_table.h"
#include "database/kernel/lookup_tables/lookup_table_state.h"

namespace krv {
namespace {

// The share of a full page's entries that moves to the new page of a split:
// ascending appends leave full pages behind.
constexpr double kSplitShare = 0.3;

void mark_changed(int32_t frame) { dt_frame(frame).flags |= kDtModified; }

// A frame a put holds until it ends (or lets go of earlier).
void hold(int32_t frame) {
    dt_frame(frame).flags |= kDtLocked;
    dt_table().held.push_back(frame);
}

void let_go(int32_t frame) {
    if (frame != dt_table().root_frame) dt_frame(frame).flags = static_cast<uint8_t>(dt_frame(frame).flags & ~kDtLocked);
}

// The child page one level below a node, checked to be one: a damaged table
// cannot send a descent round in circles.
int32_t fetch_child(int32_t page, int32_t level) {
    const int32_t frame = dt_fetch(page);
    if (dt_page(frame).level() != level) dt_fail(kDtInternalFailure);
    return frame;
}

void make_root() {
    DtTable& table = dt_table();
    const int32_t frame = dt_new_page(0);
    dt_frame(frame).flags |= kDtLocked;
    table.root_page = dt_frame(frame).page;
    table.root_frame = frame;
}

// The position of the first entry above key (at or above it when inclusive).
int32_t first_after(const DtPage& page, const DtKey& key, bool inclusive) {
    int32_t low = 0;
    int32_t high = page.count();
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        const DtKey found = page.key(middle);
        if (found < key || (!inclusive && found == key)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

// The pages an insertion works on. When the path and the new pages of its
// splits all fit in the frames they are held there from before the first
// change to the end, so that nothing is read or written between; with fewer
// frames each level is worked on in turn, holding at most the root and two
// pages, and the pages of the levels done may go to the swap file.
struct Insertion {
    std::vector<int32_t> spares;  // the splits' new pages, from the leaf's level up
    bool pinned = false;

    int32_t fetch(int32_t page) const {
        const int32_t frame = dt_fetch(page);
        if (!pinned) hold(frame);
        return frame;
    }
    void release(int32_t frame) const {
        if (!pinned) let_go(frame);
    }
};

// Puts the entry into the page of the frame, which has room. An entry that
// becomes the page's first lowers the first keys of its parents on the path
// (path step `step` is the page's own; -1 for a page off the path).
void place(int32_t frame, int32_t step, const DtKey& key, const DtKey& payload) {
    DtTable& table = dt_table();
    DtPage page = dt_page(frame);
    const int32_t n = page.count();
    const int32_t position = n == 0 || key > page.key(n - 1) ? n : first_after(page, key, false);
    if (position < n) {
        std::span<int32_t> moved = page.entries(position, n + 1);
        std::copy_backward(moved.begin(), moved.end() - kDtEntryWords, moved.end());
    }
    page.set_key(position, key);
    page.set_value(position, payload);
    page.set_count(n + 1);
    mark_changed(frame);
    if (position != 0) return;
    for (int32_t j = step - 1; j >= 0; --j) {
        const DtPathStep& parent = table.path[static_cast<std::size_t>(j)];
        const int32_t parent_frame = dt_fetch(parent.page);
        dt_page(parent_frame).set_key(parent.position, key);
        mark_changed(parent_frame);
        if (parent.position != 0) break;
    }
}

// Inserts the entry into the page of path step `step`, splitting it first when
// it is full and carrying the new page up to the parent. The new pages of the
// splits were made beforehand (spares, from the leaf's level up).
void insert_up_path(int32_t step, const DtKey& key, const DtKey& payload, const Insertion& insertion,
                    std::span<const int32_t> spares) {
    DtTable& table = dt_table();
    const int32_t frame = insertion.fetch(table.path[static_cast<std::size_t>(step)].page);
    DtPage page = dt_page(frame);
    const int32_t capacity = table.capacity();
    if (page.count() < capacity) {
        place(frame, step, key, payload);
        return;
    }
    const int32_t n = page.count();
    const int32_t moved = std::clamp(static_cast<int32_t>(n * kSplitShare), 1, capacity - 1);
    const int32_t right_frame = insertion.fetch(spares[0]);
    mark_changed(right_frame);
    DtPage right = dt_page(right_frame);
    std::span<const int32_t> top = page.entries(n - moved, n);
    std::copy(top.begin(), top.end(), right.entries(0, moved).begin());
    right.set_count(moved);
    page.set_count(n - moved);
    mark_changed(frame);
    const DtKey right_first = right.key(0);
    const int32_t right_page = right.number();
    if (key >= right_first) {
        place(right_frame, -1, key, payload);
        insertion.release(right_frame);
    } else {
        // Lowering the parents' first keys may need a frame.
        insertion.release(right_frame);
        place(frame, step, key, payload);
    }
    if (step > 0) {
        insertion.release(frame);
        insert_up_path(step - 1, right_first, {right_page, 0}, insertion, spares.subspan(1));
        return;
    }
    // The root split: a new root one level higher over the two halves. The
    // old root stays in its frame until the new one is made.
    const int32_t old_root = table.root_frame;
    const int32_t root = dt_fetch(spares[1]);
    DtPage top_page = dt_page(root);
    top_page.set_key(0, page.key(0));
    top_page.set_value(0, {page.number(), 0});
    top_page.set_key(1, right_first);
    top_page.set_value(1, {right_page, 0});
    top_page.set_count(2);
    mark_changed(root);
    dt_frame(root).flags |= kDtLocked;
    table.root_page = top_page.number();
    table.root_frame = root;
    hold(old_root);
}

// The new pages that inserting into the leaf of the path will split into: one
// for each full page from the leaf up, and a new root above a full root; and
// whether they and the path can be held in the frames together.
Insertion prepare_insertion() {
    DtTable& table = dt_table();
    Insertion insertion;
    std::vector<int32_t> levels;
    int32_t step = table.path_depth - 1;
    for (; step >= 0; --step) {
        const DtPage page = dt_page(dt_fetch(table.path[static_cast<std::size_t>(step)].page));
        if (page.count() < table.capacity()) break;
        levels.push_back(page.level());
    }
    if (step < 0) {
        // A new root the path could not descend from again: the put fails
        // before anything has changed.
        const int32_t level = dt_page(table.root_frame).level() + 1;
        if (level > table.deepest_level()) dt_fail(kDtInternalFailure);
        levels.push_back(level);
    }
    insertion.pinned = table.path_depth + static_cast<int32_t>(levels.size()) <= table.frame_count;
    if (insertion.pinned) {
        for (int32_t i = 0; i < table.path_depth; ++i) hold(dt_fetch(table.path[static_cast<std::size_t>(i)].page));
    }
    for (const int32_t level : levels) {
        const int32_t frame = dt_new_page(level);
        if (insertion.pinned) hold(frame);
        insertion.spares.push_back(dt_frame(frame).page);
    }
    return insertion;
}

int32_t put(const DtKey& key, const DtKey& value) {
    DtTable& table = dt_table();
    if (table.root_page == 0) make_root();
    int32_t frame = table.root_frame;
    for (;;) {
        if (table.path_depth >= static_cast<int32_t>(table.path.size())) dt_fail(kDtInternalFailure);
        const DtPage page = dt_page(frame);
        const int32_t position = page.floor(key);
        table.path[static_cast<std::size_t>(table.path_depth++)] = {position, page.number()};
        if (page.level() == 0) break;
        if (page.count() == 0) dt_fail(kDtInternalFailure);
        frame = fetch_child(page.child(position), page.level() - 1);
    }
    DtPage leaf = dt_page(frame);
    const int32_t position = leaf.floor(key);
    if (leaf.count() > 0 && leaf.key(position) == key) {
        if (leaf.value(position) == value) return kDtSameValue;
        leaf.set_value(position, value);
        mark_changed(frame);
        return kDtReplaced;
    }
    const Insertion insertion = prepare_insertion();
    insert_up_path(table.path_depth - 1, key, value, insertion, insertion.spares);
    return 0;
}

int32_t get(const DtKey& key, DtKey& value) {
    const DtTable& table = dt_table();
    int32_t frame = table.root_frame;
    for (int32_t depth = 0;; ++depth) {
        if (depth > table.deepest_level()) dt_fail(kDtInternalFailure);
        const DtPage page = dt_page(frame);
        if (page.count() == 0) {
            if (page.level() == 0) return kDtNotFound;
            dt_fail(kDtInternalFailure);
        }
        const int32_t position = page.floor(key);
        if (page.level() == 0) {
            if (page.key(position) != key) return kDtNotFound;
            value = page.value(position);
            return 0;
        }
        if (key < page.key(0)) return kDtNotFound;
        frame = fetch_child(page.child(position), page.level() - 1);
    }
}

// The first entry of the subtree above `after` (or at it when inclusive).
// The page is fetched again after each child, whose reading may have taken
// its frame.
bool next_in(int32_t page_number, int32_t level, const DtKey& after, bool inclusive, DtKey& key,
             DtKey& value) {
    int32_t frame = fetch_child(page_number, level);
    DtPage page = dt_page(frame);
    if (level == 0) {
        const int32_t position = first_after(page, after, inclusive);
        if (position >= page.count()) return false;
        // Entries out of order (a damaged table) could send the walk back.
        if (page.key(position) < after || (!inclusive && page.key(position) == after)) {
            dt_fail(kDtInternalFailure);
        }
        key = page.key(position);
        value = page.value(position);
        return true;
    }
    if (page.count() == 0) dt_fail(kDtInternalFailure);
    for (int32_t position = page.floor(after); position < page.count();) {
        if (next_in(page.child(position), level - 1, after, inclusive, key, value)) return true;
        frame = fetch_child(page_number, level);
        page = dt_page(frame);
        ++position;
    }
    return false;
}

int32_t next(DtKey& key, DtKey& value) {
    DtTable& table = dt_table();
    // A walk that gave out the key (0, 0) itself goes on from it rather than
    // starting again, which would never end.
    const bool null_key = key == DtKey{0, 0};
    const bool gave_null = table.last_given == DtKey{0, 0} && !table.walk_ended;
    const bool start = !table.last_given || (null_key && !gave_null);
    const DtKey after = start ? DtKey{INT32_MIN, INT32_MIN} : *table.last_given;
    DtKey found{};
    DtKey found_value{};
    if (!next_in(table.root_page, dt_page(table.root_frame).level(), after, start, found, found_value)) {
        table.walk_ended = true;
        return kDtEndOfTable;
    }
    key = found;
    value = found_value;
    table.last_given = found;
    table.walk_ended = false;
    return 0;
}

}  // namespace

void DTSTRT(int32_t page_size, int32_t frames, int32_t swap_token, int32_t& status) {
    DTFINI();
    if (page_size < kDtSmallestPage || frames < 1 || frames > INT32_MAX / 2) {
        status = kDtInternalFailure;
        return;
    }
    dt_run(status, [&] {
        DtTable& table = dt_table();
        table.page_size = page_size;
        table.frame_count = frames;
        table.swap_token = swap_token;
        dt_reset();
        table.started = true;
        make_root();
        return 0;
    });
}

void DTINIT(int32_t& status) {
    if (!dt_table().started) {
        status = kDtInternalFailure;
        return;
    }
    dt_run(status, [] {
        dt_reset();
        return 0;
    });
}

void DTPUT(std::span<const int32_t, 2> key, std::span<const int32_t, 2> value, int32_t& status) {
    if (!dt_table().started) {
        status = kDtInternalFailure;
        return;
    }
    dt_run(status, [&] { return put({key[0], key[1]}, {value[0], value[1]}); });
}

void DTGET(std::span<const int32_t, 2> key, std::span<int32_t, 2> value, int32_t& status) {
    if (!dt_table().started || dt_table().root_page == 0) {
        status = kDtNotFound;
        return;
    }
    dt_run(status, [&] {
        DtKey found{};
        const int32_t outcome = get({key[0], key[1]}, found);
        if (outcome == 0) std::copy(found.begin(), found.end(), value.begin());
        return outcome;
    });
}

void DTNEXT(std::span<int32_t, 2> key, std::span<int32_t, 2> value, int32_t& status) {
    if (!dt_table().started || dt_table().root_page == 0) {
        status = kDtEndOfTable;
        return;
    }
    dt_run(status, [&] {
        DtKey walked{key[0], key[1]};
        DtKey found{};
        const int32_t outcome = next(walked, found);
        if (outcome != 0) return outcome;
        std::copy(walked.begin(), walked.end(), key.begin());
        std::copy(found.begin(), found.end(), value.begin());
        return 0;
    });
}

int32_t DTNPGS() { return dt_table().page_counter; }

void DTFINI() { dt_table() = DtTable{}; }

}  // namespace krv
