// The chunk-pair matcher's four grades with their lists and reports, the
// attribute ranking's scores and keys, and the summary's percentages.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "checks/compare/calib/object_caches.h"
#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/cdlib/attribute_ranking.h"
#include "checks/compare/cdlib/chunk_pair_matcher.h"
#include "checks/compare/cdlib/comparison_driver.h"
#include "checks/compare/cdlib/difference_reports.h"
#include "checks/compare/cminit/topology_start.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_incore/in_core_graph.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "runtime/output/channels.h"
#include "runtime/output/streams_fixture.h"
#include "system/memory/index_records.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv::testing {
namespace {

using object_kind::kConnector;
using object_kind::kItem;
using object_kind::kLink;

// One attribute to put on an object: name, value and the type handed to ALSETA. Entries that leave
// the type out, such as FLOW, get 3, while SIZE is written with 2. The views own no text, so the
// strings behind them must outlive the call that uses them.
struct Value {
    std::string_view name;
    std::string_view value;
    int32_t type = 3;
};
using Values = std::vector<Value>;

class ChunkMatching : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        ALINIT(CMSPAR());
        register_comparison_name_sets();
        GHINIT(CMSPAR());
        CAINIT(CMSPAR());
        int32_t status = -1;
        MGINIT(CMSPAR(), status);
        MUINIT(CMSPAR(), status);
        CCINIT(status);
        CCSTEX(status);
        CDINIT();
        // Set after the start routines, so these three settings hold whatever those routines put
        // there.
        MGOPTS().missing_attribute = false;
        MGOPTS().extra_attribute = false;
        MGWORK().reporting = reporting_level::kLongErrors;
    }
    void TearDown() override {
        int32_t status = 0;
        // Frees each graph that graph() handed out, so a test must not free one itself.
        for (int32_t g : graphs_) GHFREE(g, status);
        MGWORK().line_tag = {' ', ' ', ' '};
        OutputTest::TearDown();
    }
    // Makes a graph in memory and notes its handle for TearDown.
    int32_t graph() {
        int32_t g = 0;
        int32_t status = -1;
        GHMEMO(g, status);
        graphs_.push_back(g);
        return g;
    }
    // Adds one object to the graph and returns its handle. Label and values go into a temporary
    // attribute list, which is attached by GHSATL and freed straight after, so the tests rely on
    // the object keeping the attributes once the list is gone. An empty label sets none.
    static int32_t add(int32_t g, int32_t kind, std::string_view label = {}, const Values& values = {}) {
        int32_t o = 0;
        int32_t status = -1;
        GHADOB(g, kind, o, status);
        int32_t list = 0;
        ALCREA(list, status);
        if (!label.empty()) ALSETL(list, label, status);
        for (const Value& v : values) ALSETA(list, kComparisonSet, v.name, v.value, v.type, status);
        GHSATL(o, list, status);
        ALFREE(list, status);
        return o;
    }
    // A - c - L - c - B, the connectors' values given.
    int32_t line(const Values& at_a, const Values& at_b, bool extra = false) {
        const int32_t g = graph();
        // The five objects are glued in a row by four calls. at_a lands on the connector beside A
        // and at_b on the one beside B, so a test can make either end differ alone.
        const int32_t a = add(g, kItem, "A", {{"TYPE", "VALV"}});
        const int32_t b = add(g, kItem, "B", {{"TYPE", "TEE"}});
        const int32_t c1 = add(g, kConnector, {}, at_a);
        const int32_t l = add(g, kLink, {}, {{"LINE", "/P1"}});
        const int32_t c2 = add(g, kConnector, {}, at_b);
        int32_t status = -1;
        GHGLUE(a, c1, status);
        GHGLUE(c1, l, status);
        GHGLUE(l, c2, status);
        GHGLUE(c2, b, status);
        // The sixth object hangs on B and has no counterpart in a graph built without it.
        if (extra) GHGLUE(b, add(g, kConnector), status);
        GHFINI(g, status);
        return g;
    }
    // What one match gave. The sizes are the lengths of the six lists in pairs, reference before
    // target: matched objects, differing objects, then objects left unmatched.
    struct Outcome {
        int32_t grade = -1;
        std::array<int32_t, 6> sizes{};
        int32_t report = 0;
    };
    // Runs the matcher from the object labelled A in the reference graph; for the target it hands
    // over the graph and no seed. The lists are deleted here, but the report stays with the
    // caller, which frees it with CRFREE when there is one.
    static Outcome match(int32_t ref, int32_t target) {
        Outcome out;
        int32_t seed = 0;
        int32_t status = -1;
        GHFLAB(ref, "A", seed, status);
        ObjectLists lists{};
        CDINNR(ref, target, seed, 0, out.grade, out.report, lists, status);
        EXPECT_EQ(status, 0);
        for (std::size_t i = 0; i < 6; ++i) {
            // The length has to be read before the next line deletes the list.
            out.sizes[i] = HQLNIR(lists[i]);
            HDLTEL(lists[i]);
        }
        GHOBFR(seed, status);
        return out;
    }
    // Returns the lines of the n-th entry on one side of a report, or nothing when CRNTHE sets a
    // status.
    static std::vector<std::string> entry_lines(int32_t report, std::string_view side, int32_t n) {
        int32_t entry = 0;
        int32_t status = -1;
        CRNTHE(report, side, n, entry, status);
        std::vector<std::string> lines;
        for (int32_t j = 1; status == 0 && j <= HQLNSA(entry); ++j) {
            // HGETS1 fills a buffer that already has its size and returns the length used, so the
            // blanks behind the text are cut off below.
            std::string text(600, ' ');
            int32_t length = 0;
            HGETS1(entry, j, text, length);
            lines.push_back(text.substr(0, static_cast<std::size_t>(length)));
        }
        return lines;
    }

    std::vector<int32_t> graphs_;
};

TEST_F(ChunkMatching, PairsAreGradedEqualOnePairRankedOrUnmatchable) {
    // The two connectors agree in SIZE and differ in FLOW, which tells one end of the line from
    // the other.
    const Values a50{{"SIZE", "50", 2}, {"FLOW", "OUT"}};
    const Values b50{{"SIZE", "50", 2}, {"FLOW", "IN"}};
    // Equal: every pair matched, no report.
    Outcome equal = match(line(a50, b50), line(a50, b50));
    EXPECT_EQ(equal.grade, 0);
    EXPECT_EQ(equal.report, 0);
    EXPECT_EQ(equal.sizes, (std::array<int32_t, 6>{5, 5, 0, 0, 0, 0}));

    // One connector differing in two attributes.
    Outcome one = match(line(a50, b50), line({{"SIZE", "80", 2}, {"FLOW", "IN"}}, b50));
    EXPECT_EQ(one.grade, 1);
    // A, the link, B and the connector at B match, which gives 4; the connector at A is the single
    // differing object on each side.
    EXPECT_EQ(one.sizes, (std::array<int32_t, 6>{4, 4, 1, 1, 0, 0}));
    const std::vector<std::string> target = entry_lines(one.report, "TARGET", 1);
    // Must stop the test here: with fewer than three lines the unsigned size() - 3 would wrap
    // round to a huge index.
    ASSERT_GE(target.size(), 3U);
    EXPECT_EQ(target[target.size() - 3], " ");
    EXPECT_EQ(target[target.size() - 2], "Attribute SIZE is 50 in the P+ID and 80 in the 3D design");
    int32_t status = 0;
    CRFREE(one.report, status);

    // Both connectors differ in SIZE: ignoring it makes the chunks equal.
    Outcome ranked = match(line(a50, b50), line({{"SIZE", "80", 2}, {"FLOW", "OUT"}}, {{"SIZE", "80", 2}, {"FLOW", "IN"}}));
    EXPECT_EQ(ranked.grade, 2);
    // A, the link and B match; the two connectors are listed as differing, with one report entry
    // for each.
    EXPECT_EQ(ranked.sizes, (std::array<int32_t, 6>{3, 3, 2, 2, 0, 0}));
    int32_t entries = 0;
    CRNENT(ranked.report, "TARGET", entries, status);
    EXPECT_EQ(entries, 2);
    // The exclusions of the relaxation do not outlive it.
    EXPECT_FALSE(CCEXCL("SIZE"));
    CRFREE(ranked.report, status);

    // One more object on the model side.
    Outcome extra = match(line(a50, b50), line(a50, b50, true));
    EXPECT_EQ(extra.grade, 3);
    // Grade 3 leaves the first four lists empty: the whole chunks, 5 objects against 6, are in the
    // last pair, even though five of them look alike.
    EXPECT_EQ(extra.sizes, (std::array<int32_t, 6>{0, 0, 0, 0, 5, 6}));
    CRFREE(extra.report, status);
}

TEST_F(ChunkMatching, RankingScoresTheSpreadOfValuesAndAddsPresetWeights) {
    // The objects of each side carry the attribute under test.
    const auto chunk = [&](std::string_view name, std::vector<std::string_view> values) {
        // Builds one object per value: the first goes on the item, so there must be at least one,
        // and the others on connectors glued to it.
        const int32_t g = graph();
        // The item and its open connectors, all reachable from it.
        const int32_t item = add(g, kItem, "A", {{name, values[0]}});
        for (std::size_t i = 1; i < values.size(); ++i) {
            const int32_t c = add(g, kConnector, {}, {{name, values[i]}});
            int32_t status = -1;
            GHGLUE(item, c, status);
            EXPECT_EQ(status, 0);
        }
        int32_t status = -1;
        GHFINI(g, status);
        return g;
    };
    struct Case {
        std::string_view name;
        std::vector<std::string_view> ref;
        std::vector<std::string_view> target;
        int32_t key;
    };
    // The first two cases hold the same values and differ in the attribute's name alone, so the
    // step from 25 to 20 comes from the name. The third has a single value throughout and scores
    // 0, although the sides hold 3 and 5 objects.
    const std::vector<Case> cases{
        {"FLOW", {"1", "1", "2"}, {"1", "2", "2"}, 25},
        {"ITEMNO", {"1", "1", "2"}, {"1", "2", "2"}, 20},
        {"ITEMNO", {"X", "X", "X"}, {"X", "X", "X", "X", "X"}, 0},
        {"NAME", {"A", "B"}, {"A", "B"}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        int32_t ranking = 0;
        int32_t status = -1;
        CDRANK(chunk(c.name, c.ref), chunk(c.name, c.target), ranking, status);
        // The ranking is read below, so a failed CDRANK ends the test here.
        ASSERT_EQ(status, 0);
        std::array<int32_t, 1> key{};
        RankText name{};
        DXGREC(ranking, 1, key, name, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(key[0], c.key);
        DXFREE(ranking, status);
    }
}

TEST_F(ChunkMatching, TheSummaryCutsItsPercentagesAndSkipsEmptySides) {
    RIO_StreamRegistry::create("S_SUM");
    OCOPEN("SUM");
    RegisteredCollector lines;
    // The collector must be attached and the channel selected before CDSUMY writes. Afterwards the
    // selection is popped first, then the channel and its stream are removed.
    RIO_StreamRegistry::find("S_SUM")->addDestination(lines.destination());
    OCADDS("SUM", "S_SUM");
    OCPUSH();
    OCSEL("SUM");
    ComparisonStatistics& c = comparison_counters();
    // Clears the counters in between but keeps the chunk count, the callback and the area.
    c = {c.matched_chunks, 0, 0, 0, 0, 0, 0, 0, c.callback, c.area};
    c.matched_ref_objects = 2;
    // 2 of 3 is 66.67 percent, which is printed as 66 and not rounded to 67. The other side has no
    // objects and so gets no line.
    c.ref_objects = 3;
    int32_t status = -1;
    CDSUMY(false, status);
    // Now neither side has objects, so the second summary ends after its heading. The flag picks
    // the banner: false for different, true for equivalent.
    c.ref_objects = 0;
    CDSUMY(true, status);
    OCPOP();
    OCDELE("SUM");
    RIO_StreamRegistry::erase("S_SUM");
    EXPECT_EQ(lines.lines, (std::vector<std::string>{
                               "S> >>>>>>>>>>>>>>>><<<<<<<<<<<<<<<<", "S> >>>> DESIGNS ARE DIFFERENT  <<<<",
                               "S> >>>>>>>>>>>>>>>><<<<<<<<<<<<<<<<", "S> ", "S> SUMMARY:", "S> ",
                               "S> P+ID     : 66% Matched ( 2 out of 3 object(s) )",
                               "S> >>>>>>>>>>>>>>>><<<<<<<<<<<<<<<<", "S> >>>> DESIGNS ARE EQUIVALENT <<<<",
                               "S> >>>>>>>>>>>>>>>><<<<<<<<<<<<<<<<", "S> ", "S> SUMMARY:", "S> "}));
}

}  // namespace
}  // namespace krv::testing
