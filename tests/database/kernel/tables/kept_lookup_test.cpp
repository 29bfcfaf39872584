// A look-up whose key falls between the keys that reach the leaf the last
// look-up reached goes to that leaf, the pages above it asked for as the walk
// down asks for them. Two tables built alike are looked up alike, one with
// look-ups kept and one without: every answer, error and size, the page
// counts of the statistics after each step, the pages' referenced marks at
// the end and, with the kernel's trace on, the trace must be the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/kernel/control/kernel_control.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/kernel_callbacks.h"
#include "database/kernel/tables/kept_leaves.h"
#include "database/kernel/tables/table_page.h"
#include "system/text/name_codes.h"
#include "table_fixture.h"

namespace krv::testing {
namespace {

constexpr int32_t kKeptTable = name_code("KEPT");
constexpr int32_t kWalkedTable = name_code("WALKED");

constexpr int32_t kClearMarks = -1;

struct LookupStep {
    std::array<int32_t, 2> key{};
    int32_t operation = 0;  // 0: a look-up, kClearMarks, else the change made
    int32_t size = 2;       // the room offered to a look-up
};

// Rows 1/0, 1/2 ... 1/5998, then look-ups: in key order over present and
// absent keys, with changes between that split leaves and empty them, backwards,
// at the ends, at every separator of the root, with too little room, and
// scattered.
std::vector<LookupStep> lookup_steps(const std::vector<std::array<int32_t, 2>>& separators) {
    std::vector<LookupStep> steps;
    for (int32_t n = 0; n < 3000; ++n) steps.push_back({{1, n}});
    for (int32_t n = 0; n < 2000; n += 25) {
        for (int32_t i = 0; i < 50; i += 2) steps.push_back({{1, 2 * n + 1 + i}, kDb3Insert});
        steps.push_back({{1, 2 * n + 4}, kDb3Remove});
        steps.push_back({{1, 2 * n + 3}, kDb3Replace});
    }
    for (int32_t n = 6100; n >= 5000; --n) steps.push_back({{1, n}});
    for (int32_t n = 2000; n < 2400; ++n) steps.push_back({{1, 2 * n}, kDb3Remove});
    for (int32_t n = 3900; n < 5000; ++n) steps.push_back({{1, n}});
    steps.push_back({{0, 5}});
    steps.push_back({{1, -1}});
    steps.push_back({{2, 0}});
    steps.push_back({{1, 2}, 0, 1});
    for (const std::array<int32_t, 2>& separator : separators) {
        steps.push_back({separator});
        steps.push_back({{separator[0], separator[1] - 1}});
        steps.push_back({{separator[0], separator[1] + 1}});
        steps.push_back({separator});
    }
    for (int32_t n = 0; n < 2000; ++n) steps.push_back({{1, (n * 7919) % 6200}});
    // The marks cleared after a walk down, before look-ups that the leaf it
    // reached takes: the pages above are marked again all the same.
    steps.push_back({{1, 1001}});
    steps.push_back({{1, 1003}});
    steps.push_back({{}, kClearMarks});
    steps.push_back({{1, 1003}});
    return steps;
}

class KeptLookup : public TableFiles {
protected:
    void TearDown() override {
        db3_set_lookups_kept(true);
        TableFiles::TearDown();
    }

    static void fill(int32_t table) {
        make_table(table, 2, 2, 0);
        for (int32_t n = 0; n < 6000; n += 2) {
            ASSERT_TRUE(change(table, std::array<int32_t, 2>{1, n}, std::array<int32_t, 2>{n, -n}, kDb3Insert));
        }
    }

    // The keys of the root's entries.
    static std::vector<std::array<int32_t, 2>> separators(int32_t table) {
        const std::vector<int32_t> words = page_words(root_of(table));
        const Db3Page root(std::span<int32_t>(const_cast<int32_t*>(words.data()), words.size()));
        std::vector<std::array<int32_t, 2>> keys;
        for (int32_t at = kDb3FirstEntry; at < root.used_end(); at = root.next(at)) {
            keys.push_back({root.key(at)[0], root.key(at)[1]});
        }
        return keys;
    }

    // Each step's answer: its outcome, error, size and data, and the page
    // counts since the step before; how many look-ups the kept leaf took.
    static std::vector<std::vector<int32_t>> run(int32_t table, const std::vector<LookupStep>& steps, bool kept_lookups,
                                                 int32_t& kept) {
        db3_set_lookups_kept(kept_lookups);
        std::vector<std::vector<int32_t>> answers;
        std::array<int32_t, 5> elements{};
        std::array<int32_t, 2> pages{};
        db5_get_statistics(elements, pages);
        kept = 0;
        last_taken = false;
        int32_t n = 0;
        for (const LookupStep& step : steps) {
            std::vector<int32_t> answer;
            if (step.operation == kClearMarks) {
                clear_marks();
            } else if (step.operation == 0) {
                last_taken = db3_kept_lookup_takes(kDbno, table, root_of(table), step.key);
                if (last_taken) ++kept;
                std::array<int32_t, 4> data{-7, -7, -7, -7};
                int32_t size = step.size;
                const bool ok = db3_get_table_entry(kDbno, table, step.key, data, size);
                answer = {ok ? 1 : 0, ok ? 0 : take_error(), size, data[0], data[1], data[2]};
            } else {
                const std::array<int32_t, 2> data{++n, 0};
                const bool ok = change(table, step.key, data, step.operation);
                answer = {ok ? 1 : 0, ok ? 0 : take_error()};
            }
            db5_get_statistics(elements, pages);
            answer.push_back(pages[0]);
            answer.push_back(pages[1]);
            answers.push_back(std::move(answer));
        }
        db3_set_lookups_kept(true);
        return answers;
    }

    // Whether the kept leaf took the last look-up of a run.
    static inline bool last_taken = false;

    // The referenced mark of every page of the tree, from the root down.
    static void marks(std::span<const int32_t, 2> pgid, std::vector<int32_t>& out) {
        int32_t lock = 0;
        DbPageBuffer words;
        const int32_t frame = db1_is_page_incore(db1_key_database(kDbno, pgid[1]), pgid, lock, words);
        ASSERT_NE(frame, 0);
        out.push_back((db1_flags(frame) & kDb1Referenced) != 0 ? 1 : 0);
        const Db3Page page(words);
        if (page.is_leaf()) return;
        std::vector<std::array<int32_t, 2>> children;
        for (int32_t at = kDb3FirstEntry; at < page.used_end(); at = page.next(at)) children.push_back(page.child(at));
        for (const auto& child : children) marks(child, out);
    }

    static void clear_marks() {
        const Db1FrameView& view = db1_frame_view();
        for (uint32_t f = 0; f < view.frame_count; ++f) view.frames[kDb1FirstFrame + f].flags &= ~kDb1Referenced;
    }
};

TEST_F(KeptLookup, AnswersAndCountsAsTheWalkDown) {
    fill(kKeptTable);
    fill(kWalkedTable);
    ASSERT_GE(page_words(root_of(kKeptTable))[2], 1);  // leaves under a node
    const std::vector<LookupStep> steps = lookup_steps(separators(kKeptTable));
    clear_marks();
    int32_t kept = 0;
    int32_t walked = 0;
    // Each table's marks are read before the other's steps clear them.
    std::vector<int32_t> kept_marks;
    std::vector<int32_t> walked_marks;
    const auto kept_way = run(kKeptTable, steps, true, kept);
    EXPECT_TRUE(last_taken);
    marks(root_of(kKeptTable), kept_marks);
    const auto walked_way = run(kWalkedTable, steps, false, walked);
    marks(root_of(kWalkedTable), walked_marks);
    ASSERT_EQ(kept_way.size(), walked_way.size());
    for (std::size_t i = 0; i < kept_way.size(); ++i) {
        ASSERT_EQ(kept_way[i], walked_way[i]) << "step " << i << " key " << steps[i].key[0] << "/" << steps[i].key[1];
    }
    EXPECT_EQ(kept_marks, walked_marks);
    EXPECT_NE(std::count(walked_marks.begin(), walked_marks.end(), 1), 0);
    EXPECT_EQ(all_entries(kKeptTable), all_entries(kWalkedTable));
    const auto lookups = std::count_if(steps.begin(), steps.end(), [](const LookupStep& step) { return step.operation == 0; });
    EXPECT_GT(kept * 2, lookups) << kept << " of " << lookups;
    EXPECT_EQ(walked, 0);
}

std::vector<std::string>& lookup_trace() {
    static std::vector<std::string> lines;
    return lines;
}

void record_lookup_trace(int32_t phase, std::string_view text, std::span<const int32_t>) {
    lookup_trace().push_back(std::to_string(phase) + " " + std::string(text));
}

// With the kernel's trace on every look-up walks down, and shows it.
TEST_F(KeptLookup, TheKernelsTraceShowsTheWalkBothWays) {
    fill(kKeptTable);
    fill(kWalkedTable);
    std::vector<LookupStep> steps;
    for (int32_t n = 0; n < 600; ++n) steps.push_back({{1, n}});
    DbCallbacks& callbacks = db_callbacks();
    const DbTraceCallback before = callbacks.db_trace_callback;
    callbacks.db_trace_callback = record_lookup_trace;
    Db5Tracing& tracing = db5_tracing();
    tracing.switches[3] = true;
    tracing.tracing_on = true;
    int32_t kept = 0;
    int32_t walked = 0;
    lookup_trace().clear();
    const auto kept_way = run(kKeptTable, steps, true, kept);
    const std::vector<std::string> kept_trace = lookup_trace();
    lookup_trace().clear();
    const auto walked_way = run(kWalkedTable, steps, false, walked);
    const std::vector<std::string> walked_trace = lookup_trace();
    tracing.switches[3] = false;
    tracing.tracing_on = false;
    tracing.section_depth = 0;
    callbacks.db_trace_callback = before;
    EXPECT_EQ(kept_way, walked_way);
    EXPECT_EQ(kept, 0);
    EXPECT_GT(kept_trace.size(), steps.size() * 3);
    EXPECT_TRUE(kept_trace == walked_trace);
}

}  // namespace
}  // namespace krv::testing
