// In-core graphs built object by object: identifiers, gluing and its
// refusals, labels that follow the lists, deep copies with their marks.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "checks/compare/calib/object_caches.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_incore/in_core_graph.h"
#include "checks/compare/gh_internal/graph_marks.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"

namespace krv::testing {
namespace {

using object_kind::kConnector;
using object_kind::kItem;
using object_kind::kLink;

// Builds a graph through the GH calls one object at a time and checks numbering, connections,
// labels and attributes after each step. Every test starts from an empty graph_, while copy_ stays
// 0 until the copy test fills it. The glue() helper returns its status instead of expecting 0,
// because refusals are among the results checked here. The last test copies a graph, then changes
// the source and reads the copy, to show that their lists are separate.
class InCoreGraph : public ::testing::Test {
protected:
    void SetUp() override {
        ALINIT(CMSPAR());
        register_comparison_name_sets();
        GHINIT(CMSPAR());
        CAINIT(CMSPAR());
        int32_t status = -1;
        GHMEMO(graph_, status);
        ASSERT_EQ(status, 0);
    }
    void TearDown() override {
        int32_t status = 0;
        if (GHGRCK(graph_)) GHFREE(graph_, status);
        // Most tests make no copy and leave this handle at 0, so it is checked before it is freed.
        if (GHGRCK(copy_)) GHFREE(copy_, status);
    }
    int32_t add(int32_t kind) const {
        int32_t o = 0;
        int32_t status = -1;
        GHADOB(graph_, kind, o, status);
        EXPECT_EQ(status, 0);
        return o;
    }
    static int32_t glue(int32_t a, int32_t b) {
        int32_t status = -1;
        GHGLUE(a, b, status);
        return status;
    }
    static void label(int32_t o, std::string_view text) {
        int32_t list = 0;
        int32_t status = -1;
        ALCREA(list, status);
        // With empty text the new list has no label, and setting it on the object takes away the
        // label it had. The label test uses this to unlabel an item.
        if (!text.empty()) ALSETL(list, text, status);
        GHSATL(o, list, status);
        EXPECT_EQ(status, 0);
        ALFREE(list, status);
    }
    static GraphId id_of(int32_t o) {
        GraphId id{};
        int32_t status = -1;
        GHOBID(o, id, status);
        return id;
    }
    static int32_t connections(int32_t o) {
        // An unwritten count shows up as -1 and cannot pass for an object without connections.
        int32_t n = -1;
        int32_t status = -1;
        GHNCON(o, n, status);
        return n;
    }
    std::string nth_label(int32_t graph, int32_t n, int32_t& status) const {
        std::array<char, 10> text{};
        int32_t o = 0;
        GHNTHL(graph, n, text, o, status);
        // The assignment resets status and passes it on by reference, so after a hit the caller
        // sees the status of the release. When no object came back, the status of GHNTHL is left
        // for the caller, as the range check below needs.
        if (o != 0) GHOBFR(o, status = 0);
        // Only the first character is compared, so the labels in these tests are one letter long.
        return std::string(text.data(), 1);
    }

    int32_t graph_ = 0;
    int32_t copy_ = 0;
};

TEST_F(InCoreGraph, ANewGraphIsEmptyAndObjectsAreNumberedPerKind) {
    int32_t items = -1;
    int32_t connectors = -1;
    int32_t links = -1;
    int32_t labels = -1;
    int32_t status = -1;
    GHNOBJ(graph_, items, connectors, links, status);
    GHNLAB(graph_, labels, status);
    EXPECT_EQ((std::array{items, connectors, links, labels}), (std::array{0, 0, 0, 0}));
    nth_label(graph_, 1, status);
    // An empty graph has no first label. Asking by position and asking by text, just below, fail
    // with different statuses.
    EXPECT_EQ(status, in_core_status::kLabelRange);
    int32_t o = -1;
    GHFLAB(graph_, "A", o, status);
    EXPECT_EQ(status, graph_status::kNoLabelled);
    EXPECT_EQ(o, 0);
    std::array<int32_t, 3> made{add(kItem), add(kConnector), add(kLink)};
    EXPECT_EQ(id_of(made[0]), (GraphId{kItem, 1}));
    EXPECT_EQ(id_of(made[1]), (GraphId{kConnector, 1}));
    EXPECT_EQ(id_of(made[2]), (GraphId{kLink, 1}));
    // The second item is number 2 although a connector and a link were added in between, since
    // each kind has its own count.
    EXPECT_EQ(id_of(add(kItem)), (GraphId{kItem, 2}));
    GHADOB(graph_, 17, o, status);
    EXPECT_EQ(status, in_core_status::kBadKind);
    EXPECT_EQ(o, 0);
    // Four objects with nothing glued still make a graph that can be finished.
    GHFINI(graph_, status);
    EXPECT_EQ(status, 0);
}

TEST_F(InCoreGraph, GluingBuildsALadderAndRefusesTakenEnds) {
    const int32_t a = add(kItem);
    const int32_t c1 = add(kConnector);
    const int32_t link = add(kLink);
    const int32_t c2 = add(kConnector);
    const int32_t b = add(kItem);
    EXPECT_EQ(glue(a, c1), 0);
    // A second time is no change.
    EXPECT_EQ(glue(c1, a), 0);
    // Gluing the same pair again, even with the arguments swapped, succeeds without adding a
    // second connection.
    EXPECT_EQ(connections(a), 1);
    EXPECT_EQ(glue(c1, link), 0);
    EXPECT_EQ(glue(link, c2), 0);
    EXPECT_EQ(glue(c2, b), 0);
    // Records handed out before the gluing show it.
    EXPECT_EQ(connections(c1), 2);
    EXPECT_EQ(connections(link), 2);
    std::array<int32_t, 4> chain{};
    int32_t k = 0;
    int32_t status = -1;
    // Following the first connector of a gives c1, link, c2 and b. The count is asserted before
    // chain[3] is read as the far item.
    GHFOLO(a, 1, chain, k, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(k, 4);
    EXPECT_EQ(id_of(chain[3]), id_of(b));
    for (int32_t& o : chain) GHOBFR(o, status);
    // A third connector on the link, two items, an item and a link.
    const int32_t c3 = add(kConnector);
    EXPECT_EQ(glue(c3, link), in_core_status::kGlueRefused);
    // A refused glue must leave both sides as they were: the link keeps its two connectors and c3
    // still has none.
    EXPECT_EQ(connections(link), 2);
    EXPECT_EQ(connections(c3), 0);
    EXPECT_EQ(glue(a, b), in_core_status::kGlueRefused);
    EXPECT_EQ(glue(a, link), in_core_status::kGlueRefused);
    EXPECT_EQ(glue(c3, c3), in_core_status::kGlueRefused);
    // A connector already on an item is refused another.
    EXPECT_EQ(glue(c1, b), in_core_status::kGlueRefused);
    // Connector to connector, then neither takes a third.
    const int32_t c4 = add(kConnector);
    EXPECT_EQ(glue(c3, c4), 0);
    EXPECT_EQ(glue(c4, c3), 0);
    EXPECT_EQ(glue(c4, add(kConnector)), in_core_status::kGlueRefused);
    int32_t other_graph = 0;
    GHMEMO(other_graph, status);
    int32_t stranger = 0;
    GHADOB(other_graph, kItem, stranger, status);
    // Objects of different graphs get a status of their own, not the general refusal.
    EXPECT_EQ(glue(c3, stranger), in_core_status::kOtherGraphs);
    // TearDown knows only graph_ and copy_, so this graph has to be freed here.
    GHFREE(other_graph, status);
}

TEST_F(InCoreGraph, LabelsFollowTheListsOfItems) {
    const int32_t a = add(kItem);
    const int32_t b = add(kItem);
    const int32_t c = add(kConnector);
    label(a, "A");
    label(b, "B");
    int32_t count = 0;
    int32_t status = -1;
    GHNLAB(graph_, count, status);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(nth_label(graph_, 1, status), "A");
    // The record handed out borrows the new list.
    std::array<char, 4> text{};
    GHGETL(a, text, status);
    EXPECT_EQ(text[0], 'A');
    label(a, "");
    GHNLAB(graph_, count, status);
    EXPECT_EQ(count, 1);
    // Label positions close up: once A is gone, B moves from position 2 to 1.
    EXPECT_EQ(nth_label(graph_, 1, status), "B");
    int32_t found = 0;
    // Trailing blanks in the wanted label do not count.
    GHFLAB(graph_, "B  ", found, status);
    EXPECT_EQ(status, 0);
    // The lookup hands out a handle of its own, released below, so the two are compared as objects
    // and not as numbers.
    EXPECT_TRUE(GHEQOB(found, b));
    GHOBFR(found, status);
    // Entries set straight into a connector's list.
    GHSETA(c, kComparisonSet, "SIZE", "80", 2, status);
    EXPECT_EQ(status, 0);
    int32_t type = 0;
    GHGETA(c, kComparisonSet, "SIZE", text, type, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(text.data(), 2), "80");
    GHSETA(graph_, kGraphInfoSet, "RDNAME", "chunk", 0, status);
    GHGETA(graph_, kGraphInfoSet, "RDNAME", text, type, status);
    // Attributes can also sit on the graph itself. The buffer holds four characters, so "chunk"
    // comes back cut to "chun".
    EXPECT_EQ(std::string(text.data(), 4), "chun");
}

TEST_F(InCoreGraph, ACopyHasTheSameObjectsLabelsAndMarksButListsOfItsOwn) {
    const int32_t a = add(kItem);
    const int32_t c = add(kConnector);
    glue(a, c);
    label(a, "A");
    int32_t mark = 0;
    int32_t status = -1;
    GHACQM(mark, status);
    ASSERT_EQ(status, 0);
    // Only the connector is marked, so the copy can be checked for a mark that is set and for one
    // that is not.
    GHSETM(c, mark, true, status);
    GHCOPY(graph_, copy_, status);
    ASSERT_EQ(status, 0);
    int32_t items = 0;
    int32_t connectors = 0;
    int32_t links = 0;
    GHNOBJ(copy_, items, connectors, links, status);
    EXPECT_EQ((std::array{items, connectors, links}), (std::array{1, 1, 0}));
    int32_t copied_a = 0;
    GHFLAB(copy_, "A", copied_a, status);
    ASSERT_EQ(status, 0);
    int32_t copied_c = 0;
    // The connector has no label to search for, so it is reached through the copied item, which
    // also shows that the gluing was copied.
    GHNTHC(copied_a, 1, copied_c, status);
    bool set = false;
    GHGETM(copied_c, mark, set, status);
    EXPECT_TRUE(set);
    GHGETM(copied_a, mark, set, status);
    EXPECT_FALSE(set);
    // The source's lists are not the copy's.
    label(a, "X");
    std::array<char, 4> text{};
    GHGETL(copied_a, text, status);
    EXPECT_EQ(text[0], 'A');
    GHOBFR(copied_a, status);
    GHOBFR(copied_c, status);
}

}  // namespace
}  // namespace krv::testing
