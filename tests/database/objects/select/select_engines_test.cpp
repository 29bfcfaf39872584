// The two selection engines over the design database, which the kernel
// opens without the project layer: no owner-type closure is known, so these
// are the walks that need none (roots, expressions, exclusions, the raw
// iterator's steps, the entries' collected list and merge). Typed walks run
// on the sample project (tests/query/select).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/dictionary/element_types.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_iterator_creator.h"
#include "database/objects/db_mrb_iterator.h"
#include "database/objects/db_select.h"
#include "database/objects/db_utils.h"
#include "database/objects/design_fixture.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Names = std::vector<std::string>;

// The two lists differ in their last word only. With kTrue every element passes the expression and
// with kFalse none does, the root included, so a test can tell whether the expression was
// consulted at all.
const std::vector<int32_t> kTrue{4, 1, 103, 201};
const std::vector<int32_t> kFalse{4, 1, 103, 202};

// The engines behind evsetu, evset2 and the scans keep what they collect between static calls, so
// one test's elements would show up in the next one's merge. Clearing on both sides keeps each
// test on its own elements.
class SelectEngines : public DesignDatabase {
protected:
    void SetUp() override {
        DesignDatabase::SetUp();
        DB_select::evclr();
    }
    void TearDown() override {
        // The collected elements refer to the open design database, so they go before the base
        // class takes it down.
        DB_select::evclr();
        DesignDatabase::TearDown();
    }

    // Order and repeats are kept, so a comparison with an expected list also fails on a wrong
    // order or on an element met twice.
    Names names(const std::vector<DB_Element>& elements) const {
        Names out;
        for (const DB_Element& e : elements) out.push_back(named(e));
        return out;
    }
    // A template because DB_Iterator and DB_MrbIterator are both walked here, through the same
    // five operations. Each call starts with a first, so one iterator can be walked again, with
    // its root or without.
    template <typename Walk>
    Names walked(Walk& walk, bool include_root) const {
        std::vector<DB_Element> seen;
        for (include_root ? walk.firstIncludeRoot() : walk.first(); !walk.isDone(); walk.next()) seen.push_back(*walk);
        return names(seen);
    }
    // The routine layer's list: its first count elements.
    Names listed(int32_t handle, int32_t count) const {
        std::vector<DB_Element> elements;
        DB_Utils::kestroToVector(handle, count, elements);
        return names(elements);
    }
    // The collected elements, merged into a new list.
    Names merged() const {
        // A zero handle asks evmerg for a new list. The handle may still be zero when nothing was
        // collected, so it is tested before it goes to HDLTEL, and the names are read out before
        // that.
        int32_t handle = 0;
        int32_t count = 0;
        DB_select::evmerg(handle, count);
        const Names out = listed(handle, count);
        if (handle != 0) HDLTEL(handle);
        return out;
    }

    // Depth first, with /S1 itself in front: /E1X comes straight after its owner /E1 and before
    // /E2. Leaving out the first entry gives the walk without the root, which is also the whole
    // subtree of /Z1. Elements without a name of their own stand here as their description, such
    // as "tube of /B1".
    const Names everything_below_s1{"/S1",  "/Z1",   "/E1",   "/E1X", "/E2",   "/P1",   "/B1",  "tube of /B1",
                                    "/B1C1", "tube of /B1C1", "/B1C2", "/B1C3", "/B2", "/B2C1", "/B2C2"};
};

TEST_F(SelectEngines, ACreatorWithNothingSetWalksEverythingBelowItsRoot) {
    const DB_IteratorCreator creator(element("/S1"));
    DB_Iterator walk = creator.getIterator();
    EXPECT_EQ(walked(walk, true), everything_below_s1) << "the root first";
    const Names below(everything_below_s1.begin() + 1, everything_below_s1.end());
    EXPECT_EQ(walked(walk, false), below);

    // This creator is built without a root, so the walk from /E1 can only come from setEle.
    DB_IteratorCreator later;
    later.setEle(element("/E1"));
    DB_Iterator from_e1 = later.getIterator();
    EXPECT_EQ(walked(from_e1, true), (Names{"/E1", "/E1X"})) << "the root set afterwards is the iterator's";
}

TEST_F(SelectEngines, AnExpressionAndExclusionsCompose) {
    struct Case {
        const char* what;
        // Null means that no expression is set, which is another case than one that refuses
        // everything.
        const std::vector<int32_t>* expression;
        std::vector<std::string> excluded;
        Names expected;
    };
    // The full list has 15 entries. Excluding /P1 takes away 10, as the branches and their
    // components lie below it, and leaves 5. Excluding /E1 takes 2 and /B1 takes 6, its tubes
    // included, which leaves the 7 of the last case.
    const std::vector<Case> cases{
        {"an expression that is false", &kFalse, {}, {}},
        {"an expression that is true", &kTrue, {}, everything_below_s1},
        {"an excluded element and all below it", nullptr, {"/P1"}, {"/S1", "/Z1", "/E1", "/E1X", "/E2"}},
        {"two exclusions and an expression", &kTrue, {"/E1", "/B1"},
         {"/S1", "/Z1", "/E2", "/P1", "/B2", "/B2C1", "/B2C2"}},
    };
    for (const Case& c : cases) {
        DB_IteratorCreator creator(element("/S1"));
        // The setters are called only where a case has something to set, so the other cases also
        // cover the creator's defaults.
        if (c.expression != nullptr) creator.setExpression(DB_Expression(*c.expression));
        std::vector<DB_Element> excluded;
        for (const std::string& name : c.excluded) excluded.push_back(element(name));
        if (!excluded.empty()) creator.setExclusions(excluded);
        DB_Iterator walk = creator.getIterator();
        EXPECT_EQ(walked(walk, true), c.expected) << c.what;
    }
}

TEST_F(SelectEngines, TheRawIteratorWithoutTypesKeepsToItsRoot) {
    // An empty type list means here that nothing below the root is entered, the opposite of a
    // creator with nothing set, which walks everything.
    DB_MrbIterator untyped(element("/Z1"), {});
    EXPECT_TRUE(untyped.isDone()) << "nothing is current before a first";
    EXPECT_EQ(walked(untyped, true), (Names{"/Z1"})) << "no type is ever entered";
    EXPECT_EQ(walked(untyped, false), Names{});
    // The expression is applied to the root as well: refused there, the walk is done at once.
    DB_MrbIterator refused(element("/Z1"), {}, DB_Expression(kFalse));
    EXPECT_EQ(walked(refused, true), Names{});

    // Equal while both stand on the same element of the same walk.
    DB_MrbIterator a(element("/Z1"), {});
    DB_MrbIterator b(element("/Z1"), {});
    a.firstIncludeRoot();
    // Same root and same types, but b has had no first yet and so has no current element.
    EXPECT_FALSE(a == b);
    b.firstIncludeRoot();
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == DB_MrbIterator(element("/Z1"), {}, DB_Expression(kTrue)));
    // A reset leaves the iterator without a current element, so it needs a first before it is read
    // again.
    a.reset(element("/E2"));
    EXPECT_TRUE(a.isDone());
    EXPECT_EQ(walked(a, true), Names{"/E2"}) << "the new root";
}

TEST_F(SelectEngines, ScansOfOverlappingScopesMergeEachElementOnce) {
    // Codes that name no element type are skipped: everything passing the
    // expression is selected.
    const std::array<int32_t, 2> types{12345, -7};
    // One flag for each type, and count covers both arrays. As both codes are skipped, no type
    // filter is left and only the expression decides.
    const std::array<int32_t, 2> flags{0, 1};
    const int32_t count = 2;
    const int32_t none = 0;
    const int32_t with_expression = 1;
    const int32_t no_pseudo_type = 0;
    // The two last arguments are the exclusion list's handle and its count. Zero for both means
    // that no exclusions are read.
    DB_select::evsetu(types, flags, count, kTrue, with_expression, none, none);
    DB_select::evscan(words("/S1"), no_pseudo_type);
    EXPECT_EQ(merged(), everything_below_s1);

    // The scans below run without another evsetu.
    DB_select::evclr();
    EXPECT_EQ(merged(), Names{}) << "evclr empties the collected elements";
    DB_select::evscan(words("/Z1"), no_pseudo_type);
    // /E1 lies inside /Z1, so /E1 and /E1X are collected by both scans. The merge gives each once,
    // in the place where the first scan met it.
    DB_select::evscan(words("/E1"), no_pseudo_type);
    const Names z1_subtree(everything_below_s1.begin() + 1, everything_below_s1.end());
    EXPECT_EQ(merged(), z1_subtree) << "overlapping scopes";

    // Into a list that holds /E1X already: the others are appended.
    std::vector<DB_Element> held{element("/E1X")};
    // No scan comes between the last merge and this one: merging leaves the collected elements in
    // place.
    int32_t handle = 0;
    DB_Utils::vectorToKestro(held, handle, false);
    // The count goes in as the 1 element already held and comes back as the new total, 14: /E1X
    // and the 13 others of the subtree. /E1X keeps its first place and is not added again.
    int32_t held_count = 1;
    DB_select::evmerg(handle, held_count);
    EXPECT_EQ(held_count, static_cast<int32_t>(z1_subtree.size()));
    Names expected{"/E1X"};
    for (const std::string& name : z1_subtree) {
        if (name != "/E1X") expected.push_back(name);
    }
    EXPECT_EQ(listed(handle, held_count), expected);
    HDLTEL(handle);
}

TEST_F(SelectEngines, EngineOneReadsItsExclusionsFromTheList) {
    std::vector<DB_Element> excluded{element("/P1"), element("/E1")};
    int32_t exclusions = 0;
    DB_Utils::vectorToKestro(excluded, exclusions, false);
    const int32_t count = 0;
    // The list holds /P1 and /E1 but only 1 is to be read, so /P1 is excluded and /E1 must still
    // be found.
    const int32_t only_the_first = 1;
    const int32_t no_expression = 0;
    // The expression passed is the false one, with its switch at 0. Were it applied, nothing would
    // be selected.
    DB_select::evsetu({}, {}, count, kFalse, no_expression, exclusions, only_the_first);
    // The list goes before the scan, so evsetu must have read the exclusions by the time it
    // returns.
    HDLTEL(exclusions);
    const int32_t no_pseudo_type = 0;
    DB_select::evscan(words("/S1"), no_pseudo_type);
    EXPECT_EQ(merged(), (Names{"/S1", "/Z1", "/E1", "/E1X", "/E2"})) << "the count says how many are read";
}

TEST_F(SelectEngines, EngineTwoWithoutTypesReturnsOnlyItsRoot) {
    const std::array<int32_t, 1> unknown{12345};
    const int32_t count = 1;
    const int32_t with_expression = 1;
    // Engine two takes the unknown code differently from engine one: with no type left it enters
    // nothing below its root, and each scan adds at most the root it was given.
    DB_select::evset2(unknown, count, kTrue, with_expression);
    DB_select::evscn2(words("/S1"));
    DB_select::evscn2(words("/E1"));
    EXPECT_EQ(merged(), (Names{"/S1", "/E1"}));
    DB_select::evclr();
    DB_select::evset2(unknown, count, kFalse, with_expression);
    DB_select::evscn2(words("/S1"));
    EXPECT_EQ(merged(), Names{});
    // An element that is not there collects nothing.
    DB_select::evset2(unknown, count, kTrue, 0);
    // The first word is that of a real element and the second is not. The expression is switched
    // off, so the empty result is due to the element alone, and the check below shows that no
    // error is left behind.
    DB_select::evscn2(ElementWords{words("/E1")[0], 99999});
    EXPECT_EQ(merged(), Names{});
    EXPECT_EQ(db_last_error(), 0);
}

}  // namespace
}  // namespace krv::testing
