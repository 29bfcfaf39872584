// Objects compared as the comparison engine compares them, on small
// in-core graphs: attribute values within their tolerance, exclusions, the
// difference texts, object equality, the structural comparison of two
// groups (strict and tolerating one differing pair), pair lists and the
// objects of one list with no equal in another.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_markers.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_incore/in_core_graph.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"

namespace krv::testing {
namespace {

using object_kind::kConnector;
using object_kind::kItem;
using object_kind::kLink;

// The type defaults to text, so an attribute written as {"SIZE", "50"} is compared as text;
// numeric tolerance needs the type named, as in {"SIZE", "50", compared_value::kReal}.
struct Attribute {
    std::string name;
    std::string value;
    int32_t type = compared_value::kText;
};

// Each test gets two empty graphs, a reference one and a target one, and builds small objects in
// them with add, glue and chain. The comparison calls then take one object from each side, and
// difference or candidate_after reads back the text that explains the result. Records left in
// objects_ are released by TearDown, so a test has to free by hand only its pair lists and other
// elements.
class AttributeComparison : public ::testing::Test {
protected:
    // The attribute lists and their name sets are set up before the graphs, since add puts entries
    // in kComparisonSet and hangs the lists on graph objects. The settings come before the
    // comparison itself.
    void SetUp() override {
        ALINIT(CMSPAR());
        register_comparison_name_sets();
        GHINIT(CMSPAR());
        int32_t status = -1;
        MGINIT(CMSPAR(), status);
        CCINIT(status);
        ASSERT_EQ(status, 0);
        CCSTEX(status);
        // Both options start off, so an attribute that one side lacks is no difference until a
        // test turns the option on. They are set here for each test because the difference test
        // leaves them on.
        MGOPTS().missing_attribute = false;
        MGOPTS().extra_attribute = false;
        for (int32_t* graph : {&ref_, &target_}) {
            GHMEMO(*graph, status);
            ASSERT_EQ(status, 0);
        }
    }
    void TearDown() override {
        int32_t status = 0;
        // Object records are freed before the graphs they belong to. The loop copies each number
        // because GHOBFR takes a variable it may change, while the vector's elements are const
        // here.
        for (const int32_t object : objects_) {
            int32_t o = object;
            GHOBFR(o, status);
        }
        GHFREE(ref_, status);
        GHFREE(target_, status);
        int32_t list = 0;
        // The exclusion list is emptied down to zero entries, so a name put there by MGPUTS in one
        // test does not hide that attribute in the next.
        MGEXCL(list, status);
        while (HQLNSA(list) > 0) HEXTSA(list, 1, -1);
    }

    // Creates one object and gives it a list built for the purpose. The returned record is also
    // noted in objects_ for TearDown, so a caller that frees it earlier must take it out of
    // objects_ as well, as chain does.
    int32_t add(int32_t graph, int32_t kind, std::string_view label = {}, const std::vector<Attribute>& attributes = {}) {
        int32_t o = 0;
        int32_t status = -1;
        GHADOB(graph, kind, o, status);
        EXPECT_EQ(status, 0);
        int32_t list = 0;
        ALCREA(list, status);
        // An empty label sets none at all. The difference matters because an unlabelled item
        // equals another unlabelled item but not a labelled one.
        if (!label.empty()) ALSETL(list, label, status);
        for (const Attribute& a : attributes) ALSETA(list, kComparisonSet, a.name, a.value, a.type, status);
        GHSATL(o, list, status);
        ALFREE(list, status);
        objects_.push_back(o);
        return o;
    }
    static void glue(int32_t a, int32_t b) {
        int32_t status = -1;
        GHGLUE(a, b, status);
        EXPECT_EQ(status, 0);
    }
    // A chain item, connector, link, connector, item, ... of the items
    // given; the first item is returned. Records are freed once glued: each
    // glue refreshes every live record of the graph.
    int32_t chain(int32_t graph, const std::vector<std::vector<Attribute>>& items, std::string_view first_label = "A",
                  std::string_view last_label = "B") {
        int32_t first = 0;
        int32_t previous = 0;
        int32_t status = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Only the two ends carry labels and the items between have none. The first position
            // is tested first, so a chain of one item gets first_label and never last_label.
            const std::string_view label = i == 0 ? first_label : i + 1 == items.size() ? last_label : std::string_view();
            int32_t item = add(graph, kItem, label, items[i]);
            if (i == 0) {
                first = item;
            } else {
                // add has just put this item at the back of objects_. It is taken off because the
                // chain frees it itself further down, and TearDown would otherwise free it a
                // second time. The first item stays listed, as the caller goes on using it.
                objects_.pop_back();
            }
            // Nothing is joined on the first pass, when there is no previous item. Each later pass
            // adds two connectors and a link, so four items bring six connectors and three links.
            if (previous != 0) {
                int32_t out = add(graph, kConnector);
                int32_t link = add(graph, kLink);
                int32_t in = add(graph, kConnector);
                // The three records just added are the last three in objects_, whatever the test
                // put there before, so cutting the tail drops exactly out, link and in.
                objects_.resize(objects_.size() - 3);
                glue(previous, out);
                glue(out, link);
                glue(link, in);
                glue(in, item);
                for (int32_t* o : {&out, &link, &in}) GHOBFR(*o, status);
                // The previous item can go only now that it is glued on both sides. The first is
                // spared because it is the return value.
                if (previous != first) GHOBFR(previous, status);
            }
            previous = item;
        }
        // The last item never becomes the previous one of another pass, so it is freed here. In a
        // chain of one item it is also the first and must stay.
        if (previous != first) GHOBFR(previous, status);
        return first;
    }
    // Returns the kept difference text cut to its reported length, or "status n" when none can be
    // read, so that a failed read shows up in the expectation's message.
    static std::string difference() {
        std::array<char, 120> text{};
        int32_t length = 0;
        int32_t status = -1;
        CCGETR(120, text, length, status);
        return status == 0 ? std::string(text.data(), static_cast<std::size_t>(length)) : "status " + std::to_string(status);
    }
    // The argument is a comparison call, so the comparison has already run when the body starts.
    // CCRVIL then has to come before the read: it turns the candidate text left by CCTATT into the
    // one that CCGETR returns. CCTIAT needs no such step, and its text is read with difference
    // directly.
    static std::string candidate_after(bool answer) {
        int32_t status = -1;
        CCRVIL(status);
        return std::string(answer ? "equal" : "differ") + ": " + difference();
    }

    // The reference side, which the difference texts call the P+ID; target_ is the side they call
    // the 3D design.
    int32_t ref_ = 0;
    int32_t target_ = 0;
    // Kept in order of creation. The tee test finds its two tees by their positions in it, so the
    // order of the add calls there matters.
    std::vector<int32_t> objects_;
};

TEST_F(AttributeComparison, ValuesCompareAsTextsOrWithinATenThousandth) {
    struct Case {
        std::string_view a;
        std::string_view b;
        int32_t type_a;
        int32_t type_b;
        bool equal;
        int32_t status;
    };
    using namespace compared_value;
    // The allowed gap grows with the values: at 100 a gap of 0.02 passes and 0.03 does not, while
    // at 0 even 0.0001 differs. A value that does not read as its type is unequal, even to the
    // same text: "10.5" as an integer, "1O" with a letter O, or an empty real. Blanks around a
    // number do no harm. The unknown type 4 gives status -1 and still answers equal.
    for (const Case& c : {Case{"10", "10.0005", kInteger, kReal, true, 0}, Case{"0", "0.0001", kReal, kReal, false, 0},
                          Case{"0", "0", kReal, kInteger, true, 0}, Case{"100", "100.02", kReal, kReal, true, 0},
                          Case{"100", "100.03", kReal, kReal, false, 0}, Case{"AB", "AB   ", kText, kText, true, 0},
                          Case{"ab", "AB", kText, kText, false, 0}, Case{"1O", "10", kReal, kInteger, false, 0},
                          Case{" 50 ", "50", kText, kReal, true, 0}, Case{"50 mm", "50", kText, kReal, false, 0},
                          Case{"10.5", "10.5", kInteger, kReal, false, 0}, Case{"", "0", kReal, kReal, false, 0},
                          Case{"1", "1", 4, kInteger, true, -1}}) {
        // Both outputs start at values the case does not expect, so a call that leaves either one
        // unwritten fails the check.
        bool equal = !c.equal;
        int32_t status = -7;
        CCATOL(c.a, c.b, c.type_a, c.type_b, equal, status);
        EXPECT_EQ(equal, c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(status, c.status) << c.a << " / " << c.b;
    }
}

TEST_F(AttributeComparison, ExclusionsMatchWholeNamesAndChunkAdditionsAreReset) {
    int32_t status = -1;
    MGPUTS("SPEC", 4, status);
    // MGPUTS only changes the settings; CCSTEX has to run again before CCEXCL knows the new name.
    CCSTEX(status);
    EXPECT_TRUE(CCEXCL("SPEC  "));
    EXPECT_FALSE(CCEXCL("SPECX"));
    EXPECT_FALSE(CCEXCL("spec"));
    // An addition made by CCADEX lasts until CCRSTX, which drops SIZE but keeps SPEC, the name
    // that came from the settings.
    CCADEX("SIZE  ", status);
    EXPECT_TRUE(CCEXCL("SIZE"));
    CCRSTX(status);
    EXPECT_FALSE(CCEXCL("SIZE"));
    EXPECT_TRUE(CCEXCL("SPEC"));

    // Skipped both ways: only the excluded attribute differs.
    const int32_t a = add(ref_, kItem, "A", {{"SPEC", "/A1"}, {"SIZE", "50", compared_value::kReal}});
    // SIZE is 0.001 apart and typed as a real on both sides, so it is within tolerance; SPEC is
    // the one attribute that could make these two differ.
    const int32_t b = add(target_, kItem, "A", {{"SPEC", "/B2"}, {"SIZE", "50.001", compared_value::kReal}});
    EXPECT_TRUE(CCTATT(a, b));
    EXPECT_TRUE(CCTEST(a, b));
}

TEST_F(AttributeComparison, DifferencesAreDescribedTheLastOneKept) {
    const int32_t a = add(ref_, kItem, "A", {{"TYPE", "VALV"}, {"SIZE", "50"}, {"SPEC", "/A1"}});
    const int32_t b = add(target_, kItem, "A", {{"TYPE", "GATE"}, {"SPEC", "/A1"}, {"FLOW", "IN"}});
    // SIZE is missing on the model side and FLOW on the reference side:
    // differences only when the options ask for them.
    EXPECT_EQ(candidate_after(CCTATT(a, b)), "differ: TYPE is VALV in the P+ID and GATE in the 3D design");
    // TYPE still differs, but the missing SIZE is described after it and takes its place, since a
    // later difference overwrites an earlier one.
    MGOPTS().missing_attribute = true;
    EXPECT_EQ(candidate_after(CCTATT(a, b)),
              "differ: Missing attribute SIZE                 50 (from att SIZE, value 50)");
    // The missing attribute option stays on, so three differences are now met. The extra FLOW is
    // described last and is the one kept.
    MGOPTS().extra_attribute = true;
    EXPECT_EQ(candidate_after(CCTATT(a, b)), "differ: Extra attribute FLOW                 IN (from att FLOW, value IN)");

    // One named attribute: a difference keeps its text; an attribute one
    // side lacks is none.
    EXPECT_FALSE(CCTIAT(a, b, "TYPE"));
    // This text begins with "Attribute", which the text for the same difference from CCTATT does
    // not.
    EXPECT_EQ(difference(), "Attribute TYPE is VALV in the P+ID and GATE in the 3D design");
    EXPECT_TRUE(CCTIAT(a, b, "SPEC"));
    // SIZE is absent from the target and the missing attribute option is still on, yet the answer
    // is equal: the options do not bear on the comparison of one named attribute.
    EXPECT_TRUE(CCTIAT(a, b, "SIZE"));

    // A text longer than the report's line keeps its first 120 characters.
    const std::string long_value(100, 'x');
    const int32_t c = add(ref_, kItem, "C", {{"NOTE", long_value}});
    const int32_t d = add(target_, kItem, "C", {{"NOTE", "y"}});
    EXPECT_FALSE(CCTIAT(c, d, "NOTE"));
    // "Attribute NOTE is " takes 18 characters and the value 100, so the kept text ends two
    // characters later, in " i".
    EXPECT_EQ(difference(), ("Attribute NOTE is " + long_value + " in the P+ID and y in the 3D design").substr(0, 120));
}

TEST_F(AttributeComparison, ObjectsDifferInKindConnectionsOrLabel) {
    const int32_t labelled = add(ref_, kItem, "A");
    const int32_t unlabelled = add(ref_, kItem);
    const int32_t other_label = add(target_, kItem, "AB");
    const int32_t twin = add(target_, kItem, "A");
    const int32_t unlabelled_twin = add(target_, kItem);
    const int32_t connector = add(target_, kConnector);
    EXPECT_TRUE(CCTEST(labelled, twin));
    EXPECT_TRUE(CCTEST(unlabelled, unlabelled_twin));
    // "A" is only the start of "AB"; labels have to match as a whole.
    EXPECT_FALSE(CCTEST(labelled, other_label));
    EXPECT_FALSE(CCTEST(labelled, unlabelled_twin));
    EXPECT_FALSE(CCTEST(unlabelled, connector));
    // The same pair was equal above. Its kind and label are unchanged, so the new connection alone
    // makes it differ.
    glue(twin, add(target_, kConnector));
    EXPECT_FALSE(CCTEST(labelled, twin));
    // Both queries answer -1 when there is nothing to give: object 0 has no connection count, and
    // the labelled item has no first connection.
    EXPECT_EQ(CCNCHD(0), -1);
    EXPECT_EQ(CCNTHC(labelled, 1), -1);
}

TEST_F(AttributeComparison, GroupsCompareStrictlyOrToleratingOnePair) {
    using Items = std::vector<std::vector<Attribute>>;
    // The variants below change the middle items and leave the labelled ends alone, so the walk
    // starts on an equal pair each time and meets the difference on its way.
    const Items line{{{"SIZE", "50"}}, {{"SIZE", "50"}}, {{"SIZE", "80"}}, {{"SIZE", "80"}}};
    const int32_t a = chain(ref_, line);
    const int32_t b = chain(target_, line);
    bool equal = false;
    int32_t pairs = 0;
    int32_t differing_ref = -1;
    int32_t differing_target = -1;
    int32_t status = -1;
    CCOMPR(a, b, false, equal, pairs, differing_ref, differing_target, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(equal);
    // Four items, six connectors, three links, each matched once.
    EXPECT_EQ(CCMLEN(pairs), 13);
    CCDEML(pairs, status);

    // One differing pair: tolerated, and returned.
    const int32_t c = chain(target_, {{{"SIZE", "50"}}, {{"SIZE", "65"}}, {{"SIZE", "80"}}, {{"SIZE", "80"}}});
    CCOMPR(a, c, false, equal, pairs, differing_ref, differing_target, status);
    EXPECT_FALSE(equal);
    // A failed strict comparison leaves no pairs, not even those matched before the difference,
    // but the list itself still exists and has to be deleted.
    EXPECT_EQ(CCMLEN(pairs), 0);
    CCDEML(pairs, status);
    CCOMPR(a, c, true, equal, pairs, differing_ref, differing_target, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(equal);
    // The tolerated pair counts as matched, so the length is the same as for two equal chains.
    EXPECT_EQ(CCMLEN(pairs), 13);
    EXPECT_EQ(difference(), "SIZE is 50 in the P+ID and 65 in the 3D design");
    std::array<char, 120> label{};
    GHGETL(differing_ref, label, status);
    // Having no label shows that the pair returned is a middle item and not one of the ends, which
    // are labelled A and B.
    EXPECT_EQ(status, attribute_list_status::kNoLabel);
    int32_t ref_at = 0;
    int32_t target_at = 0;
    // Pairs are listed in the order of the walk: first item, connector, link, connector, then the
    // second item in fifth place, where 50 meets 65.
    CCMLPR(pairs, 5, ref_at, target_at, status);
    EXPECT_TRUE(GHEQOB(ref_at, differing_ref));
    EXPECT_TRUE(GHEQOB(target_at, differing_target));
    CCDEML(pairs, status);

    // Two differing pairs are one too many.
    const int32_t d = chain(target_, {{{"SIZE", "50"}}, {{"SIZE", "65"}}, {{"SIZE", "65"}}, {{"SIZE", "80"}}});
    CCOMPR(a, d, true, equal, pairs, differing_ref, differing_target, status);
    // Too many differences is an answer and not an error: the status stays 0, equal is false and
    // no differing pair is named.
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(equal);
    EXPECT_EQ(differing_ref, 0);
    CCDEML(pairs, status);
}

TEST_F(AttributeComparison, BranchesFindTheirPartnersAndLoopsEndOnKnownPairs) {
    // A tee whose two branches differ: the REF branch tried first against
    // the wrong TARGET branch is undone and tried against the other.
    for (const int32_t graph : {ref_, target_}) {
        const int32_t tee = add(graph, kItem, "T");
        const bool ref = graph == ref_;
        // The sizes are added as 50 then 80 on the reference side and as 80 then 50 on the target
        // side, so branches taken in the order they were added do not match.
        for (const std::string_view size : {ref ? "50" : "80", ref ? "80" : "50"}) {
            const int32_t c = add(graph, kConnector);
            const int32_t item = add(graph, kItem, {}, {{"SIZE", std::string(size)}});
            const int32_t d = add(graph, kConnector);
            glue(tee, c);
            // Two connectors are glued directly here, without the link that chain puts between
            // them.
            glue(c, d);
            glue(d, item);
        }
    }
    bool equal = false;
    int32_t pairs = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t status = -1;
    // Each graph adds a tee and two branches of three objects, seven in all, so the tees are at
    // positions 0 and 7. Another add in the loop above would shift the second.
    const int32_t ref_tee = objects_[0];
    const int32_t target_tee = objects_[7];
    CCOMPR(ref_tee, target_tee, false, equal, pairs, x, y, status);
    EXPECT_TRUE(equal);
    // One tee pair and three pairs for each branch. Pairs noted during the wrong attempt must be
    // gone again, or the count would be higher.
    EXPECT_EQ(CCMLEN(pairs), 7);
    CCDEML(pairs, status);

    // Two items joined twice make a loop: the pair met again is equal.
    int32_t loops[2] = {0, 0};
    for (int32_t side = 0; side < 2; ++side) {
        const int32_t graph = side == 0 ? ref_ : target_;
        const int32_t p = add(graph, kItem, "P");
        const int32_t q = add(graph, kItem);
        for (int32_t n = 0; n < 2; ++n) {
            const int32_t c = add(graph, kConnector);
            const int32_t d = add(graph, kConnector);
            glue(p, c);
            glue(c, d);
            glue(d, q);
        }
        loops[side] = p;
    }
    CCOMPR(loops[0], loops[1], false, equal, pairs, x, y, status);
    EXPECT_TRUE(equal);
    // Two items and four connectors. The second way round reaches the pair of Q items again, which
    // is counted once.
    EXPECT_EQ(CCMLEN(pairs), 6);
    CCDEML(pairs, status);
}

TEST_F(AttributeComparison, LongLinesCompareWithoutDeepRecursion) {
    std::vector<std::vector<Attribute>> items;
    // Each item has a size of its own, so a walk that slipped by one item would meet a difference.
    for (int i = 0; i < 120; ++i) items.push_back({{"SIZE", std::to_string(i)}});
    const int32_t a = chain(ref_, items);
    const int32_t b = chain(target_, items);
    bool equal = false;
    int32_t pairs = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t status = -1;
    CCOMPR(a, b, false, equal, pairs, x, y, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(equal);
    // Each of the 119 gaps adds a connector, a link and a connector to the 120 items, 477 pairs in
    // all.
    EXPECT_EQ(CCMLEN(pairs), 120 + 3 * 119);
    CCDEML(pairs, status);
}

TEST_F(AttributeComparison, PairListsReuseTheirCells) {
    int32_t pairs = 0;
    int32_t status = -1;
    CCMEML(pairs, status);
    // Position 0 is the list's own head and pairs count from 1, so position 1 of an empty list is
    // already the chain's end.
    EXPECT_EQ(CCMNTH(pairs, 0), pairs);
    EXPECT_EQ(CCMNTH(pairs, 1), kChainEnd);
    // The pairs are plain numbers here, since the list is tested on its own without a graph.
    CCADML(pairs, 11, 12, status);
    CCADML(pairs, 21, 22, status);
    const int32_t first = CCMNTH(pairs, 1);
    const int32_t second = CCMNTH(pairs, 2);
    // With two pairs there is no third to cut from, so the call fails. The next one cuts from
    // position 1, which takes that pair and those after it, and leaves the list empty.
    CCTRML(pairs, 3, status);
    EXPECT_EQ(status, -1);
    CCTRML(pairs, 1, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(CCMLEN(pairs), 0);
    int32_t ref = 0;
    int32_t target = 0;
    CCMLPR(pairs, 1, ref, target, status);
    EXPECT_EQ(status, -1);
    CCADML(pairs, 31, 32, status);
    CCADML(pairs, 41, 42, status);
    // The new pairs sit in the same two cells, in the same order, as the pairs that were cut off.
    EXPECT_EQ(CCMNTH(pairs, 1), first);
    EXPECT_EQ(CCMNTH(pairs, 2), second);
    CCMLPR(pairs, 2, ref, target, status);
    EXPECT_EQ(ref, 41);
    EXPECT_EQ(target, 42);
    CCDEML(pairs, status);

    const int32_t none = CCMTAG(0);
    EXPECT_NE(none, 0);
    CCDETG(none, status);
}

TEST_F(AttributeComparison, ExtraObjectsAreThoseWithoutAnEqual) {
    const int32_t x = add(ref_, kItem, "X", {{"SIZE", "50"}});
    const int32_t x2 = add(ref_, kItem, "X", {{"SIZE", "50"}});
    const int32_t y = add(ref_, kItem, "Y");
    const int32_t tx = add(target_, kItem, "X", {{"SIZE", "50"}});
    const int32_t tx2 = add(target_, kItem, "X", {{"SIZE", "50"}});
    const int32_t tz = add(target_, kItem, "Z");
    const int32_t tx80 = add(target_, kItem, "X", {{"SIZE", "80"}});
    // Copies object numbers into a new element of the comparison area, the form in which CCCTEG
    // takes its lists. The caller deletes the element.
    const auto list = [](const std::vector<int32_t>& objects) {
        int32_t element = 0;
        HCRTEL(CMSPAR(), static_cast<int32_t>(objects.size()), 0, element);
        HPUTIA(element, 1, objects, static_cast<int32_t>(objects.size()));
        return element;
    };
    struct Case {
        std::vector<int32_t> refs;
        std::vector<int32_t> targets;
        std::vector<int32_t> ref_extras;
        std::vector<int32_t> target_extras;
    };
    // Duplicates are not paired one to one.
    for (const Case& c : {Case{{x, x2}, {tx}, {}, {}}, Case{{x}, {tx, tx2}, {}, {}},
                          Case{{x, y}, {tz, tx80, tx}, {y}, {tz, tx80}}}) {
        const int32_t refs = list(c.refs);
        const int32_t targets = list(c.targets);
        int32_t ref_extras = 0;
        int32_t target_extras = 0;
        int32_t ref_count = -1;
        int32_t target_count = -1;
        int32_t status = -1;
        // In the first case x and x2 both find tx, so neither is extra. In the third, x finds tx
        // and y finds nothing; tz has another label and tx80 another size, so both are extra, in
        // the order in which they were listed.
        CCCTEG(refs, targets, ref_extras, target_extras, ref_count, target_count, status);
        EXPECT_EQ(status, 0);
        std::vector<int32_t> found_ref(static_cast<std::size_t>(ref_count));
        std::vector<int32_t> found_target(static_cast<std::size_t>(target_count));
        // A side with no extras has nothing to read, and its empty vector is compared as it
        // stands.
        if (ref_count > 0) HGETIA(ref_extras, 1, found_ref, ref_count);
        if (target_count > 0) HGETIA(target_extras, 1, found_target, target_count);
        EXPECT_EQ(found_ref, c.ref_extras);
        EXPECT_EQ(found_target, c.target_extras);
        for (const int32_t e : {refs, targets, ref_extras, target_extras}) HDLTEL(e);
    }
}

}  // namespace
}  // namespace krv::testing
