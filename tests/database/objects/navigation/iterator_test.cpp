// Iterators over the design database: select and descend predicates, the
// three ways to start, skipping, the tree definitions and equality.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/db_iterator.h"
#include "database/objects/db_predicate_constants.h"
#include "database/objects/db_predicate_elements.h"
#include "database/objects/db_predicate_logic.h"
#include "database/objects/db_predicate_types.h"
#include "database/objects/db_predicate_values.h"
#include "database/objects/design_fixture.h"

namespace krv::testing {
namespace {

// Walks one small design tree, mostly from /S1 or /Z1, and compares the elements given, in order,
// with lists of names written out by hand. The walk helper runs a start method and then isDone,
// dereference and next; names turns the result into text for the comparison. An iterator can be
// walked more than once, because the start method puts it back at the beginning. What it gives
// depends on a select predicate, a descend predicate and a tree definition, which the constructors
// and the reset methods set. The last two tests call predicates directly on elements, without an
// iterator in most checks.
class Iterators : public DesignDatabase {
protected:
    // Names are compared instead of elements so that a failure is readable. A tube has no name of
    // its own and shows up as the tube of the element it belongs to.
    std::vector<std::string> names(const std::vector<DB_Element>& elements) const {
        std::vector<std::string> out;
        for (const DB_Element& e : elements) out.push_back(named(e));
        return out;
    }
    // Every element the walk gives from first to done.
    static std::vector<DB_Element> walk(DB_Iterator& it, void (DB_Iterator::*start)() = &DB_Iterator::first) {
        std::vector<DB_Element> seen;
        // The start is a member pointer, so one loop serves all three start methods. isDone is
        // asked before the iterator is dereferenced, which is why a walk that finds nothing gives
        // an empty list.
        for ((it.*start)(); !it.isDone(); it.next()) seen.push_back(*it);
        return seen;
    }
    using Names = std::vector<std::string>;
    // The full logical walk below /S1: an owner comes before its members, and the root itself is
    // left out. There are 12 stored elements and 2 tubes. The head tube of /B1 comes directly
    // after /B1, and the tube of /B1C1 lies between /B1C1 and /B1C2.
    const Names everything{"/Z1",  "/E1",       "/E1X",  "/E2",   "/P1",  "/B1",   "tube of /B1",
                           "/B1C1", "tube of /B1C1", "/B1C2", "/B1C3", "/B2", "/B2C1", "/B2C2"};
};

TEST_F(Iterators, SelectAndDescendPredicatesChooseTheElements) {
    const DB_Element s1 = element("/S1");
    // As a select predicate this filters what is given, not where the walk goes: /Z1 and /P1 fail
    // it, yet /E1 and /B1 below them are still reached.
    const DB_PredicateType equipment_and_branches(std::vector<const DB_Noun*>{NOUN_EQUI, NOUN_BRAN});
    DB_Iterator selected(s1, equipment_and_branches, db_logicalTreeDefinition);
    EXPECT_EQ(names(walk(selected)), (Names{"/E1", "/E2", "/B1", "/B2"}));

    // The descend predicate fails for /P1 only, so the walk does not enter it. /B1 and /B2 are
    // lost with it, although they would pass the select predicate.
    DB_Iterator pruned(s1, equipment_and_branches, DB_PredicateNot(DB_PredicateList(std::vector{element("/P1")})),
                       db_logicalTreeDefinition);
    EXPECT_EQ(names(walk(pruned)), (Names{"/E1", "/E2"}));

    DB_Iterator all(s1, db_logicalTreeDefinition);
    EXPECT_EQ(names(walk(all)), everything);

    // An Or without members is false and an And without members is true, so as select predicates
    // they give nothing and everything.
    DB_Iterator none(s1, DB_PredicateOr(), db_logicalTreeDefinition);
    EXPECT_TRUE(walk(none).empty());
    DB_Iterator every(s1, DB_PredicateAnd(), db_logicalTreeDefinition);
    EXPECT_EQ(names(walk(every)), everything);

    // This form takes predicates made with new, by pointer, and the test does not delete them.
    // Branches are given but not entered, which loses no result here because no branch lies below
    // another.
    DB_Iterator taken(s1, new DB_PredicateType(NOUN_BRAN), new DB_PredicateNot(new DB_PredicateType(NOUN_BRAN)),
                      db_logicalTreeDefinition);
    EXPECT_EQ(names(walk(taken)), (Names{"/B1", "/B2"}));
}

TEST_F(Iterators, TheThreeStartsTreatTheRootDifferently) {
    const DB_Element s1 = element("/S1");
    // No site lies below /S1, so the result shows whether the root was put to the select
    // predicate: firstIncludeRoot gives /S1 and first gives nothing.
    DB_Iterator sites(s1, DB_PredicateType(NOUN_SITE), db_logicalTreeDefinition);
    EXPECT_EQ(names(walk(sites, &DB_Iterator::firstIncludeRoot)), (Names{"/S1"}));
    EXPECT_TRUE(walk(sites).empty());

    // A descend predicate failing for the root stops first but not
    // firstAlwaysScanBelow, which still applies it below the root.
    const DB_PredicateNot not_site{DB_PredicateType(NOUN_SITE)};
    // DB_PredicateDum lets every element through as select predicate, so the descend predicate
    // alone decides what these walks give.
    DB_Iterator below(s1, DB_PredicateDum(), not_site, db_logicalTreeDefinition);
    EXPECT_TRUE(walk(below).empty());
    EXPECT_EQ(names(walk(below, &DB_Iterator::firstAlwaysScanBelow)), everything);
    // /S1 fails the descend predicate, but this start scans below the root regardless. /Z1 is then
    // given, since select passes it, but not entered, since it is a zone; the walk ends after one
    // element.
    DB_Iterator zone_stops(s1, DB_PredicateDum(), DB_PredicateNot(DB_PredicateType(std::vector<const DB_Noun*>{
                                                       NOUN_SITE, NOUN_ZONE})),
                           db_logicalTreeDefinition);
    EXPECT_EQ(names(walk(zone_stops, &DB_Iterator::firstAlwaysScanBelow)), (Names{"/Z1"}));

    const DB_Element leaf = element("/E2");
    // /E2 has no members, so the two starts that begin below the root find nothing, and only the
    // one that includes the root gives an element.
    DB_Iterator from_leaf(leaf, db_logicalTreeDefinition);
    EXPECT_TRUE(walk(from_leaf).empty());
    EXPECT_TRUE(walk(from_leaf, &DB_Iterator::firstAlwaysScanBelow).empty());
    EXPECT_EQ(names(walk(from_leaf, &DB_Iterator::firstIncludeRoot)), (Names{"/E2"}));

    // An iterator built without a root has to be done straight after any start; otherwise walk
    // would dereference it.
    DB_Iterator nothing;
    for (auto start : {&DB_Iterator::first, &DB_Iterator::firstIncludeRoot, &DB_Iterator::firstAlwaysScanBelow}) {
        EXPECT_TRUE(walk(nothing, start).empty());
    }
}

TEST_F(Iterators, SkipPassesTheMembersOfTheCurrentElement) {
    DB_Iterator it(element("/Z1"), db_logicalTreeDefinition);
    it.first();
    ASSERT_EQ(named(*it), "/E1");
    // A plain next would go to /E1X, the member of /E1. Skip passes it and lands on /E2.
    it.skip();
    EXPECT_EQ(named(*it), "/E2");
    it.next();
    ASSERT_EQ(named(*it), "/P1");
    // /P1 is the last member of the root /Z1, so once its branches are passed nothing is left
    // below the root and the walk is done.
    it.skip();
    EXPECT_TRUE(it.isDone());

    // Skip on the last member of the root's last branch ends the walk.
    DB_Iterator in_branch(element("/P1"), db_logicalTreeDefinition);
    // isDone is tested before the name is read, so the loop also ends if /B2C2 is not met. The
    // assertion after it tells the two endings apart.
    for (in_branch.first(); !in_branch.isDone() && named(*in_branch) != "/B2C2";) in_branch.next();
    ASSERT_FALSE(in_branch.isDone());
    in_branch.skip();
    EXPECT_TRUE(in_branch.isDone());
}

TEST_F(Iterators, TreeDefinitionsDecideTheSteps) {
    const DB_Element b1 = element("/B1");
    DB_Iterator logical(b1, db_logicalTreeDefinition);
    EXPECT_EQ(names(walk(logical)), (Names{"tube of /B1", "/B1C1", "tube of /B1C1", "/B1C2", "/B1C3"}));
    // The stored tree holds no tubes, so the five elements of the logical walk shrink to the three
    // components.
    DB_Iterator stored(b1, db_mrbTreeDefinition);
    EXPECT_EQ(names(walk(stored)), (Names{"/B1C1", "/B1C2", "/B1C3"}));
    // On this branch the secondary definition gives the same walk as the logical one, yet the two
    // compare as different below: equal results do not make equal definitions.
    DB_Iterator secondary(b1, DB_SecondaryTreeDefinition());
    EXPECT_EQ(names(walk(secondary)), names(walk(logical)));
    // Compared with the logical walk from /Z1, one element is left out: the head tube of /B1.
    // Entering /B1 takes the first stored member, /B1C1, while the step onward from /B1C1 is
    // logical and meets its tube.
    DB_Iterator tellan(element("/Z1"), db_tellanTreeDefinition);
    // Without an SPSF detour the Tellan walk enters raw member lists but
    // steps logically from elements with a navigation code.
    EXPECT_EQ(names(walk(tellan)), (Names{"/E1", "/E1X", "/E2", "/P1", "/B1", "/B1C1", "tube of /B1C1", "/B1C2",
                                          "/B1C3", "/B2", "/B2C1", "/B2C2"}));

    // A freshly made definition equals the shared one, so equality does not depend on being the
    // same object.
    EXPECT_TRUE(db_mrbTreeDefinition == DB_MrbTreeDefinition());
    EXPECT_TRUE(db_logicalTreeDefinition != DB_SecondaryTreeDefinition());
}

TEST_F(Iterators, AStoredWalkAfterADeletionPassesTheFollowingMember) {
    // Equipment and pipes are selected, so the walk would normally give /E1, /E2 and /P1, passing
    // over /E1X.
    DB_Iterator it(element("/Z1"), DB_PredicateType(std::vector<const DB_Noun*>{NOUN_EQUI, NOUN_PIPE}),
                   db_mrbTreeDefinition);
    it.first();
    it.next();
    ASSERT_EQ(named(*it), "/E2");
    // The element is deleted through the kernel while the iterator stands on it, so the iterator
    // is not told.
    ASSERT_TRUE(db_go_to_element(words("/E2")));
    ASSERT_TRUE(db_delete_element());
    // Puts the kernel at the world, away from the deleted element, before the iterator has to step
    // on from it.
    ASSERT_TRUE(db_go_to_element(words("world")));
    // /P1 follows /E2 and would pass the select predicate, but the walk is done instead of giving
    // it. Code that deletes the current element cannot count on next to reach the following one.
    it.next();
    EXPECT_TRUE(it.isDone());
}

TEST_F(Iterators, ALongMembersListIsWalkedWithTheKernelsStacksGivenBack) {
    constexpr int kAdded = 250;
    for (int i = 0; i < kAdded; ++i) {
        // Goes back to /Z1 in every round, so that each new element is made in that list whatever
        // the previous creation left as the current element.
        ASSERT_TRUE(db_go_to_element(words("/Z1")) && db_create_element(kDbDirectionFromEnd, name_code("EQUI")));
    }
    ASSERT_TRUE(db_go_to_element(words("/E1")));
    int32_t stacks_before = 0;
    // The stack count is read here, before the iterators exist, and again after the block that
    // destroys them. Equal counts mean that neither of them kept a kernel stack.
    DQNSTK(stacks_before);
    int count = 0;
    {
        DB_Iterator it(element("/S1"), DB_PredicateType(NOUN_EQUI), db_logicalTreeDefinition);
        // The copy is started as well but left unfinished, so the stack count after the block
        // covers a completed walk and an abandoned one.
        DB_Iterator copy = it;
        for (it.first(); !it.isDone(); it.next()) ++count;
        for (copy.first(); !copy.isDone() && count < 10; copy.next()) {
        }
        // Checked while both iterators still exist: walking does not move the kernel's current
        // element away from /E1.
        EXPECT_EQ(kernel_current(), words("/E1"));
    }
    // /E1 and /E2 plus the 250 added make 252.
    EXPECT_EQ(count, 2 + kAdded);
    int32_t stacks_after = 0;
    DQNSTK(stacks_after);
    EXPECT_EQ(stacks_after, stacks_before);
    EXPECT_EQ(kernel_current(), words("/E1"));
}

TEST_F(Iterators, EqualWhenAtTheSameElementsWithEqualPredicatesAndTrees) {
    const DB_Element z1 = element("/Z1");
    // The two iterators hold separately built predicates, so equality has to compare the
    // predicates and not their addresses.
    DB_Iterator a(z1, DB_PredicateType(NOUN_EQUI), db_logicalTreeDefinition);
    DB_Iterator b(z1, DB_PredicateType(NOUN_EQUI), db_logicalTreeDefinition);
    EXPECT_TRUE(a == b);
    a.first();
    b.first();
    // Both now stand on /E2, the second and last equipment below /Z1.
    a.next();
    b.next();
    EXPECT_TRUE(a == b);
    DB_Iterator copy = a;
    EXPECT_TRUE(copy == a);
    // A copy has its own position. This step takes it past the last equipment, while the original
    // stays on /E2.
    copy.next();
    EXPECT_TRUE(copy != a);
    EXPECT_EQ(named(*a), "/E2");
    EXPECT_TRUE(copy.isDone());

    DB_Iterator other_tree(z1, DB_PredicateType(NOUN_EQUI), db_mrbTreeDefinition);
    EXPECT_TRUE(other_tree != DB_Iterator(z1, DB_PredicateType(NOUN_EQUI), db_logicalTreeDefinition));
    // Replacing the tree alone makes the iterators equal, so the root and the select predicate
    // were kept.
    other_tree.resetTree(db_logicalTreeDefinition);
    EXPECT_TRUE(other_tree == DB_Iterator(z1, DB_PredicateType(NOUN_EQUI), db_logicalTreeDefinition));
    other_tree.resetPred1(DB_PredicateType(NOUN_PIPE));
    EXPECT_EQ(names(walk(other_tree)), (Names{"/P1"}));
    // The walk above has run to its end. With a new root the iterator is done until a start method
    // is called.
    other_tree.reset(element("/P1"));
    EXPECT_TRUE(other_tree.isDone());
    other_tree.resetPred1(DB_PredicateDum());
    // resetPred1 replaces the select predicate and resetPred2 the descend predicate. With descend
    // false, first stops at the root, while firstAlwaysScanBelow gives the direct members /B1 and
    // /B2 and enters neither.
    other_tree.resetPred2(DB_PredicateFalse());
    EXPECT_TRUE(walk(other_tree).empty());
    EXPECT_EQ(names(walk(other_tree, &DB_Iterator::firstAlwaysScanBelow)), (Names{"/B1", "/B2"}));
}

TEST_F(Iterators, BelowAndAncestorPredicatesFollowTheLogicalOwners) {
    const DB_PredicateBelow below_p1(std::set<DB_Element>{element("/P1")});
    EXPECT_TRUE(below_p1(element("/B1C2")));
    // The two words of /B1 together with NOUN_TUBI form the reference of its head tube, which lies
    // below /P1 by way of its owner /B1.
    EXPECT_TRUE(below_p1(DB_Element(DB_Ref(words("/B1")[0], words("/B1")[1], NOUN_TUBI))));
    // Below is strict: an element is not below itself. The same holds for the world further down.
    EXPECT_FALSE(below_p1(element("/P1")));
    EXPECT_FALSE(below_p1(element("/E1")));
    const DB_PredicateBelow below_world(std::set<DB_Element>{element("world")});
    EXPECT_FALSE(below_world(element("world")));
    EXPECT_TRUE(below_world(element("/S1")));

    const DB_PredicateAnyAncestor in_pipe{DB_PredicateType(NOUN_PIPE)};
    // In contrast to DB_PredicateBelow, the ancestor test counts the element itself, so the pipe
    // /P1 is in a pipe.
    EXPECT_TRUE(in_pipe(element("/P1")));
    EXPECT_TRUE(in_pipe(element("/B2C1")));
    EXPECT_FALSE(in_pipe(element("/E1X")));
    const DB_PredicateOnOwner on_branch{DB_PredicateType(NOUN_BRAN)};
    const ElementWords& b1 = words("/B1");
    // DB_PredicateOnOwner asks the direct owner only. The head tube's owner is the branch, whereas
    // /B1 is owned by a pipe and fails.
    EXPECT_TRUE(on_branch(DB_Element(DB_Ref(b1[0], b1[1], NOUN_TUBI))));
    EXPECT_FALSE(on_branch(element("/B1")));

    const DB_PredicateHardType hard(NOUN_EQUI);
    EXPECT_TRUE(hard(element("/E1")));
    EXPECT_FALSE(hard(element("/P1")));
    EXPECT_TRUE(DB_PredicateNotValid()(DB_Element()));
    EXPECT_FALSE(DB_PredicateNotValid()(element("/E1")));
}

TEST_F(Iterators, ValuePredicatesReadTheElementOrItsType) {
    const DB_PredicateAttEqual<std::string> named_e2(ATT_FLNM, "/E2");
    EXPECT_TRUE(named_e2(element("/E2")));
    EXPECT_FALSE(named_e2(element("/E1")));
    const DB_PredicateAttEqual<bool> with_tube(ATT_TEXIST, true);
    EXPECT_TRUE(with_tube(element("/B1")));
    EXPECT_FALSE(with_tube(element("/B2")));
    EXPECT_FALSE(with_tube(element("/E1"))) << "an attribute the type lacks fails the test";
    // A null element fails the test too, so false can mean another value, no such attribute or no
    // element.
    EXPECT_FALSE(with_tube(DB_Element()));
    // The attribute's value is the left operand of the comparison: /E1 gives 1 > 1, which is
    // false, and /E2 has a greater value and passes.
    const DB_PredicateAtt<int, std::greater<int>> after_first(ATT_SEQU, 1, std::greater<int>());
    EXPECT_TRUE(after_first(element("/E2")));
    EXPECT_FALSE(after_first(element("/E1")));
    // This value belongs to the element's type and not to the element, so elements of one type get
    // the same answer.
    const DB_PredicateElementTypeFieldEqual<int> component(name_code("PSNEXT"), 2);
    EXPECT_TRUE(component(element("/B1C2")));
    EXPECT_FALSE(component(element("/B1")));
    const DB_PredicateElementTypeFieldTrue top_level(name_code("TOPF"));
    EXPECT_TRUE(top_level(element("/E1")));
    EXPECT_FALSE(top_level(element("/Z1")));
    // The same predicate used for selection gives the five components. The walk meets the two
    // tubes as well, but their type does not pass.
    DB_Iterator valves(element("/S1"), DB_PredicateElementTypeFieldEqual<int>(name_code("PSNEXT"), 2),
                       db_logicalTreeDefinition);
    EXPECT_EQ(names(walk(valves)), (Names{"/B1C1", "/B1C2", "/B1C3", "/B2C1", "/B2C2"}));
}

}  // namespace
}  // namespace krv::testing
