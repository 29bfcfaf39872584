// The automatic factory on the design fixture: what a pick means by the signs
// of its words, the significant element below the world or a top element,
// the significant members, the branch-end choice, copies and the mode table.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/error_state.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "wrapper_fixture.h"

namespace krv::testing {
namespace {

using ElementFactory = WrapperDatabase;

// The reference words of a real element are positive here, which leaves their signs free to carry
// what was picked. A negative first word means the tube, a negative second word the insulation,
// and with both negative the insulated tube is meant, so the tube is returned.
TEST_F(ElementFactory, ThePickedWordsSignsSayWhatWasPicked) {
    const ElementWords component = words("/B1C1");
    const ElementWords branch = words("/B1");
    // Tubes are expected as the carrier's words with the type TUBI, for a component and for a
    // branch alike.
    const DB_Element tube(DB_Ref(component[0], component[1], NOUN_TUBI));
    const DB_Element branch_tube(DB_Ref(branch[0], branch[1], NOUN_TUBI));
    struct Case {
        const char* what;
        std::array<int32_t, 2> picked;
        DB_Element expected;  // the null element: no wrapper
    };
    // The last two rows cover words that name nothing. INT_MIN needs its own row because its
    // negation does not fit into 32 bits, so dropping the sign by a plain minus would overflow.
    const Case cases[] = {
        {"the implied tube a component carries", {-component[0], component[1]}, tube},
        {"a component's insulation", {component[0], -component[1]}, element("/B1C1")},
        {"the insulation of a component's tube", {-component[0], -component[1]}, tube},
        // Piping components are picked one by one; their branches and pipes
        // are not significant, so nothing above the component is.
        {"the component itself: the topmost significant element on its way up", component, element("/B1C1")},
        {"a branch: nothing significant", branch, DB_Element()},
        {"a branch's implied tube", {-branch[0], branch[1]}, branch_tube},
        {"the insulation of a branch's tube", {-branch[0], -branch[1]}, branch_tube},
        {"equipment's primitive", words("/E1X"), element("/E1")},
        {"the site: nothing significant", words("/S1"), DB_Element()},
        {"an element that does not exist", {component[0], 999999}, DB_Element()},
        {"the smallest word", {INT_MIN, INT_MIN}, DB_Element()},
    };
    for (const Case& c : cases) {
        const auto wrapper = owned(factory.asSignificantElement(c.picked.data(), NOUN_WORL));
        // Rows without an expected element stop here. The checks below rely on that, as they
        // dereference both the wrapper and the expected element.
        if (c.expected.isNull()) {
            EXPECT_EQ(wrapper, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(wrapper, nullptr) << c.what;
        EXPECT_TRUE(wrapper->element() == c.expected) << c.what << ": " << wrapper->getDBName();
        MUVO_ElementList list;
        // The list form has to return an equal wrapper for the same words and may fill the list as
        // well.
        const auto same = owned(factory.asSignificantElements(c.picked.data(), NOUN_WORL, list));
        ASSERT_NE(same, nullptr) << c.what;
        EXPECT_TRUE(*same == *wrapper) << c.what;
        // A tube piece in line with its ends brings its straight leg.
        EXPECT_EQ(list.empty(), c.expected->type() != NOUN_TUBI) << c.what;
    }
    // The rows above include a missing element and the smallest word, so a lookup that failed
    // without resetting the kernel's error would show here.
    EXPECT_EQ(db_last_error(), 0) << "no kernel error is left behind";
    // Leaving out the stop type gives the same element as stopping at the world.
    const auto through_world = owned(factory.asSignificantElement(component.data()));
    EXPECT_EQ(name_of(through_world.get()), "/B1C1");
    // A stop at the pipe gives the same answer, since the component is itself the topmost
    // significant element below it.
    EXPECT_EQ(name_of(owned(factory.asSignificantElement(component.data(), NOUN_PIPE)).get()), "/B1C1");

    // asMUVOElement wraps what the words name without climbing to a significant owner. The wrapper
    // has the type TUBI, yet its reference words are the positive ones of the carrier, so the sign
    // of the pick is not kept.
    const std::array<int32_t, 2> tube_pick{-component[0], component[1]};
    const auto tube_wrapper = owned(factory.asMUVOElement(tube_pick.data()));
    ASSERT_NE(tube_wrapper, nullptr);
    EXPECT_EQ(tube_wrapper->getDBType(), NOUN_TUBI);
    EXPECT_EQ(tube_wrapper->getRef()[0], component[0]) << "the carrier's words";
    EXPECT_EQ(name_of(owned(factory.asMUVOElement(component.data())).get()), "/B1C1");
    // The two insulation patterns mean something to asSignificantElement but give no wrapper here.
    // The last row marks a site with the tube sign, and a site carries no tube.
    for (const std::array<int32_t, 2> other : {std::array<int32_t, 2>{component[0], -component[1]},
                                               std::array<int32_t, 2>{-component[0], -component[1]},
                                               std::array<int32_t, 2>{-words("/S1")[0], words("/S1")[1]}}) {
        EXPECT_EQ(owned(factory.asMUVOElement(other.data())), nullptr) << other[0] << "/" << other[1];
    }
}

// The equipment would be significant in an ordinary place, but the way up from it passes a
// template world before it reaches the world. The pick is then dropped, both for the primitive and
// for the equipment itself.
TEST_F(ElementFactory, APickInsideATemplateWorldMeansNothing) {
    const DB_Element world = element("world");
    const DB_Element templates = make_member(world, NOUN_TMWL);
    // These assertions end the test at the first element that can't be made; the next one is
    // created inside it.
    ASSERT_TRUE(templates.isOK());
    const DB_Element equipment = make_member(templates, NOUN_EQUI);
    ASSERT_TRUE(equipment.isOK());
    const DB_Element primitive = make_member(equipment, NOUN_BOX);
    ASSERT_TRUE(primitive.isOK());
    EXPECT_EQ(owned(factory.asSignificantElement(primitive->asPointer(), NOUN_WORL)), nullptr);
    EXPECT_EQ(owned(factory.asSignificantElement(equipment->asPointer(), NOUN_WORL)), nullptr);
    // With the template world as the stop type the climb ends there and is no longer rejected, so
    // the box leads to its equipment just as /E1X leads to /E1.
    const auto below_template = owned(factory.asSignificantElement(primitive->asPointer(), NOUN_TMWL));
    ASSERT_NE(below_template, nullptr) << "with the template world as the stop type";
    EXPECT_TRUE(below_template->element() == equipment);
}

TEST_F(ElementFactory, TheSignificantElementOfAWrapperIsTheTopmostBelowTheStopType) {
    struct Case {
        const char* from;
        const DB_Noun* stop;
        const char* expected;
    };
    // /P1 and /Z1 give nothing because neither they nor their owners are significant, and the
    // search looks upwards, not into members. /E1X is a primitive and is replaced by its
    // equipment.
    const Case cases[] = {
        {"/B1C2", NOUN_WORL, "/B1C2"}, {"/B1C2", NOUN_PIPE, "/B1C2"}, {"/P1", NOUN_WORL, "(null)"},
        {"/Z1", NOUN_WORL, "(null)"}, {"/E1X", NOUN_WORL, "/E1"},
    };
    for (const Case& c : cases) {
        const auto from = wrap(c.from);
        EXPECT_EQ(name_of(owned(factory.asSignificantElement(from.get(), c.stop)).get()), c.expected) << c.from;
    }
    EXPECT_EQ(name_of(owned(factory.asSignificantElement(wrap("/B1C2").get())).get()), "/B1C2");
    // The function is overloaded for wrappers and for reference words, both passed as pointers.
    // The cast chooses the wrapper overload; a bare nullptr would fit either.
    EXPECT_EQ(owned(factory.asSignificantElement(static_cast<const MUVO_Element*>(nullptr), NOUN_WORL)), nullptr);
}

// With a top element given, its position on the path decides and not significance: /B1 and /P1 are
// returned here although neither counts as significant elsewhere. For /B1C1 below /Z1 the path is
// /B1C1, /B1, /P1, /Z1, and the step just before the top is /P1.
TEST_F(ElementFactory, BelowATopElementTheMemberOfTheTopOnThePathIsMeant) {
    const auto component = wrap("/B1C1");
    struct Case {
        const char* top;
        const char* expected;
    };
    const Case cases[] = {
        {"/P1", "/B1"},   // the member of the top on the way up
        {"/Z1", "/P1"},
        {"/B1C1", "/B1C1"},  // the top itself
        {"/E1", "(null)"},   // no ancestor: the walk reaches the world
    };
    for (const Case& c : cases) {
        const auto top = wrap(c.top);
        EXPECT_EQ(name_of(owned(factory.asSignificantElement(component.get(), top.get())).get()), c.expected)
            << "wrapper below " << c.top;
        MUVO_ElementList list;
        const auto picked = owned(factory.asSignificantElements(words("/B1C1").data(), top.get(), list));
        // The two forms differ when the pick is the top element itself: the wrapper form returns
        // the top, the reference form returns nothing. For the other rows they agree.
        const std::string by_reference = std::string(c.top) == "/B1C1" ? "(null)" : c.expected;
        EXPECT_EQ(name_of(picked.get()), by_reference) << "reference below " << c.top;
    }
    DB_Element found;
    // A null top element is refused with false instead of being treated as the world.
    EXPECT_FALSE(factory.getPickedElement(element("/B1C1"), static_cast<const MUVO_Element*>(nullptr), found));
    EXPECT_EQ(owned(factory.asSignificantElement(component.get(), static_cast<const MUVO_Element*>(nullptr))),
              nullptr);
}

TEST_F(ElementFactory, APipeListsOnlyItsSignificantMembersAndABranchNothing) {
    MUVO_ElementList list;
    // A pipe's branches are not significant: a pick takes their components.
    list.addObjectToList(wrap("/S1").release());
    factory.asSignificantElements(wrap("/P1").get(), list);
    EXPECT_TRUE(list.empty());

    // The same holds for a branch, an equipment, a component and a zone: the old entry has to go
    // although there is nothing to put in its place.
    for (const char* name : {"/B1", "/E1", "/B1C1", "/Z1"}) {
        list.addObjectToList(wrap("/S1").release());
        factory.asSignificantElements(wrap(name).get(), list);
        EXPECT_TRUE(list.empty()) << name;
    }
}

TEST_F(ElementFactory, TheElementTestsAndTheBranchEnds) {
    EXPECT_FALSE(factory.isSignificantElement(wrap("/B1").get()));
    EXPECT_TRUE(factory.isSignificantElement(wrap("/B1C1").get()));
    // This overload takes the reference words directly. The temporary they live in lasts until the
    // end of the statement, long enough for the call.
    EXPECT_TRUE(factory.isSignificantElement(words("/E1").data()));
    EXPECT_FALSE(factory.isSignificantElement(static_cast<const MUVO_Element*>(nullptr)));

    // A branch end needs both a branch and one of its end attributes. Equipment with HPOS fails on
    // the first condition, and a branch with POS on the second.
    EXPECT_EQ(owned(factory.asMUVOElement(element("/E1"), ATT_HPOS)), nullptr) << "equipment has no head";
    EXPECT_EQ(owned(factory.asMUVOElement(element("/B1"), ATT_POS)), nullptr);
    // The wrapper for an end still names the branch as its element; the end is not an element of
    // its own.
    const auto head = owned(factory.asMUVOElement(element("/B1"), ATT_HPOS));
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->element() == element("/B1"));
    EXPECT_NE(owned(factory.asMUVOElement(wrap("/B1").get(), ATT_TPOS)), nullptr);
    EXPECT_EQ(owned(factory.asMUVOElement(DB_Element())), nullptr);

    auto wrapper = wrap("/B1C2");
    // These two return the wrapper they were given, not a new one. Putting the result into an
    // owning pointer would delete the wrapper twice.
    EXPECT_EQ(factory.findTopSignificantElement(wrapper.get()), wrapper.get());
    EXPECT_EQ(factory.getEndOfPipeElement(wrapper.get()), wrapper.get());
}

TEST_F(ElementFactory, ACopiedFactoryOwnsACopyOfTheTopLevelElement) {
    // The wrapper passed in is a temporary that is gone after this statement. The factory can
    // answer with /E1 on the following lines because it keeps a copy of its own.
    factory.setTopLevelElement(wrap("/E1").get());
    ASSERT_NE(factory.topLevelElement(), nullptr);
    EXPECT_EQ(factory.topLevelElement()->getDBName(), "/E1");

    const MUVO_Auto_ElementFactory copied(factory);
    ASSERT_NE(copied.topLevelElement(), nullptr);
    // Different pointers to equal elements show a deep copy. If the pointer were shared, both
    // factories would delete the same wrapper.
    EXPECT_NE(copied.topLevelElement(), factory.topLevelElement());
    EXPECT_TRUE(*copied.topLevelElement() == *factory.topLevelElement());

    MUVO_Auto_ElementFactory assigned;
    // The target already has a top element, so the assignment also has to replace /E2 and not just
    // fill an empty place.
    assigned.setTopLevelElement(wrap("/E2").get());
    assigned = factory;
    ASSERT_NE(assigned.topLevelElement(), nullptr);
    EXPECT_NE(assigned.topLevelElement(), factory.topLevelElement());
    EXPECT_EQ(assigned.topLevelElement()->getDBName(), "/E1");

    // Clearing the source last shows that the copy does not depend on it.
    factory.setTopLevelElement(nullptr);
    EXPECT_EQ(factory.topLevelElement(), nullptr);
    EXPECT_NE(copied.topLevelElement(), nullptr) << "the copy keeps its own";
}

// Modes 1, 2, 4 and 5 share one factory object, 3 and 6 have one each, and numbers outside 1 to 6
// give null. The pointers stay the same from call to call, so callers must not delete them.
TEST(FactoryModes, EachInteractionModeInstallsItsFactory) {
    MUVO_ElementFactory* automatic = muvo_factory_for_mode(1);
    ASSERT_NE(automatic, nullptr);
    for (const int mode : {2, 4, 5}) EXPECT_EQ(muvo_factory_for_mode(mode), automatic) << mode;
    for (const int mode : {0, 7, -1}) EXPECT_EQ(muvo_factory_for_mode(mode), nullptr) << mode;
    // Equipment editing and Tellan mode have factories of their own, made
    // once and kept.
    MUVO_ElementFactory* editor = muvo_factory_for_mode(3);
    MUVO_ElementFactory* forwarding = muvo_factory_for_mode(6);
    EXPECT_NE(dynamic_cast<MUVO_EE_ElementFactory*>(editor), nullptr);
    EXPECT_NE(dynamic_cast<MUVO_Tellan_ElementFactory*>(forwarding), nullptr);
    EXPECT_EQ(muvo_factory_for_mode(3), editor);
    EXPECT_EQ(muvo_factory_for_mode(6), forwarding);
    // Installing changes the factory used by the whole program. Mode 0 has none, so the second
    // installation clears the current one and leaves nothing installed for later tests.
    muvo_install_factory_for_mode(2);
    EXPECT_EQ(MUVO_Element::currentFactory(), automatic);
    muvo_install_factory_for_mode(0);
    EXPECT_EQ(MUVO_Element::currentFactory(), nullptr);
}

}  // namespace
}  // namespace krv::testing
