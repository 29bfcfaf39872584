// An insert whose key falls inside the leaf the table's last change reached
// goes to that leaf without the walk down. The same changes made with the
// kernel's short ways on and off must build the same tree, page for page, and
// answer the same at every step; most inserts must find a leaf kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/kernel_callbacks.h"
#include "database/kernel/tables/kept_leaves.h"
#include "database/kernel/tables/table_page.h"
#include "system/text/name_codes.h"
#include "table_fixture.h"

namespace krv::testing {
namespace {

constexpr int32_t kShortTable = name_code("SHORT");
constexpr int32_t kLongTable = name_code("LONG");

struct Step {
    std::vector<int32_t> key;
    int32_t operation = kDb3Insert;
};

// Keys as creation makes them: runs of rising references, and the names of
// one owner's members ("Z3E0", "Z3E1" ... "Z3E10" ...), whose order as text is
// not the order they come in. Every few runs a stretch of them goes again and
// comes back, emptying leaves inside the range a kept leaf covered; entries
// that are there are inserted again and ones that are not removed.
std::vector<Step> creation_steps(bool names) {
    const auto key_of = [names](int32_t owner, int32_t member) {
        if (!names) return std::vector<int32_t>{owner, member};
        const std::string text = "Z" + std::to_string(owner) + "E" + std::to_string(member);
        std::vector<int32_t> key((text.size() + 3) / 4, 0);
        for (std::size_t c = 0; c < text.size(); ++c) {
            key[c / 4] |= static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned char>(text[c])) << (24 - 8 * (c % 4)));
        }
        return key;
    };
    std::vector<Step> steps;
    for (int32_t owner = 1; owner <= 24; ++owner) {
        for (int32_t member = 0; member < 150; ++member) steps.push_back({key_of(owner, member)});
        steps.push_back({key_of(owner, 7)});                       // present already
        steps.push_back({key_of(owner, 150), kDb3Remove});         // not there
        steps.push_back({key_of(owner, 3), kDb3Replace});
        if (owner % 5 == 0) {
            for (int32_t back = owner - 3; back < owner; ++back) {
                for (int32_t member = 0; member < 150; ++member) steps.push_back({key_of(back, member), kDb3Remove});
            }
            for (int32_t back = owner - 3; back < owner; ++back) {
                for (int32_t member = 149; member >= 0; member -= 2) steps.push_back({key_of(back, member)});
            }
        }
    }
    return steps;
}

// The tree's pages from the root down, each page's words but its table name,
// the page ids of its children replaced by their place in the walk.
void dump_tree(std::span<const int32_t, 2> pgid, std::vector<int32_t>& out) {
    std::vector<int32_t> words = TableFiles::page_words(pgid);
    ASSERT_FALSE(words.empty());
    words[1] = 0;
    const Db3Page page(words);
    std::vector<std::array<int32_t, 2>> children;
    if (!page.is_leaf()) {
        for (int32_t at = kDb3FirstEntry; at < page.used_end(); at = page.next(at)) {
            children.push_back(page.child(at));
            const int32_t child = page.after_key(at);
            words[static_cast<std::size_t>(child)] = static_cast<int32_t>(children.size());
            words[static_cast<std::size_t>(child) + 1] = 0;
        }
    }
    out.insert(out.end(), words.begin(), words.end());
    for (const auto& child : children) dump_tree(child, out);
}

class KeptLeaf : public TableFiles,
                 public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        db_set_kernel_shortcuts(true);
        TableFiles::TearDown();
    }

    // The steps on one table with the short ways as asked; each step's outcome
    // and error, and how many inserts found a leaf kept for their key.
    static std::vector<int32_t> run(int32_t table, const std::vector<Step>& steps, bool shortcuts, int32_t& kept) {
        db_set_kernel_shortcuts(shortcuts);
        std::vector<int32_t> outcomes;
        kept = 0;
        int32_t n = 0;
        for (const Step& step : steps) {
            const std::array<int32_t, 2> data{n++, static_cast<int32_t>(step.key.size())};
            if (step.operation == kDb3Insert && db3_kept_leaf_for(kDbno, table, root_of(table), step.key) != nullptr) {
                ++kept;
            }
            const bool ok = change(table, step.key, data, step.operation);
            outcomes.push_back(ok ? 0 : take_error());
        }
        db_set_kernel_shortcuts(true);
        return outcomes;
    }
};

TEST_P(KeptLeaf, BuildsTheTreeTheWalkBuilds) {
    const bool names = GetParam();
    make_table(kShortTable, names ? -1 : 2, 2, names ? 1 : 0);
    make_table(kLongTable, names ? -1 : 2, 2, names ? 1 : 0);
    const std::vector<Step> steps = creation_steps(names);
    int32_t short_kept = 0;
    int32_t long_kept = 0;
    const std::vector<int32_t> short_way = run(kShortTable, steps, true, short_kept);
    const std::vector<int32_t> long_way = run(kLongTable, steps, false, long_kept);
    EXPECT_EQ(short_way, long_way);
    EXPECT_NE(std::count(long_way.begin(), long_way.end(), kDb3EntryPresent), 0);
    EXPECT_NE(std::count(long_way.begin(), long_way.end(), kDb3NotFound), 0);

    std::vector<int32_t> short_tree;
    std::vector<int32_t> long_tree;
    dump_tree(root_of(kShortTable), short_tree);
    dump_tree(root_of(kLongTable), long_tree);
    EXPECT_GE(page_words(root_of(kLongTable))[2], 1);  // a tree of leaves under nodes
    EXPECT_TRUE(short_tree == long_tree);
    EXPECT_EQ(all_entries(kShortTable), all_entries(kLongTable));
    const auto inserts = std::count_if(steps.begin(), steps.end(), [](const Step& step) { return step.operation == kDb3Insert; });
    EXPECT_GT(short_kept * 2, inserts) << short_kept << " of " << inserts;
    EXPECT_EQ(long_kept, 0);
}

INSTANTIATE_TEST_SUITE_P(FixedAndVaryingKeys, KeptLeaf, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Names" : "References"; });

std::vector<std::string>& traced() {
    static std::vector<std::string> lines;
    return lines;
}

void record_trace(int32_t phase, std::string_view text, std::span<const int32_t>) {
    traced().push_back(std::to_string(phase) + " " + std::string(text));
}

// With the kernel's trace on, the short way stands aside: the table layer's
// routines entered are the same both ways, the walk down included.
TEST_F(KeptLeaf, TheKernelsTraceShowsTheWalkBothWays) {
    make_table(kShortTable, -1, 2, 1);
    make_table(kLongTable, -1, 2, 1);
    const std::vector<Step> steps = creation_steps(true);
    DbCallbacks& callbacks = db_callbacks();
    const DbTraceCallback before = callbacks.db_trace_callback;
    callbacks.db_trace_callback = record_trace;
    Db5Tracing& tracing = db5_tracing();
    tracing.switches[3] = true;
    tracing.tracing_on = true;
    int32_t short_kept = 0;
    int32_t long_kept = 0;
    traced().clear();
    const std::vector<int32_t> short_way = run(kShortTable, steps, true, short_kept);
    const std::vector<std::string> short_trace = traced();
    traced().clear();
    const std::vector<int32_t> long_way = run(kLongTable, steps, false, long_kept);
    const std::vector<std::string> long_trace = traced();
    tracing.switches[3] = false;
    tracing.tracing_on = false;
    tracing.section_depth = 0;
    callbacks.db_trace_callback = before;
    EXPECT_EQ(short_way, long_way);
    EXPECT_EQ(short_kept, 0);
    EXPECT_GT(short_trace.size(), steps.size() * 3);
    EXPECT_TRUE(short_trace == long_trace);
}

// A leaf is kept only for the database and table whose change reached it: the
// same key's insert into another table, or after a change of the table
// through the walk, goes where the walk takes it.
TEST_F(KeptLeaf, AnotherTablesLeafIsNotTaken) {
    make_table(kShortTable, 2, 2, 0);
    make_table(kLongTable, 2, 2, 0);
    for (int32_t n = 0; n < 2000; n += 2) {
        ASSERT_TRUE(change(kShortTable, std::array<int32_t, 2>{1, n}, std::array<int32_t, 2>{n, 0}, kDb3Insert));
    }
    for (int32_t n = 1; n < 2000; n += 2) {
        ASSERT_TRUE(change(kLongTable, std::array<int32_t, 2>{1, n}, std::array<int32_t, 2>{n, 1}, kDb3Insert));
        ASSERT_TRUE(change(kShortTable, std::array<int32_t, 2>{1, n}, std::array<int32_t, 2>{n, 2}, kDb3Insert));
    }
    const std::vector<Entry> odd = all_entries(kLongTable);
    ASSERT_EQ(odd.size(), 1000u);
    for (std::size_t i = 0; i < odd.size(); ++i) {
        EXPECT_EQ(odd[i].key, (std::vector<int32_t>{1, static_cast<int32_t>(2 * i + 1)}));
        EXPECT_EQ(odd[i].data[1], 1);
    }
    const std::vector<Entry> all = all_entries(kShortTable);
    ASSERT_EQ(all.size(), 2000u);
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].key[1], static_cast<int32_t>(i));
}

}  // namespace
}  // namespace krv::testing
