// The walks over in-core graphs: the walk order every pairing relies on,
// the reduced copy with its merge items, significance, and the name maps
// applied to comparison attributes.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "checks/compare/calib/object_caches.h"
#include "checks/compare/cminit/topology_start.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_incore/in_core_graph.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/mulib/graph_walks.h"
#include "checks/compare/txlib/edit_strings.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "system/text/word_packing.h"

namespace krv::testing {
namespace {

using object_kind::kConnector;
using object_kind::kItem;
using object_kind::kLink;

// Builds small graphs by hand and compares what the walk, the significance question, the reduction
// and the name-map edit make of them. The fixture starts the list, graph, cache and walk routines
// before each test and creates one default graph, which the helpers use when they are given graph
// 0. Tests that walk, reduce or edit a graph add the objects, glue them and call finish() before
// the routine under test reads it. Most results are turned into short strings, so one comparison
// covers order, numbering and status together. Graphs and edit programs are collected in vectors
// and released in TearDown.
class GraphWalks : public ::testing::Test {
protected:
    void SetUp() override {
        ALINIT(CMSPAR());
        register_comparison_name_sets();
        GHINIT(CMSPAR());
        CAINIT(CMSPAR());
        // Starting at -1 makes the assertion below fail as well when the call does not write a
        // status.
        int32_t status = -1;
        MUINIT(CMSPAR(), status);
        ASSERT_EQ(status, 0);
        graph_ = new_graph();
    }
    void TearDown() override {
        int32_t status = 0;
        for (int32_t g : graphs_) {
            // The reduction test records its result before it asserts the status, so a handle here
            // may come from a call that failed; it is checked before it is freed.
            if (GHGRCK(g)) GHFREE(g, status);
        }
        // Edit programs must last through the MUEDIT calls that use them, so they are released
        // here and not where they are compiled. A map without an edit adds no entry.
        for (int32_t p : programs_) HDLTEL(p);
    }
    int32_t new_graph() {
        int32_t g = 0;
        int32_t status = -1;
        GHMEMO(g, status);
        EXPECT_EQ(status, 0);
        // Recorded before the test sees the handle, so a test that stops at an ASSERT still has
        // its graph freed.
        graphs_.push_back(g);
        return g;
    }
    // Objects are numbered per kind in the order they are added, so the names in a walk string
    // such as "C2" can be read off the sequence of add calls in a test.
    int32_t add(int32_t kind, int32_t graph = 0) const {
        int32_t o = 0;
        int32_t status = -1;
        GHADOB(graph == 0 ? graph_ : graph, kind, o, status);
        EXPECT_EQ(status, 0);
        return o;
    }
    static void glue(int32_t a, int32_t b) {
        int32_t status = -1;
        GHGLUE(a, b, status);
        EXPECT_EQ(status, 0);
    }
    // An item with a label (none when empty) and text attributes of a set.
    int32_t item(std::string_view label, std::vector<std::array<std::string_view, 2>> attributes = {},
                 int32_t name_set = kComparisonSet, int32_t graph = 0) const {
        const int32_t o = add(kItem, graph);
        int32_t list = 0;
        int32_t status = -1;
        ALCREA(list, status);
        if (!label.empty()) ALSETL(list, label, status);
        // Type 1 is what value() later shows as "(1)"; a value made by an edit string comes back
        // as "(3)", which tells the two apart.
        for (const auto& [key, value] : attributes) ALSETA(list, name_set, key, value, 1, status);
        GHSATL(o, list, status);
        EXPECT_EQ(status, 0);
        // The tests go on reading the label and attributes from the object after this, so the
        // local list has done its work once GHSATL returns.
        ALFREE(list, status);
        return o;
    }
    // Connector, link, connector between two items (b 0: an open end).
    void join(int32_t a, int32_t b) const {
        const int32_t c1 = add(kConnector);
        const int32_t link = add(kLink);
        glue(a, c1);
        glue(c1, link);
        // An open end stops at the link and so adds one connector and one link, where a full join
        // adds two connectors and one link. The counts in the reduction test rest on this.
        if (b == 0) return;
        const int32_t c2 = add(kConnector);
        glue(link, c2);
        glue(c2, b);
    }
    void finish(int32_t graph = 0) const {
        int32_t status = -1;
        GHFINI(graph == 0 ? graph_ : graph, status);
        EXPECT_EQ(status, 0);
    }
    // The walk as kinds and indexes ("I1 C1 L1 ..."), then the status.
    static std::string walk(int32_t graph, int32_t start = 0) {
        int32_t list = 0;
        int32_t status = -1;
        // A start of 0 leaves the choice to the routine, which then needs a labelled item to begin
        // from.
        MUOBJT(graph, start, list, status);
        std::string text;
        // Without a list the loop is skipped and the string is the bare status, such as "907".
        // List positions count from 1.
        for (int32_t at = 1; list != 0 && at <= HQLNIR(list); ++at) {
            int32_t o = HGETI1(list, at);
            GraphId id{};
            // A status of its own for the lookups keeps the one from the walk intact for the end
            // of the string.
            int32_t s = 0;
            GHOBID(o, id, s);
            text += std::string(id[0] == kItem ? "I" : id[0] == kConnector ? "C" : "L") + std::to_string(id[1]) + " ";
            GHOBFR(o, s);
        }
        // The objects are released one by one in the loop before the list that holds their handles
        // is deleted.
        if (list != 0) HDLTEL(list);
        return text + std::to_string(status);
    }
    static std::string counts(int32_t graph) {
        int32_t items = 0;
        int32_t connectors = 0;
        int32_t links = 0;
        int32_t status = -1;
        GHNOBJ(graph, items, connectors, links, status);
        return std::to_string(items) + " " + std::to_string(connectors) + " " + std::to_string(links);
    }
    static std::string value(int32_t object, int32_t name_set, std::string_view key) {
        std::array<char, 120> text{};
        int32_t type = 0;
        int32_t status = -1;
        GHGETA(object, name_set, key, text, type, status);
        // A failed lookup gives "-", which stays distinct from a blank value: that one still shows
        // its type, as in "(3)".
        if (status != 0) return "-";
        return std::string(trim_right(std::string_view(text.data(), text.size()))) + "(" + std::to_string(type) + ")";
    }

    // Also the first entry of graphs_, so it is freed with the others and needs no release of its
    // own.
    int32_t graph_ = 0;
    std::vector<int32_t> graphs_;
    std::vector<int32_t> programs_;
};

TEST_F(GraphWalks, TheWalkListsItemsChainsOpenEndsAndLoopsOnceInItsOrder) {
    const int32_t a = item("A");
    const int32_t b = item("");
    join(a, b);
    finish();
    EXPECT_EQ(walk(graph_), "I1 C1 L1 C2 I2 0");
    // Starting at the other end turns the order round, but the indexes stay those given when the
    // objects were added.
    EXPECT_EQ(walk(graph_, b), "I2 C2 L1 C1 I1 0");

    // A loop from an item back to itself, and an open end.
    const int32_t looped = new_graph();
    const int32_t x = item("X", {}, kComparisonSet, looped);
    const int32_t c1 = add(kConnector, looped);
    const int32_t link = add(kLink, looped);
    const int32_t c2 = add(kConnector, looped);
    glue(x, c1);
    glue(c1, link);
    glue(link, c2);
    glue(c2, x);
    const int32_t open = add(kConnector, looped);
    glue(x, open);
    finish(looped);
    // C1 L1 C2 leads back to X, which is not listed again. C2 is also a connector of X but is
    // already in the list, so only the open C3 follows.
    EXPECT_EQ(walk(looped), "I1 C1 L1 C2 C3 0");

    // The neighbour reached through the last connector is processed first.
    const int32_t fan = new_graph();
    const int32_t p = item("P", {}, kComparisonSet, fan);
    const int32_t q = item("", {}, kComparisonSet, fan);
    const int32_t r = item("", {}, kComparisonSet, fan);
    // The fixture's join() adds to graph_ only, so the chains of this graph are built here.
    const auto join_in = [&](int32_t from, int32_t to) {
        const int32_t k1 = add(kConnector, fan);
        const int32_t l = add(kLink, fan);
        const int32_t k2 = add(kConnector, fan);
        glue(from, k1);
        glue(k1, l);
        glue(l, k2);
        glue(k2, to);
    };
    join_in(p, q);
    join_in(p, r);
    finish(fan);
    // P owns C1 and C3. Both chains are listed up to their far connectors, C1 L1 C2 and then C3 L2
    // C4, before either neighbour; then R (I3), reached last, comes ahead of Q (I2).
    EXPECT_EQ(walk(fan), "I1 C1 L1 C2 C3 L2 C4 I3 I2 0");

    // Refused starts.
    int32_t connector = 0;
    int32_t status = -1;
    GHNTHC(a, 1, connector, status);
    // A connector is no valid start, even one of the walked graph. The next line starts from an
    // item, but one of another graph, and gets the same status.
    EXPECT_EQ(walk(graph_, connector), "907");
    EXPECT_EQ(walk(graph_, x), "907");
    const int32_t unlabelled = new_graph();
    item("", {}, kComparisonSet, unlabelled);
    finish(unlabelled);
    // The only item has no label and no start is given, so there is nowhere to begin; this has a
    // status of its own.
    EXPECT_EQ(walk(unlabelled), "903");
}

TEST_F(GraphWalks, ObjectListsAreStacks) {
    int32_t list = 0;
    HCRTEL(CMSPAR(), 0, 0, list);
    int32_t object = -1;
    int32_t status = -1;
    MUGETN(list, object, status);
    // Taking from an empty list gives a negative status and sets the object to 0, replacing the -1
    // it held.
    EXPECT_EQ(status, -902);
    EXPECT_EQ(object, 0);
    const int32_t a = item("A");
    const int32_t b = item("B");
    MUPUTN(list, a, status);
    MUPUTN(list, b, status);
    int32_t position = 0;
    EXPECT_TRUE(MUQOBJ(list, b, position));
    // Positions count from 1, so the second object put in is found at 2.
    EXPECT_EQ(position, 2);
    MUGETN(list, object, status);
    EXPECT_EQ(object, b);
    MUGETN(list, object, status);
    EXPECT_EQ(object, a);
    // Taking an object also removes it: after two gets the list is empty and a is no longer found.
    EXPECT_FALSE(MUQOBJ(list, a, position));
    HDLTEL(list);
}

TEST_F(GraphWalks, SignificanceFollowsTheLabelTheTopologyMarkAndTheFlag) {
    struct Case {
        std::string_view label;
        std::string_view topo;
        int32_t name_set;
        bool merged;      // with the merge-junctions flag
        bool not_merged;  // without it
    };
    // A label wins even over a TOPO of FALSE, and an item with neither label nor mark is
    // significant. An unlabelled junction counts only while junctions are not merged, and ANY in
    // kExportSystemSet gives the same pair of answers. FALSE without a label never counts.
    const std::vector<Case> cases{
        {"A", "FALSE", kComparisonSet, true, true},
        {"", "true", kComparisonSet, true, true},
        {"", "JUNCTION", kComparisonSet, false, true},
        {"", "FALSE", kComparisonSet, false, false},
        {"", "ANY", kExportSystemSet, false, true},
        {"", "", kComparisonSet, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.topo));
        // An empty topo in the table means no TOPO attribute at all, not one with a blank value.
        const int32_t o = c.topo.empty() ? item(c.label) : item(c.label, {{"TOPO", c.topo}}, c.name_set);
        for (const bool flag : {true, false}) {
            bool significant = false;
            int32_t status = -1;
            MUQSIG(o, flag, significant, status);
            EXPECT_EQ(status, 0);
            EXPECT_EQ(significant, flag ? c.merged : c.not_merged);
        }
    }
    bool significant = false;
    int32_t status = -1;
    // The question is for items; a link is refused with a status instead of being answered false.
    MUQSIG(add(kLink), true, significant, status);
    EXPECT_EQ(status, 908);
}

TEST_F(GraphWalks, ReductionMergesJoinedJunctionsIntoOneItem) {
    const int32_t a = item("A");
    const int32_t x = item("", {{"TOPO", "JUNCTION"}}, kExportSystemSet);
    const int32_t y = item("", {{"TOPO", "JUNCTION"}}, kExportSystemSet);
    const int32_t b = item("B");
    join(a, x);
    join(x, y);
    join(y, b);
    join(y, 0);
    finish();
    int32_t reduced = 0;
    int32_t status = -1;
    MUTOPX(graph_, true, reduced, status);
    graphs_.push_back(reduced);
    ASSERT_EQ(status, 0);
    // A, B and the merge item; the chains A-X and Y-B and the open end at Y
    // are copied, X-Y is dropped.
    EXPECT_EQ(counts(reduced), "3 5 3");
    // The merge item is numbered after A and B, as I3. From it the walk lists the chain to B (C3
    // L2 C4) and the open end (C5 L3) before it reaches B itself, I2.
    EXPECT_EQ(walk(reduced), "I1 C1 L1 C2 I3 C3 L2 C4 C5 L3 I2 0");
    int32_t merge = 0;
    GHNTHL(reduced, 1, std::span<char>(), merge, status);
    int32_t found = 0;
    for (int32_t n = 1; n <= 3; ++n) {
        int32_t o = 0;
        GHOBJ(reduced, HGETI1(reduced, 6), GraphId{kItem, n}, o, status);
        int32_t entries = 0;
        GHNATT(o, kTopologySet, entries, status);
        // Exactly one of the three items may hold two entries in kTopologySet. An item whose
        // entries cannot be counted is passed over.
        if (status == 0 && entries == 2) ++found;
        GHOBFR(o, status);
    }
    EXPECT_EQ(found, 1);
    GHOBFR(merge, status);

    int32_t kept = 0;
    MUTOPX(graph_, false, kept, status);
    graphs_.push_back(kept);
    ASSERT_EQ(status, 0);
    // Without merging nothing is dropped: four items, three full joins and one open end, so 3 * 2
    // + 1 = 7 connectors and 3 + 1 = 4 links.
    EXPECT_EQ(counts(kept), "4 7 4");
}

TEST_F(GraphWalks, NameMapsCopyRenameEditAndDropAttributes) {
    int32_t table = 0;
    int32_t status = -1;
    // Both sizes allow a leading count word before the text; the data has one word more, for the
    // handle of the edit program.
    DXCREA(10, kMapTextWords + 1, kMapTextWords + 2, table, status);
    ASSERT_EQ(status, 0);
    const auto map = [&](std::string_view from, std::string_view name, std::string_view edit) {
        std::array<int32_t, kMapTextWords + 1> key{};
        std::array<int32_t, kMapTextWords + 2> data{};
        put_map_text(key, from);
        put_map_text(data, name);
        int32_t program = 0;
        if (!edit.empty()) {
            TXCOMP(edit, program, status);
            programs_.push_back(program);
        }
        // The handle goes directly behind the Name, not into a fixed last word: with a count of n
        // in data[0] it is word n + 1. A 0 there stands for a map without an edit.
        data[static_cast<std::size_t>(data[0]) + 1] = program;
        DXADD(table, key, data, status);
        ASSERT_EQ(status, 0);
    };
    const int32_t plain = item("A", {{"SIZE", "10"}});
    const int32_t both = item("", {{"SIZE", "10"}, {"BORE", "20"}});
    const int32_t orphan = item("", {{"BORE", "20"}, {"LINE", "PIPE-100"}});
    join(plain, both);
    join(both, orphan);
    finish();
    // An empty table changes nothing.
    MUEDIT(graph_, table, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value(plain, kComparisonSet, "BORE"), "-");
    map("SIZE", "BORE", "");
    map("LINE", "PIPE", R"(z"-" d)");
    map("LINE", "EMPTY", "*d");
    MUEDIT(graph_, table, status);
    EXPECT_EQ(status, 0);
    // SIZE stays and BORE gets its value, both with type 1 as no edit ran. kNameMapSet records
    // under BORE the name it came from, and kUneditedSet keeps the original value under SIZE.
    EXPECT_EQ(value(plain, kComparisonSet, "SIZE") + value(plain, kComparisonSet, "BORE") +
                  value(plain, kNameMapSet, "BORE") + value(plain, kUneditedSet, "SIZE"),
              "10(1)10(1)SIZE(3)10(1)");
    // The mapped value stands over an unmapped one of the same name; a Name
    // that was not mapped is dropped.
    EXPECT_EQ(value(both, kComparisonSet, "BORE"), "10(1)");
    // This item has no SIZE to map from, yet BORE is the Name of a map, so its own value 20 is not
    // left standing.
    EXPECT_EQ(value(orphan, kComparisonSet, "BORE"), "-");
    // Two maps of one From give both; an edit that leaves nothing a blank.
    EXPECT_EQ(value(orphan, kComparisonSet, "PIPE") + value(orphan, kComparisonSet, "EMPTY") +
                  value(orphan, kComparisonSet, "LINE"),
              "100(3)(3)PIPE-100(1)");
    DXFREE(table, status);
}

}  // namespace
}  // namespace krv::testing
