// Logical navigation on the design database: the stored tree, the implied
// tubes of /B1, counted steps and steps to an element passing a predicate.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/dictionary/element_types.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/db_predicate_logic.h"
#include "database/objects/db_predicate_types.h"
#include "database/objects/design_fixture.h"
#include "runtime/messages/mr_message.h"

namespace krv::testing {
namespace {

// Calls the navigation methods on elements of the design database and checks three things: the
// element reached, the error recorded and whether the kernel's current element stayed where it
// was. Simple steps run from a table of StepCase rows, while counted steps, predicate searches,
// creation and unreachable elements have tests of their own. Results are mostly compared through
// named, so a failure prints a name and not a reference. The error record is static and outlives a
// call, so tests clear it before a step whose error they read.
class Navigation : public DesignDatabase {
protected:
    DB_Element tube_of(std::string_view name) const {
        // A tube is not stored. Its reference borrows the two words of the element it belongs to
        // and adds NOUN_TUBI: for a branch that is the head tube, for a component the tube after
        // it.
        const ElementWords& w = words(name);
        return DB_Element(DB_Ref(w[0], w[1], NOUN_TUBI));
    }
    // The name of the element (or "tube of <name>", "null") for messages.
    std::string named(const DB_Element& e) const {
        if (e.isNull()) return "null";
        // The element is compared before its tube, since both share the same name here. An element
        // outside this list, such as a newly created one, falls through to its printed reference.
        for (const char* name : {"world", "/S1", "/Z1", "/E1", "/E1X", "/E2", "/P1", "/B1", "/B1C1", "/B1C2", "/B1C3",
                                 "/B2", "/B2C1", "/B2C2"}) {
            if (e == element(name)) return name;
            if (e == tube_of(name)) return std::string("tube of ") + name;
        }
        return e->ref().asPrintString();
    }
    // Zero for module and number stands for no error, which is what the tests compare with after a
    // step that should succeed.
    static void clear_error() { DB_ElementActual::returnError().Reset(0, 0); }
    static int error_number() { return DB_ElementActual::returnError().MessageNumber(); }
};

using Step = std::function<DB_Element(const DB_Element&)>;

// One step and its expected result. Each end is a fixture name plus a flag: /B1 with the flag set
// means the head tube of /B1, without it the branch itself.
struct StepCase {
    const char* what;
    const char* from;
    bool from_tube;
    Step step;
    const char* to;  // "null" for the null element
    // Has no effect when the target is "null".
    bool to_tube;
};

TEST_F(Navigation, StepsThroughTheLogicalTreeWithoutRecordingAnError) {
    // The steps also accept a count or a predicate; the lambdas fix the form without arguments and
    // give all five the same signature.
    const Step next = [](const DB_Element& e) { return e->next(); };
    const Step prev = [](const DB_Element& e) { return e->prev(); };
    const Step first = [](const DB_Element& e) { return e->firstMember(); };
    const Step last = [](const DB_Element& e) { return e->lastMember(); };
    const Step owner = [](const DB_Element& e) { return e->owner(); };
    const std::vector<StepCase> cases{
        {"next in a list", "/E1", false, next, "/E2", false},
        {"next of the last member", "/P1", false, next, "null", false},
        {"prev of the first member", "/E1", false, prev, "null", false},
        {"prev in a list", "/P1", false, prev, "/E2", false},
        {"first member", "/Z1", false, first, "/E1", false},
        {"last member", "/Z1", false, last, "/P1", false},
        {"first member of an element without members", "/E2", false, first, "null", false},
        {"owner", "/E1X", false, owner, "/E1", false},
        {"owner of the top-level element", "/S1", false, owner, "world", false},
        {"owner of the world", "world", false, owner, "null", false},
        // /B1 and /B1C1 carry TEXIST: a tube at the head of /B1 and one after /B1C1.
        {"a branch with a head tube starts with it", "/B1", false, first, "/B1", true},
        {"the head tube is followed by the first component", "/B1", true, next, "/B1C1", false},
        {"a component with a tube steps to it", "/B1C1", false, next, "/B1C1", true},
        {"the tube steps to the following component", "/B1C1", true, next, "/B1C2", false},
        {"a component without tube steps to the next", "/B1C2", false, next, "/B1C3", false},
        {"prev of the first component is the head tube", "/B1C1", false, prev, "/B1", true},
        {"prev of the head tube is null", "/B1", true, prev, "null", false},
        {"prev of a component after a tube is the tube", "/B1C2", false, prev, "/B1C1", true},
        {"prev of a tube is its component", "/B1C1", true, prev, "/B1C1", false},
        {"the head tube's owner is the branch", "/B1", true, owner, "/B1", false},
        {"a component's tube belongs to the branch", "/B1C1", true, owner, "/B1", false},
        {"a tube has no members", "/B1C1", true, first, "null", false},
        {"last member of a branch without tubes", "/B2", false, last, "/B2C2", false},
        {"a branch without head tube starts with its component", "/B2", false, first, "/B2C1", false},
        {"prev of a first component without head tube", "/B2C1", false, prev, "null", false},
        {"the branch is the owner of its component", "/B1C3", false, owner, "/B1", false},
    };
    for (const StepCase& c : cases) {
        // Without this an error left by an earlier row would be blamed on the current one.
        clear_error();
        const ElementWords before = kernel_current();
        const DB_Element from = c.from_tube ? tube_of(c.from) : element(c.from);
        const DB_Element result = c.step(from);
        // "null" is sorted out first because it is not the name of a fixture element and cannot be
        // looked up.
        const DB_Element expected =
            std::string_view(c.to) == "null" ? DB_Element() : (c.to_tube ? tube_of(c.to) : element(c.to));
        EXPECT_EQ(named(result), named(expected)) << c.what;
        // This holds for the rows that end in null too: running out of members or owners is an
        // ordinary answer, not an error.
        EXPECT_EQ(error_number(), 0) << c.what;
        EXPECT_EQ(kernel_current(), before) << c.what;
    }
}

TEST_F(Navigation, TheLastMemberOfABranchIsTheTubeAfterItsLastComponent) {
    // With the flag on /B1C3 the logical list of /B1 ends with /B1C3 and then its tube. lastMember
    // gives the tube, and lastMember(2), counting from the end, gives the component before it.
    give_tube_flag("/B1C3");
    EXPECT_EQ(named(element("/B1")->lastMember()), "tube of /B1C3");
    EXPECT_EQ(named(tube_of("/B1C3")->next()), "null");
    EXPECT_EQ(named(element("/B1")->lastMember(2)), "/B1C3");
}

TEST_F(Navigation, TheTubePrintsAsTheTubeOfItsElement) {
    const DB_Element tube = element("/B1")->firstMember();
    EXPECT_EQ(tube->ref().asPrintString(), "ileave Tube of " + element("/B1")->ref().asPrintString());
    EXPECT_EQ(tube->type(), NOUN_TUBI);
    EXPECT_TRUE(tube->ref().isPseudo());
    DB_Element deletable = tube;
    // A tube cannot be deleted; the call is refused with error 379 of module 41. Because the
    // tube's reference contains the words of /B1, the last check makes sure that the branch itself
    // was not deleted in its place.
    EXPECT_FALSE(deletable->elDelete());
    EXPECT_EQ(DB_ElementActual::returnError().ModuleNumber(), 41);
    EXPECT_EQ(error_number(), 379);
    EXPECT_TRUE(element("/B1")->isValid());
}

TEST_F(Navigation, CountedStepsTakeAtLeastOneStepAndStopAtTheEnd) {
    const DB_Element e1 = element("/E1");
    // Counts below one are treated as one, so all three reach the direct neighbour.
    for (int n : {-5, 0, 1}) EXPECT_EQ(named(e1->next(n)), "/E2") << n;
    EXPECT_EQ(named(e1->next(2)), "/P1");
    clear_error();
    // Only /P1 follows /E2, so the second step already runs off the list. The result is null with
    // no error, the same as for a single step past the end.
    EXPECT_EQ(named(element("/E2")->next(3)), "null");
    EXPECT_EQ(error_number(), 0);
    EXPECT_EQ(named(element("/P1")->prev(2)), "/E1");
    // The count for members starts at one: 1 is /E1, 2 is /E2, 3 is /P1, and 4 is past the end.
    EXPECT_EQ(named(element("/Z1")->firstMember(3)), "/P1");
    EXPECT_EQ(named(element("/Z1")->firstMember(4)), "null");
    EXPECT_EQ(named(element("/Z1")->lastMember(2)), "/E2");
    // Counted through the tubes of /B1.
    EXPECT_EQ(named(element("/B1")->firstMember(4)), "/B1C2");
    // The logical list has five entries: tube of /B1, /B1C1, tube of /B1C1, /B1C2 and /B1C3.
    // Position 4 is therefore /B1C2, and 1000 runs past the end.
    EXPECT_EQ(named(element("/B1")->firstMember(1000)), "null");
}

TEST_F(Navigation, StepsToAnElementPassingAPredicate) {
    const DB_PredicateType pipes(NOUN_PIPE);
    const DB_PredicateType sites(NOUN_SITE);
    const DB_PredicateType valves(NOUN_VALV);
    EXPECT_EQ(named(element("/E1")->next(pipes)), "/P1");
    // The search begins after the starting element, which is not tested itself: /P1 is a pipe, but
    // no pipe follows it.
    EXPECT_EQ(named(element("/P1")->next(pipes)), "null");
    EXPECT_EQ(named(element("/P1")->prev(DB_PredicateType(NOUN_EQUI))), "/E2");
    EXPECT_EQ(named(element("/B1")->firstMember(valves)), "/B1C2");
    // Searches from the end of the list backwards, past /B1C3 and /B1C2, until an elbow is found.
    EXPECT_EQ(named(element("/B1")->lastMember(DB_PredicateType(NOUN_ELBO))), "/B1C1");
    // Climbs from owner to owner, /B1, /P1, /Z1 and then /S1, until the predicate passes. When no
    // owner passes, as with NOUN_BOX below, the climb ends in null.
    EXPECT_EQ(named(element("/B1C2")->owner(sites)), "/S1");
    EXPECT_EQ(named(element("/B1C2")->owner(DB_PredicateType(NOUN_BRAN))), "/B1");
    EXPECT_EQ(named(element("/B1C2")->owner(DB_PredicateType(NOUN_BOX))), "null");
    // The owner of a tube starts at the stored owner of its element.
    EXPECT_EQ(named(tube_of("/B1")->owner(DB_PredicateType(NOUN_PIPE))), "/P1");
}

TEST_F(Navigation, CreatesNextToAnElementInItsLogicalOwnersList) {
    // The three creations cover the end of the list, its beginning and a place in the middle, so
    // each can go wrong on its own.
    const DB_Element after_last = element("/P1")->createAfter(NOUN_EQUI);
    ASSERT_TRUE(after_last.isOK()) << DB_ElementActual::returnError().MessageNumber();
    const DB_Element before_first = element("/E1")->createBefore(NOUN_EQUI);
    ASSERT_TRUE(before_first.isOK());
    const DB_Element after_first = element("/E1")->createAfter(NOUN_PIPE);
    ASSERT_TRUE(after_first.isOK());
    std::vector<DB_Element> members;
    // Reads the list back with the same logical steps, ending at the null element that next gives
    // after the last member.
    for (DB_Element m = element("/Z1")->firstMember(); !m.isNull(); m = m->next()) members.push_back(m);
    const std::vector<DB_Element> expected{before_first, element("/E1"), after_first, element("/E2"),
                                           element("/P1"), after_last};
    EXPECT_EQ(members, expected);
    EXPECT_EQ(after_first->type(), NOUN_PIPE);
    // Creating elements below /Z1 left the kernel's current element at the world.
    EXPECT_EQ(kernel_current(), words("world"));

    // Before the first component of a branch: first in the branch's own list.
    const DB_Element component = element("/B1C1")->createBefore(NOUN_VALV);
    ASSERT_TRUE(component.isOK());
    // The logical first member of /B1 is its head tube, which has no place in the stored list. The
    // mrb calls read the stored tree, where the new valve now comes first.
    EXPECT_EQ(component->mrbOwner(), element("/B1"));
    EXPECT_EQ(element("/B1")->mrbFirstMember(), component);

    clear_error();
    // A null element has no list to create in: the result is null, with error 202 recorded.
    EXPECT_TRUE(DB_Element()->createAfter(NOUN_EQUI).isNull());
    EXPECT_EQ(error_number(), 202);
}

TEST_F(Navigation, ElementsThatCannotBeReachedGiveTheNullElementWithError202) {
    // The handle is taken before the deletion and afterwards refers to an element that no longer
    // exists.
    const DB_Element deleted = element("/E2");
    ASSERT_TRUE(db_go_to_element(words("/E2")));
    ASSERT_TRUE(db_delete_element());
    ASSERT_TRUE(db_go_to_element(words("/Z1")));
    // Going down to the second member and back leaves the kernel at /Z1 with a list position to
    // lose, so that a failing step which disturbed it would show.
    ASSERT_TRUE(db_move_down(kDbDirectionFromStart, 2));
    ASSERT_TRUE(db_return());
    const ElementWords before = kernel_current();
    const auto position = kernel_position();
    const std::vector<std::pair<const char*, Step>> steps{
        {"next", [](const DB_Element& e) { return e->next(); }},
        {"prev", [](const DB_Element& e) { return e->prev(); }},
        {"firstMember", [](const DB_Element& e) { return e->firstMember(); }},
        {"lastMember", [](const DB_Element& e) { return e->lastMember(); }},
        {"owner", [](const DB_Element& e) { return e->owner(); }},
        {"next(3)", [](const DB_Element& e) { return e->next(3); }},
    };
    // The null element and the deleted one have to fail alike. Unlike running off the end of a
    // list, which records nothing, this records error 202 of module 2.
    for (const DB_Element& bad : {DB_Element(), deleted}) {
        for (const auto& [what, step] : steps) {
            clear_error();
            EXPECT_TRUE(step(bad).isNull()) << what;
            EXPECT_EQ(DB_ElementActual::returnError().ModuleNumber(), 2) << what;
            EXPECT_EQ(error_number(), 202) << what;
            EXPECT_EQ(kernel_current(), before) << what;
            EXPECT_EQ(kernel_position(), position) << what;
        }
    }
}

TEST_F(Navigation, NavigationLeavesTheKernelsListPositionAlone) {
    ASSERT_TRUE(db_go_to_element(words("/Z1")));
    ASSERT_TRUE(db_move_down(kDbDirectionFromStart, 2));
    ASSERT_TRUE(db_return());
    const auto position = kernel_position();
    // The second number is the member visited by the move down. It is asserted before the steps so
    // that the later comparison is made against a known position.
    ASSERT_EQ(position, (std::array<int32_t, 2>{0, 2}));
    // The results are dropped on purpose, as only the effect on the kernel matters. The calls
    // cover a step back, a counted step, a step down and a step up from a tube.
    element("/P1")->prev();
    element("/E1")->next(2);
    element("/Z1")->lastMember();
    tube_of("/B1C1")->owner();
    EXPECT_EQ(kernel_current(), words("/Z1"));
    EXPECT_EQ(kernel_position(), position);
}

}  // namespace
}  // namespace krv::testing
