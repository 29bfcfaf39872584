// Chunks and regions on small in-core graphs: a chunk stops at labelled
// items, is built once between two labels, grows through long runs of
// unlabelled items, and regions walk from seed to borders in a fixed order.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "checks/compare/calib/object_caches.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gclib/chunks.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_incore/in_core_graph.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "runtime/output/channels.h"
#include "runtime/output/streams_fixture.h"
#include "system/text/fixed_text.h"

namespace krv::testing {
namespace {

using object_kind::kConnector;
using object_kind::kItem;
using object_kind::kLink;

// Object counts of one graph in the order items, connectors, links, so {2, 2, 1} is two items
// joined by connector, link, connector. The equality lets whole vectors of counts be compared.
struct Counts {
    int32_t items = 0;
    int32_t connectors = 0;
    int32_t links = 0;
    bool operator==(const Counts&) const = default;
};

Counts counts_of(int32_t graph) {
    Counts c;
    int32_t status = -1;
    GHNOBJ(graph, c.items, c.connectors, c.links, status);
    EXPECT_EQ(status, 0);
    return c;
}

// Excludes links: chunks then stop at the connectors.
void no_links(int32_t& object, std::array<int32_t, 2>& answer, int32_t& /*user*/) {
    // The first number of the answer is the class of the object: a link is excluded, while items
    // and connectors let the chunk grow.
    int32_t kind = 0;
    int32_t status = 0;
    GHTYPE(object, kind, status);
    answer = {kind == kLink ? chunk_class::kExcluded : chunk_class::kGrows, 1};
}

// Fixture with one graph, one chunking context and at most one chunk list at a time. A handle of 0
// means there is none, which the helpers and TearDown test before they release anything.
class Chunks : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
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
        // A test may already have closed the context; GCFINI then left 0 in the handle and the
        // call is skipped.
        if (context_ != 0) GCFINI(context_, status);
        if (chunks_ != 0) GCDCHK(chunks_, status);
        GHFREE(graph_, status);
        OutputTest::TearDown();
    }
    int32_t add(int32_t kind) const {
        int32_t o = 0;
        int32_t status = -1;
        GHADOB(graph_, kind, o, status);
        EXPECT_EQ(status, 0);
        return o;
    }
    static void glue(int32_t a, int32_t b) {
        int32_t status = -1;
        GHGLUE(a, b, status);
        EXPECT_EQ(status, 0);
    }
    // Makes an item and returns its handle. With an empty label it gets no attribute list at all,
    // which is how the tests make items that a chunk grows through.
    int32_t item(std::string_view label) const {
        const int32_t o = add(kItem);
        if (label.empty()) return o;
        int32_t list = 0;
        int32_t status = -1;
        ALCREA(list, status);
        ALSETL(list, label, status);
        GHSATL(o, list, status);
        EXPECT_EQ(status, 0);
        ALFREE(list, status);
        return o;
    }
    // Joins two items by connector, link, connector.
    void join(int32_t a, int32_t b) const {
        // A braced list is evaluated from left to right, so the objects are created in the order
        // connector, link, connector.
        std::array<int32_t, 3> made{add(kConnector), add(kLink), add(kConnector)};
        glue(made[0], a);
        glue(made[0], made[1]);
        glue(made[2], made[1]);
        glue(made[2], b);
        // Each live record is updated at every join: keep few.
        int32_t status = 0;
        for (int32_t& o : made) GHOBFR(o, status);
    }
    void join(std::string_view a, std::string_view b) const {
        // The handles are released at the end, so a test that uses this form finds the items again
        // by their labels.
        int32_t first = item(a);
        int32_t second = item(b);
        join(first, second);
        int32_t status = 0;
        GHOBFR(first, status);
        GHOBFR(second, status);
    }
    // Opens a context on the graph and keeps it in context_. A test that starts again must close
    // the earlier context first, as the handle is overwritten.
    void start(bool region_mode, SeedTestRoutine* test = GCPNUL) {
        int32_t status = -1;
        GCINIT(graph_, test, 0, region_mode, context_, status);
        ASSERT_EQ(status, 0);
        ASSERT_TRUE(GCTKCK(context_));
    }
    // The chunks around the label, with the counts of each.
    std::vector<Counts> around(std::string_view label, int32_t& status) {
        // The list of the previous call is deleted first, so chunks_ refers to the latest answer
        // alone. If GCCHKS fails, the result is empty and the status tells this apart from a label
        // without new chunks.
        if (chunks_ != 0) GCDCHK(chunks_, status);
        int32_t count = -1;
        GCCHKS(context_, label, count, chunks_, status);
        std::vector<Counts> result;
        for (int32_t i = 1; status == 0 && i <= count; ++i) result.push_back(counts_of(HGETI1(chunks_, i)));
        return result;
    }

    int32_t graph_ = 0;
    int32_t context_ = 0;
    int32_t chunks_ = 0;
};

TEST_F(Chunks, TwoLabelsGiveOneChunkBuiltOnce) {
    join("A", "B");
    start(false);
    int32_t status = -1;
    // A and B with the connector, link and connector between them.
    EXPECT_EQ(around("A", status), (std::vector<Counts>{{2, 2, 1}}));
    EXPECT_EQ(status, 0);
    int32_t labels = 0;
    GHNLAB(HGETI1(chunks_, 1), labels, status);
    EXPECT_EQ(labels, 2);  // the copies keep the labels
    // The chunk between A and B was already given out from A, so B has nothing left. That is no
    // error: the status stays 0, unlike for the unknown label Z below.
    EXPECT_TRUE(around("B", status).empty());
    EXPECT_EQ(status, 0);
    around("Z", status);
    EXPECT_EQ(status, chunk_status::kNoObjectLabelled);
    EXPECT_EQ(chunks_, 0);
    // Starting again clears the marks.
    GCFINI(context_, status);
    start(false);
    EXPECT_EQ(around("B", status).size(), 1U);
    // Zero is not the handle of a chunk list and is refused with a status.
    int32_t list = 0;
    GCDCHK(list, status);
    EXPECT_EQ(status, chunk_status::kNotAChunkList);
}

TEST_F(Chunks, LongRunsOfUnlabelledItemsAreCopiedOnce) {
    // 30 unlabelled items, 125 objects: the chunk index grows past its first
    // room and every object is found again from its second neighbour.
    int32_t previous = item("A");
    for (int i = 0; i < 30; ++i) {
        int32_t next = item("");
        join(previous, next);
        int32_t status = 0;
        // Drops the record of the item just joined; the next one stays live because the following
        // join needs it.
        GHOBFR(previous, status);
        previous = next;
    }
    join(previous, item("B"));
    start(false);
    int32_t status = -1;
    // 30 unlabelled items with A and B make 32; the 31 joins between them add two connectors and
    // one link each, so 62 and 31, together 125.
    EXPECT_EQ(around("A", status), (std::vector<Counts>{{32, 62, 31}}));
    EXPECT_EQ(status, 0);
}

TEST_F(Chunks, SeedTestsAndLooseEnds) {
    // A's second connector is joined to nothing: its chunk comes every time.
    const int32_t a = item("A");
    const int32_t b = item("B");
    join(a, b);
    glue(add(kConnector), a);
    start(false);
    int32_t status = -1;
    // The second chunk is A with its loose connector.
    EXPECT_EQ(around("A", status), (std::vector<Counts>{{2, 2, 1}, {1, 1, 0}}));
    EXPECT_EQ(around("A", status), (std::vector<Counts>{{2, 2, 1}, {1, 1, 0}}));
    // B is the far end of a chunk that was given out from A, so it has none of its own.
    EXPECT_TRUE(around("B", status).empty());
    // Without links a chunk stops at the connectors.
    GCFINI(context_, status);
    start(false, no_links);
    // With links excluded the chunk around B ends at its connector: one item, one connector, no
    // link.
    EXPECT_EQ(around("B", status), (std::vector<Counts>{{1, 1, 0}}));
    // An item without connections gives no chunk and is used.
    item("C");
    EXPECT_TRUE(around("C", status).empty());
    EXPECT_EQ(status, 0);
    GCFINI(context_, status);
    // Closing sets the handle to 0, so closing a second time is refused as not a context.
    EXPECT_EQ(context_, 0);
    EXPECT_EQ(status, 0);
    GCFINI(context_, status);
    EXPECT_EQ(status, chunk_status::kNotAContext);
}

TEST_F(Chunks, SeedsAndBordersOfARegion) {
    std::array<char, 8> label{};
    int32_t status = -1;
    // No labels: no seed.
    item("");
    start(true);
    GCSEED(context_, label, status);
    EXPECT_EQ(status, chunk_status::kNoSeed);
    GCFINI(context_, status);
    join("A", "B");
    start(false);
    // A context opened without region mode refuses both region calls with the same status.
    GCINIS(context_, "A", status);
    EXPECT_EQ(status, chunk_status::kNotRegionMode);
    GCNEXB(context_, label, status);
    EXPECT_EQ(status, chunk_status::kNotRegionMode);
    GCFINI(context_, status);
    start(true);
    // The unknown label starts no region, so the call with A just below still succeeds. Once A has
    // started one, B is refused.
    GCINIS(context_, "Q", status);
    EXPECT_EQ(status, chunk_status::kNoObjectLabelled);
    GCINIS(context_, "A", status);
    EXPECT_EQ(status, 0);
    GCINIS(context_, "B", status);
    EXPECT_EQ(status, chunk_status::kRegionUnderWay);
    // The starting label is itself the first border. Taking it empties the border, and the next
    // call answers with a status and eight blanks.
    GCNEXB(context_, label, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(trim_right(view_of(label)), "A");
    GCNEXB(context_, label, status);
    EXPECT_EQ(status, chunk_status::kBorderEmpty);
    EXPECT_EQ(view_of(label), "        ");
    // Taking A off the border did not use it up: no chunks have been built around it yet, so it is
    // still offered as a seed.
    GCSEED(context_, label, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(trim_right(view_of(label)), "A");
    // Chunking around A puts B on the border and uses A.
    EXPECT_EQ(around("A", status).size(), 1U);
    GCNEXB(context_, label, status);
    EXPECT_EQ(trim_right(view_of(label)), "B");
    // B was taken from the border but not chunked around, so it is offered once as a seed; the
    // call after that finds none left.
    GCSEED(context_, label, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(trim_right(view_of(label)), "B");
    GCSEED(context_, label, status);
    EXPECT_EQ(status, chunk_status::kNoSeed);
}

// Makes collect public, so that printed(), which is no member of the fixture, can call it.
struct OutputTestAccess : OutputTest {
    using OutputTest::collect;
};

// Callback for the printing routines, run once for each chunk. The first message ends without a
// line break, so both come out as one line such as "indent 5 items 2".
void write_counts(int32_t& chunk, int32_t& indent) {
    const Counts c = counts_of(chunk);
    OCMESI("indent $S ", indent);
    OCMESI("items $S$/", c.items);
}

// Captures what is printed for a graph: the regions of the whole graph when the label is empty,
// otherwise the chunks around that label.
std::vector<std::string> printed(int32_t graph, std::string_view label) {
    using Out = OutputTestAccess;
    RIO_StreamRegistry::create("S_GC");
    OCOPEN("GC");
    RegisteredCollector lines;
    Out::collect("S_GC", lines);
    OCADDS("GC", "S_GC");
    OCPUSH();
    OCSEL("GC");
    int32_t status = -1;
    if (label.empty()) {
        GCOUTA(graph, write_counts, 1, status);
    } else {
        GCOUT1(graph, label, write_counts, 1, status);
    }
    // Ends the last line, which adds an empty string to the result; an empty graph gives just that
    // one.
    OCMES("$/");
    OCPOP();
    OCDELE("GC");
    RIO_StreamRegistry::erase("S_GC");
    EXPECT_EQ(status, 0);
    return lines.lines;
}

TEST_F(Chunks, RegionsAndChunksArePrintedInOrder) {
    EXPECT_EQ(printed(graph_, ""), (std::vector<std::string>{""}));
    const int32_t a = item("A");
    const int32_t b = item("B");
    join(a, b);
    join(b, item("C"));
    join(a, item(""));
    // A has two chunks, one towards B and one towards the unlabelled item. B then counts 1,
    // because its chunk with A was already printed, and C has no heading as its single chunk came
    // with B. The indent passed in is 1 and the callback receives 5.
    EXPECT_EQ(printed(graph_, ""), (std::vector<std::string>{
                                       " Starting region from A",
                                       " Found 2 chunks around A",
                                       "   Chunk 1",
                                       "indent 5 items 2",
                                       "   Chunk 2",
                                       "indent 5 items 2",
                                       " Found 1 chunks around B",
                                       "   Chunk 1",
                                       "indent 5 items 2",
                                       "",
                                   }));
    // Asked for by itself, B has both its chunks, towards A and towards C, since nothing was
    // printed before it in this call.
    EXPECT_EQ(printed(graph_, "B"), (std::vector<std::string>{
                                        " 2 chunks",
                                        "   Chunk 1",
                                        "indent 5 items 2",
                                        "   Chunk 2",
                                        "indent 5 items 2",
                                        "",
                                    }));
}

}  // namespace
}  // namespace krv::testing
