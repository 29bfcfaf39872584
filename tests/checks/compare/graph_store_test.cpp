// The graph store and its public interface over a small driver of the test:
// a graph of three items, five connectors and a link, kept in a table, whose
// objects the driver builds on demand and whose marks it keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "checks/compare/calib/object_caches.h"
#include "checks/compare/cmlib/comparison_helpers.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "runtime/output/streams_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv::testing {
namespace {

using object_kind::kConnector;
using object_kind::kItem;
using object_kind::kLink;

struct Definition {
    int32_t kind;
    std::vector<GraphId> connections;
    std::string label;
    std::string size;  // a comparison attribute, none when empty
};

// A: -300/1 with connectors -200/1 (to the link), -200/3 (free) and -200/4
// (joined straight to -200/5 of C); the link -100/1 leads to -200/2 of B.
struct TableGraph {
    std::map<GraphId, Definition> objects{
        {{kItem, 1}, {kItem, {{kConnector, 1}, {kConnector, 3}, {kConnector, 4}}, "A", "50"}},
        {{kItem, 2}, {kItem, {{kConnector, 2}}, "B", ""}},
        {{kItem, 3}, {kItem, {{kConnector, 5}}, "", ""}},
        {{kConnector, 1}, {kConnector, {{kItem, 1}, {kLink, 1}}, "", ""}},
        {{kConnector, 2}, {kConnector, {{kLink, 1}, {kItem, 2}}, "", ""}},
        {{kConnector, 3}, {kConnector, {{kItem, 1}}, "", ""}},
        {{kConnector, 4}, {kConnector, {{kItem, 1}, {kConnector, 5}}, "", ""}},
        {{kConnector, 5}, {kConnector, {{kConnector, 4}, {kItem, 3}}, "", ""}},
        {{kLink, 1}, {kLink, {{kConnector, 1}, {kConnector, 2}}, "", ""}},
    };
    std::map<std::pair<GraphId, int32_t>, bool> marks;
    int32_t builds = 0;
    int32_t frees = 0;
};
TableGraph table;

// Slot 8: fills the record given or makes one.
void get_object(int32_t&, std::span<int32_t> record, int32_t&) {
    const GraphId id{record[4], record[5]};
    const auto found = table.objects.find(id);
    if (found == table.objects.end()) {
        record[3] = graph_status::kInternal;
        return;
    }
    ++table.builds;
    const Definition& d = found->second;
    int32_t object = record[2];
    if (object == 0) object = GHMKOB(record[0], id, d.kind, static_cast<int32_t>(d.connections.size()));
    std::vector<int32_t> ids;
    for (const GraphId& c : d.connections) ids.insert(ids.end(), c.begin(), c.end());
    int32_t status = 0;
    GHADCN(object, ids, static_cast<int32_t>(d.connections.size()), status);
    if (!d.label.empty() || !d.size.empty()) {
        int32_t list = 0;
        ALCREA(list, status);
        if (!d.label.empty()) ALSETL(list, d.label, status);
        if (!d.size.empty()) ALSETA(list, kComparisonSet, "SIZE", d.size, 0, status);
        GHADAL(object, list, false, status);
    }
    record[2] = object;
    record[3] = 0;
}

std::vector<GraphId> labelled() {
    std::vector<GraphId> ids;
    for (const auto& [id, d] : table.objects) {
        if (!d.label.empty()) ids.push_back(id);
    }
    return ids;
}

void fetch(int32_t graph, const GraphId& id, int32_t& object, int32_t& status) {
    object = 0;
    GHOBJ(graph, HGETI1(graph, 6), id, object, status);
}

void free_graph(int32_t&, std::span<int32_t> record, int32_t&) {
    ++table.frees;
    record[2] = 0;
}
void find_label(std::span<char> label, int32_t& length, std::span<int32_t> record) {
    const std::string wanted(label.data(), static_cast<std::size_t>(length));
    for (const GraphId& id : labelled()) {
        if (table.objects[id].label == wanted) return fetch(record[0], id, record[2], record[3]);
    }
    record[3] = graph_status::kNoLabelled;
}
void counts(int32_t&, std::span<int32_t> record, int32_t&) {
    for (const auto& [id, d] : table.objects) {
        ++record[d.kind == kItem ? 2 : d.kind == kConnector ? 3 : 4];
    }
    record[5] = static_cast<int32_t>(labelled().size());
}
void nth_label(std::span<char> label, int32_t& length, std::span<int32_t> record) {
    const std::vector<GraphId> ids = labelled();
    const int32_t n = record[2];
    if (n < 1 || n > static_cast<int32_t>(ids.size())) {
        record[4] = 201;
        return;
    }
    const GraphId id = ids[static_cast<std::size_t>(n - 1)];
    const std::string& text = table.objects[id].label;
    std::fill(label.begin(), label.end(), ' ');
    std::copy_n(text.begin(), std::min(text.size(), label.size()), label.begin());
    length = static_cast<int32_t>(text.size());
    fetch(record[0], id, record[3], record[4]);
}
void set_mark(int32_t&, std::span<int32_t> record, int32_t&) {
    table.marks[{{record[5], record[6]}, record[2]}] = record[3] == 1;
}
void get_mark(int32_t&, std::span<int32_t> record, int32_t&) {
    record[3] = table.marks[{{record[5], record[6]}, record[2]}] ? 1 : 0;
}
void clear_mark(int32_t&, std::span<int32_t> record, int32_t&) {
    for (auto& [key, value] : table.marks) {
        if (key.second == record[2]) value = false;
    }
}

GraphId id_of(int32_t o) {
    GraphId id{};
    int32_t status = -1;
    GHOBID(o, id, status);
    return status == 0 ? id : GraphId{0, 0};
}

std::vector<GraphId> visited;
void visit(int32_t& object, int32_t& user) {
    EXPECT_EQ(user, 5);
    visited.push_back(id_of(object));
}

class GraphStore : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        table = {};
        ALINIT(CMSPAR());
        register_comparison_name_sets();
        GHINIT(CMSPAR());
        CAINIT(CMSPAR());
        static const int32_t driver =
            GHMKOV({free_graph, find_label, counts, nth_label, set_mark, get_mark, clear_mark, get_object});
        ASSERT_TRUE(GHOVCK(driver));
        graph_ = GHNEWG(driver, 99, graph_kind::kModel, 0, 50);
        ASSERT_TRUE(GHGRCK(graph_));
    }
    void TearDown() override {
        int32_t status = 0;
        if (GHGRCK(graph_)) GHFREE(graph_, status);
        OutputTest::TearDown();
    }
    int32_t object(const GraphId& id) const {
        int32_t o = 0;
        int32_t status = -1;
        fetch(graph_, id, o, status);
        EXPECT_EQ(status, 0);
        return o;
    }
    static void release(std::span<int32_t> objects) {
        int32_t status = 0;
        for (int32_t& o : objects) {
            if (o != 0) GHOBFR(o, status);
        }
    }

    int32_t graph_ = 0;
};

TEST_F(GraphStore, ObjectsComeFromTheCacheAsCopiesThatShareMarks) {
    int32_t first = object({kItem, 1});
    int32_t second = object({kItem, 1});
    EXPECT_NE(first, second);
    EXPECT_TRUE(GHEQOB(first, second));
    EXPECT_EQ(table.builds, 1);  // the second came from the cache
    int32_t kind = 0;
    int32_t count = 0;
    int32_t status = -1;
    GHTYPE(first, kind, status);
    EXPECT_EQ(kind, kItem);
    GHNCON(first, count, status);
    EXPECT_EQ(count, 3);
    int32_t graph = 0;
    GHGROF(first, graph, status);
    EXPECT_EQ(graph, graph_);
    GHSETM(first, 3, true, status);
    EXPECT_EQ(status, 0);
    bool set = false;
    GHGETM(second, 3, set, status);
    EXPECT_TRUE(set);
    GHCALM(graph_, 3, status);
    GHGETM(second, 3, set, status);
    EXPECT_FALSE(set);
    for (const int32_t mark : {32, -1}) {
        GHSETM(first, mark, true, status);
        EXPECT_EQ(status, graph_status::kBadMark) << mark;
        GHGETM(first, mark, set, status);
        EXPECT_EQ(status, graph_status::kBadMark) << mark;
        GHCALM(graph_, mark, status);
        EXPECT_EQ(status, graph_status::kBadMark) << mark;
    }
    int32_t neighbour = -1;
    for (const int32_t n : {0, 4}) {
        GHNTHC(first, n, neighbour, status);
        EXPECT_EQ(status, graph_status::kConnectionRange) << n;
        EXPECT_EQ(neighbour, 0) << n;
    }
    GHNTHC(first, 1, neighbour, status);
    EXPECT_EQ(id_of(neighbour), (GraphId{kConnector, 1}));
    // Freeing the graph frees every record of it, handed out or cached.
    GHFREE(graph_, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(graph_, 0);
    EXPECT_EQ(table.frees, 1);
    GHTYPE(first, kind, status);
    EXPECT_EQ(status, graph_status::kNotAnObject);
    EXPECT_FALSE(HQEXST(second));
    EXPECT_FALSE(HQEXST(neighbour));
}

TEST_F(GraphStore, CountsAndLabelsComeFromTheDriver) {
    int32_t items = 0;
    int32_t connectors = 0;
    int32_t links = 0;
    int32_t status = -1;
    GHNOBJ(graph_, items, connectors, links, status);
    EXPECT_EQ((std::array{items, connectors, links}), (std::array{3, 5, 1}));
    int32_t labels = 0;
    GHNLAB(graph_, labels, status);
    EXPECT_EQ(labels, 2);
    std::array<char, 8> label{};
    int32_t o = 0;
    GHNTHL(graph_, 2, label, o, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(label[0], 'B');
    EXPECT_EQ(id_of(o), (GraphId{kItem, 2}));
    release(std::span(&o, 1));
    GHFLAB(graph_, "A   ", o, status);
    EXPECT_EQ(id_of(o), (GraphId{kItem, 1}));
    release(std::span(&o, 1));
    GHFLAB(graph_, "Z", o, status);
    EXPECT_EQ(status, graph_status::kNoLabelled);
    EXPECT_EQ(o, 0);
    GHNOBJ(12345, items, connectors, links, status);
    EXPECT_EQ(status, graph_status::kNotAGraph);
}

TEST_F(GraphStore, FollowingConnectorsToTheNextItem) {
    int32_t a = object({kItem, 1});
    struct Case {
        int32_t n;
        std::vector<GraphId> chain;
    };
    const Case cases[] = {
        {1, {{kConnector, 1}, {kLink, 1}, {kConnector, 2}, {kItem, 2}}},
        {2, {{kConnector, 3}}},                                  // joined to nothing
        {3, {{kConnector, 4}, {kConnector, 5}, {kItem, 3}}},     // straight to a connector
    };
    for (const Case& c : cases) {
        std::array<int32_t, 4> chain{};
        int32_t k = -1;
        int32_t status = -1;
        GHFOLO(a, c.n, chain, k, status);
        EXPECT_EQ(status, 0) << c.n;
        ASSERT_EQ(k, static_cast<int32_t>(c.chain.size())) << c.n;
        for (int32_t i = 0; i < k; ++i) EXPECT_EQ(id_of(chain[static_cast<std::size_t>(i)]), c.chain[static_cast<std::size_t>(i)]) << c.n;
        release(chain);
    }
    // The other end of a connector: from its only connection none, from
    // something else 213; an item is the wrong kind for both routines.
    int32_t free_end = object({kConnector, 3});
    int32_t b = object({kItem, 2});
    int32_t other = -1;
    int32_t status = -1;
    GHOTHR(free_end, a, other, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(other, 0);
    GHOTHR(free_end, b, other, status);
    EXPECT_EQ(status, graph_status::kNotAtAnEnd);
    GHOTHR(a, b, other, status);
    EXPECT_EQ(status, graph_status::kWrongKind);
    std::array<int32_t, 4> chain{};
    int32_t k = 0;
    GHFOLO(free_end, 1, chain, k, status);
    EXPECT_EQ(status, graph_status::kWrongKind);
    std::array<int32_t, 3> held{a, free_end, b};
    release(held);
}

TEST_F(GraphStore, CopiesOwnTheirListsAndRefreshedRecordsShowChanges) {
    int32_t a = object({kItem, 1});
    int32_t copy = 0;
    int32_t status = -1;
    GHCPOB(a, copy, status);
    ASSERT_EQ(status, 0);
    std::array<char, 8> value{};
    int32_t type = -1;
    GHGETA(copy, kComparisonSet, "SIZE", value, type, status);
    EXPECT_EQ(std::string(value.data(), 2), "50");
    release(std::span(&a, 1));
    // The copy's list is its own: it reads on after the original is freed.
    GHGETA(copy, kComparisonSet, "SIZE", value, type, status);
    EXPECT_EQ(status, 0);
    // A record handed out follows a change once the graph is refreshed.
    table.objects[{kItem, 1}].connections.pop_back();
    const GraphId changed{kItem, 1};
    GHUPDT(graph_, 99, changed, 1, status);
    EXPECT_EQ(status, 0);
    int32_t count = 0;
    GHNCON(copy, count, status);
    EXPECT_EQ(count, 2);
    release(std::span(&copy, 1));
}

TEST_F(GraphStore, AttributesOfObjectsWithoutAList) {
    int32_t c = object({kConnector, 1});
    int32_t list = -1;
    int32_t status = -1;
    GHGATL(c, list, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(ALCHK(list));
    ALFREE(list, status);
    std::array<char, 8> text{};
    std::array<char, 8> key{};
    int32_t type = 0;
    int32_t number = 0;
    GHGETL(c, text, status);
    EXPECT_EQ(status, -101);
    GHGETA(c, kComparisonSet, "SIZE", text, type, status);
    EXPECT_EQ(status, -100);
    GHGETI(c, kInternalSet, "MORB", number, status);
    EXPECT_EQ(status, -100);
    int32_t count = -1;
    GHNATT(c, kComparisonSet, count, status);
    EXPECT_EQ(status, -103);
    EXPECT_EQ(count, 0);
    GHNTHA(c, kComparisonSet, 1, key, text, type, status);
    EXPECT_EQ(status, 101);
    // The graph has no list either; a handle of neither kind is refused.
    GHGETL(graph_, text, status);
    EXPECT_EQ(status, -101);
    GHGETL(0, text, status);
    EXPECT_EQ(status, graph_status::kNeitherObjectNorGraph);
    release(std::span(&c, 1));
}

TEST_F(GraphStore, TheWalkVisitsEveryReachableObjectOnce) {
    visited.clear();
    GHOUGR(graph_, 5, visit);
    std::vector<GraphId> sorted = visited;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted.size(), 9U);
    EXPECT_TRUE(std::ranges::adjacent_find(sorted) == sorted.end());
    EXPECT_EQ(visited.front(), (GraphId{kItem, 1}));
}

TEST_F(GraphStore, ObjectsAreWrittenByKindAndIdentifier) {
    RIO_StreamRegistry::create("S_GH");
    OCOPEN("GH");
    RegisteredCollector lines;
    collect("S_GH", lines);
    OCADDS("GH", "S_GH");
    OCPUSH();
    OCSEL("GH");
    int32_t c = object({kConnector, 1});
    int32_t link = object({kLink, 1});
    GHSHTI(c);
    GHSHTI(link);
    OCMES("$/");
    GHSHTI(7);
    OCPOP();
    OCDELE("GH");
    RIO_StreamRegistry::erase("S_GH");
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"Connector:[-200/1]Link:[-100/1]", "Invalid object:(7)"}));
    std::array<int32_t, 2> held{c, link};
    release(held);
}

TEST_F(GraphStore, AnAttributesOriginIsItsMapAndUneditedValueOrItself) {
    const GraphId id{kItem, 9};
    const int32_t o = GHMKOB(graph_, id, kItem, 0);
    int32_t list = 0;
    int32_t status = -1;
    ALCREA(list, status);
    ALSETA(list, kComparisonSet, "SIZE", "50", 1, status);
    ALSETA(list, kComparisonSet, "SPEC", "A1", 2, status);
    ALSETA(list, kNameMapSet, "SPEC", "PSPEC", 0, status);
    ALSETA(list, kUneditedSet, "PSPEC", "/A1-X", 3, status);
    GHADAL(o, list, false, status);
    struct Case {
        std::string_view name;
        std::string value, unmapped, unedited;
        int32_t type, unedited_type, status;
    };
    const Case cases[] = {
        {"SIZE", "50", "SIZE", "50", 1, 1, 0},        // neither mapped nor edited
        {"SPEC", "A1", "PSPEC", "/A1-X", 2, 3, 0},
        {"BORE", "", "", "", -1, -1, -100},
    };
    for (const Case& c : cases) {
        std::array<char, 8> value{};
        std::array<char, 8> unmapped{};
        std::array<char, 8> unedited{};
        int32_t type = -1;
        int32_t unedited_type = -1;
        CMORGA(o, c.name, value, type, unmapped, unedited, unedited_type, status);
        EXPECT_EQ(status, c.status) << c.name;
        if (status != 0) continue;
        const auto text = [](const std::array<char, 8>& f) { return std::string(trim_right(std::string_view(f.data(), f.size()))); };
        EXPECT_EQ(text(value), c.value) << c.name;
        EXPECT_EQ(text(unmapped), c.unmapped) << c.name;
        EXPECT_EQ(text(unedited), c.unedited) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(unedited_type, c.unedited_type) << c.name;
    }
    std::array<char, 8> field{};
    int32_t type = 0;
    CMORGA(graph_, "SIZE", field, type, field, field, type, status);
    EXPECT_EQ(status, graph_status::kNeitherObjectNorGraph);
}

}  // namespace
}  // namespace krv::testing
