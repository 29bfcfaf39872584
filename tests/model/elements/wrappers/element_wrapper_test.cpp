// The element wrapper on the design fixture: identity and copies, navigation
// through the factory, positions and orientations taken from the owners, the
// box, deletion, ancestors, the top-level test and the current element.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "graphics/drawlist/krv_observable.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "module/current_element.h"
#include "runtime/output/streams.h"
#include "tests/runtime/output/streams_fixture.h"
#include "wrapper_fixture.h"

namespace krv::testing {
namespace {

using ElementWrapper = WrapperDatabase;

TEST_F(ElementWrapper, WrappersOfOneElementAreEqualAndCopiesTakeTheErrorOnlyByAssignment) {
    // Each call makes a separate wrapper object, so the equality checked below rests on the
    // wrapped element and not on the address of the wrapper.
    const auto first = wrap("/E1");
    const auto second = wrap("/E1");
    const auto other = wrap("/E2");
    EXPECT_TRUE(*first == *second);
    EXPECT_FALSE(*first != *second);
    EXPECT_TRUE(*first != *other);
    EXPECT_TRUE(*first == element("/E1"));
    EXPECT_EQ(*first < *other, element("/E1") < element("/E2"));
    EXPECT_EQ(first->getDBName(), "/E1");
    EXPECT_EQ(first->getType(), "EQUI");
    EXPECT_TRUE(first->exists());
    EXPECT_FALSE(MUVO_Element().exists());

    // A reorder next to an element of another owner's list is refused and
    // leaves its message in the error field.
    MUVO_Element failed(element("/B1C2"));
    const auto place = wrap("/E1");
    EXPECT_FALSE(failed.reorderAfter(place.get()));
    // Kept as a copy, because the last check of this test compares the error field with it after a
    // further refused call.
    const std::string refusal = failed.getError();
    ASSERT_FALSE(refusal.empty());

    // Copy construction takes the element but starts with an empty error, while assignment takes
    // both. Code that needs the message must read it from the original or assign.
    const MUVO_Element copied(failed);
    EXPECT_EQ(copied.getError(), "");
    EXPECT_TRUE(copied == failed);
    MUVO_Element assigned;
    assigned = failed;
    EXPECT_EQ(assigned.getError(), failed.getError());
    EXPECT_TRUE(assigned == failed);

    // A null place returns false without touching the error field, so the text still describes the
    // earlier refusal. After such a call getError() does not tell why this call failed.
    EXPECT_FALSE(failed.reorderBefore(nullptr));
    EXPECT_EQ(failed.getError(), refusal) << "a refusal without a place keeps the error";
}

TEST_F(ElementWrapper, NavigationGoesThroughTheCurrentFactoryAndEndsInNull) {
    const auto branch = wrap("/B1");
    const auto pipe = wrap("/P1");
    struct Step {
        const char* what;
        std::unique_ptr<MUVO_Element> result;
        const char* expected;
    };
    // Navigation returns a wrapper that the caller owns, or null at the end of a list, and each
    // result goes straight into a unique_ptr so that a failed check leaks nothing. /B1 is the
    // first of the two members of /P1, so its next is /B2 and its previous is null, which
    // name_of() shows as "(null)".
    Step steps[] = {
        {"next of /B1", std::unique_ptr<MUVO_Element>(branch->nextElement()), "/B2"},
        {"previous of /B1", std::unique_ptr<MUVO_Element>(branch->prevElement()), "(null)"},
        {"first member of /P1", std::unique_ptr<MUVO_Element>(pipe->firstMember()), "/B1"},
        {"last member of /P1", std::unique_ptr<MUVO_Element>(pipe->lastMember()), "/B2"},
        {"owner of /B1", std::unique_ptr<MUVO_Element>(branch->owner()), "/P1"},
        {"copy of /B1", std::unique_ptr<MUVO_Element>(branch->objectCopy()), "/B1"},
        {"first member of /B1C1", std::unique_ptr<MUVO_Element>(wrap("/B1C1")->firstMember()), "(null)"},
    };
    for (const Step& step : steps) EXPECT_EQ(name_of(step.result.get()), step.expected) << step.what;
    EXPECT_TRUE(pipe->hasChildren());
    EXPECT_FALSE(wrap("/B1C1")->hasChildren());

    // Without a factory there is nothing to make the result with, so null comes back even where an
    // element exists: /B2 still follows /B1. A null from navigation therefore does not prove the
    // end of a list. SetUp() makes a factory current again for the next test.
    MUVO_Element::setFactory(nullptr);
    EXPECT_EQ(std::unique_ptr<MUVO_Element>(branch->nextElement()), nullptr);
    EXPECT_EQ(std::unique_ptr<MUVO_Element>(branch->owner()), nullptr);
    EXPECT_EQ(std::unique_ptr<MUVO_Element>(branch->objectCopy()), nullptr);
    EXPECT_TRUE(pipe->hasChildren()) << "the member test needs no factory";
}

TEST_F(ElementWrapper, PositionsAndOrientationsComeFromTheNearestOwnerThatHasThem) {
    // Neither /E1X nor /E1 has an entry yet, so the search climbs from the box past the equipment
    // to the zone.
    computed_values().world_positions[words("/Z1")] = {10, 20, 30};
    const auto box = wrap("/E1X");
    EXPECT_EQ(box->getPosition(), D3_Point(10, 20, 30)) << "the zone's";
    computed_values().world_positions[words("/E1")] = {1, 2, 3};
    EXPECT_EQ(box->getPosition(), D3_Point(1, 2, 3)) << "the equipment's, nearer";
    // /Z1 and /E1 have positions by now, but they lie below the site. The search only climbs, so
    // the result is the default point.
    EXPECT_EQ(wrap("/S1")->getPosition(), D3_Point()) << "none above the site";

    // The zero matrix marks "none found" and is no rotation, so callers can tell it from the
    // identity that D3_Matrix() builds. A position has no such mark: none found looks like the
    // origin.
    EXPECT_EQ(box->getOrientation(), D3_Matrix(0.0)) << "no orientation is every entry 0";
    computed_values().world_orientations[words("/Z1")] = {0, 0, 0};
    EXPECT_EQ(box->getOrientation(), D3_Matrix()) << "the zone's, the identity";

    // Position and orientation are searched for separately, so one transform may mix owners: here
    // the shift is from /E1 and the rotation from /Z1, as /E1 has no orientation entry.
    const D3_Transform transform = box->getTransform();
    EXPECT_EQ(transform.rotation(), D3_Matrix());
    EXPECT_EQ(transform.shift(), D3_Vector(1, 2, 3));

    // The computed world position of /E1 is still (1, 2, 3), so reading (100, 200, 300) shows that
    // the local position comes from the stored attribute and not from the computed one.
    ASSERT_TRUE(element("/E1")->mrbPutAtt(*ATT_POS, std::vector<double>{100, 200, 300}));
    EXPECT_EQ(wrap("/E1")->getLocalPosition(), D3_Point(100, 200, 300)) << "the stored position";
    EXPECT_EQ(MUVO_Element().getPosition(), D3_Point());
    EXPECT_EQ(MUVO_Element().getOrientation(), D3_Matrix(0.0));
}

// A wrapper class of its own placing, as the derived wrappers have.
class PlacedWrapper : public MUVO_Element {
public:
    using MUVO_Element::MUVO_Element;
    D3_Point getPosition() const override { return D3_Point(7, 8, 9); }
    D3_Matrix getOrientation() const override { return D3_Matrix(2.0); }
};

// The null element has no placing to offer, so the expected values can only come from the two
// overrides: getTransform() has to go through the virtual functions. No database is needed, hence
// the plain TEST.
TEST(WrapperTransform, TheTransformTakesTheWrappersOwnPositionAndOrientation) {
    PlacedWrapper placed{DB_Element()};
    const D3_Transform transform = placed.getTransform();
    EXPECT_EQ(transform.rotation(), D3_Matrix(2.0));
    EXPECT_EQ(transform.shift(), D3_Vector(7, 8, 9));
}

TEST_F(ElementWrapper, TheBoxIsTheWorldVolumeWhileNothingHasGeometryAndPointsAreNoBoxes) {
    const DB_Element restraint = make_member(element("/Z1"), NOUN_REST);
    ASSERT_TRUE(restraint.isOK());
    const DB_Element hanger = make_member(restraint, NOUN_HANG);
    ASSERT_TRUE(hanger.isOK());
    const std::vector<float> volume{0, 0, 0, 10, 20, 30};
    computed_values().world_volumes[words("/E1")] = volume;
    // Each side is about 0.0002 long, which gives a diagonal of about 0.0002 * 1.732 = 0.00035,
    // below the limit of 0.001.
    computed_values().world_volumes[words("/E2")] = {5, 5, 5, 5.0002F, 5.0002F, 5.0002F};
    // The hanger was given no name, so its key is built from its reference words. It gets the same
    // volume as /E1, which has a box, so its empty result below must come from its type and not
    // from missing data.
    computed_values().world_volumes[ElementWords{hanger->asPointer()[0], hanger->asPointer()[1]}] = volume;

    // The six values are read as the lower corner followed by the upper corner.
    const D3_Limits box = wrap("/E1")->getLimits();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_EQ(box.minCorner(), D3_Point(0, 0, 0));
    EXPECT_EQ(box.maxCorner(), D3_Point(10, 20, 30));
    struct Empty {
        const char* what;
        std::unique_ptr<MUVO_Element> wrapper;
    };
    // Each row comes to an empty box for a different reason. The last one joins the first
    // reference word of /E1 to a second word that no element of the fixture has.
    Empty empties[] = {
        {"a diagonal below 0.001", wrap("/E2")},
        {"a hanger", wrap(hanger)},
        {"no volume", wrap("/E1X")},
        {"the null element", std::make_unique<MUVO_Element>()},
        {"an element that does not exist", wrap(DB_Element(DB_Ref(words("/E1")[0], 999999)))},
    };
    for (const Empty& empty : empties) EXPECT_TRUE(empty.wrapper->getLimits().isEmpty()) << empty.what;
}

// The channel "ERROR", where the error alerts go outside graphics mode,
// collected.
class ErrorChannel : public WrapperDatabase {
protected:
    void SetUp() override {
        WrapperDatabase::SetUp();
        RIOSET();
        stream_ = RIO_StreamRegistry::find(kCommandStream);
        // A failed assertion here skips the test body, but TearDown() still runs, which is why it
        // tests stream_ for null.
        ASSERT_NE(stream_, nullptr);
        while (stream_->destinationCount() > 0) stream_->removeDestination(stream_->destination(0));
        stream_->addDestination(errors.destination());
    }
    void TearDown() override {
        // The collector is a member of the fixture, so the stream must let go of it before the
        // fixture is destroyed.
        if (stream_ != nullptr) stream_->removeDestination(errors.destination());
        RIOSET();
        WrapperDatabase::TearDown();
    }
    RegisteredCollector errors;

private:
    RIO_StreamManager* stream_ = nullptr;
};

TEST_F(ErrorChannel, BranchesTubesAndTheNullElementAreNotDeletedAndNothingIsShown) {
    // An implied tube has the same two reference words as its component /B1C1 and differs only in
    // the third, its type. A deletion that looked at the first two words alone would take it for
    // the elbow.
    const DB_Element tube(DB_Ref(words("/B1C1")[0], words("/B1C1")[1], NOUN_TUBI));
    struct Refused {
        const char* what;
        std::unique_ptr<MUVO_Element> wrapper;
    };
    Refused refused[] = {
        {"a branch", wrap("/B1")},
        {"an implied tube", wrap(tube)},
        {"the null element", std::make_unique<MUVO_Element>()},
    };
    for (Refused& one : refused) {
        EXPECT_FALSE(one.wrapper->deleteElement()) << one.what;
        EXPECT_FALSE(one.wrapper->deleteElement_NoUpdate()) << one.what;
    }
    // These refusals are told by the return value alone. A refusal by the database also writes to
    // the channel, as the next test shows.
    EXPECT_TRUE(errors.lines.empty());
    EXPECT_EQ(members_of(words("/P1")).size(), 2U);
}

TEST_F(ErrorChannel, ADeletionMakesTheOwnerListShorterAndARefusalIsShown) {
    const auto equipment = wrap("/E2");
    EXPECT_TRUE(equipment->deleteElement_NoUpdate()) << errors.lines.size();
    // The zone started with /E1, /E2 and /P1, so two members are left.
    EXPECT_EQ(members_of(words("/Z1")).size(), 2U);
    EXPECT_TRUE(errors.lines.empty());

    // With the design closed, equipment that could otherwise be deleted is refused by the database
    // itself.
    close_design();
    EXPECT_FALSE(wrap("/E1")->deleteElement());
    EXPECT_FALSE(errors.lines.empty()) << "the database's refusal is shown";
}

TEST_F(ElementWrapper, TheAncestorIsTheNearestOwnerOfAnAncestorTypeBelowTheStopType) {
    struct Case {
        const char* from;
        const DB_Noun* stop;
        const char* expected;
    };
    // The search starts at the owner and tests for the stop type before the ancestor type. From
    // /E1X with NOUN_WORL it finds /E1, but with NOUN_EQUI the same /E1 ends the search and the
    // result is null.
    const Case cases[] = {
        {"/B1C1", NOUN_WORL, "/P1"},  // the branch is no ancestor type, the pipe is
        {"/E1X", NOUN_WORL, "/E1"},
        {"/B1C1", NOUN_ZONE, "/P1"},
        {"/Z1", NOUN_WORL, "(null)"},  // no ancestor type up to the world
        {"/S1", NOUN_WORL, "(null)"},  // the owner is the stop type
        {"/E1X", NOUN_EQUI, "(null)"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<MUVO_Element> ancestor(wrap(c.from)->getAncestor(c.stop));
        EXPECT_EQ(name_of(ancestor.get()), c.expected) << c.from;
    }
    MUVO_Element::setFactory(nullptr);
    EXPECT_EQ(std::unique_ptr<MUVO_Element>(wrap("/E1X")->getAncestor(NOUN_WORL)), nullptr);
}

TEST_F(ElementWrapper, TheTopLevelTestLeavesTheCurrentElementWhereItWas) {
    // /B1C2 is none of the elements asked about, so a test that moved the kernel's current element
    // and did not go back would show in the last comparison.
    ASSERT_TRUE(element("/B1C2")->elGoto());
    const ElementWords before = kernel_current();
    EXPECT_TRUE(wrap("/E1")->isTopLevelObject());
    EXPECT_FALSE(wrap("/S1")->isTopLevelObject());
    EXPECT_FALSE(wrap("/E1X")->isTopLevelObject());
    EXPECT_FALSE(wrap(DB_Element(DB_Ref(words("/E1")[0], 999999)))->isTopLevelObject());
    EXPECT_EQ(kernel_current(), before);
}

// Counts the notifications and checks in each one that no source observer is named.
class CountingObserver : public KRV_Observer {
public:
    void Update(KRV_Observable* /*observable*/, KRV_Observer* source) override {
        ++told;
        EXPECT_EQ(source, nullptr);
    }
    int told = 0;
};

TEST_F(ElementWrapper, SettingTheCurrentElementTellsTheObserversOnlyWithTheUpdate) {
    CountingObserver observer;
    // The observable outlives this local observer, so the detach at the end must be reached. The
    // checks between are EXPECTs, which carry on after a failure, while an ASSERT would return
    // with the observer still attached.
    KRV_Observable::instance()->attach(&observer);
    wrap("/E2")->setCE_NoUpdate();
    // The current element has changed all the same; only the notification is left out.
    EXPECT_EQ(observer.told, 0);
    EXPECT_EQ(current_element_record().current, words("/E2"));
    wrap("/B1")->setCE();
    EXPECT_EQ(observer.told, 1);
    EXPECT_EQ(current_element_record().current, words("/B1"));
    EXPECT_EQ(kernel_current(), words("/B1"));

    // An element that cannot be made current changes nothing and tells no one.
    wrap(DB_Element(DB_Ref(words("/E1")[0], 999999)))->setCE();
    EXPECT_EQ(observer.told, 1);
    EXPECT_EQ(current_element_record().current, words("/B1"));
    KRV_Observable::instance()->detach(&observer);
}

TEST_F(ElementWrapper, SubSelectableObjectsAreTheSignificantMembersDeeperOnesFirst) {
    std::vector<MUVO_Element*> found;
    wrap("/Z1")->getSubSelectableObjects(found);
    std::vector<std::string> names;
    // The vector hands over raw pointers that the caller owns. Each name is read before the
    // wrapper is deleted at the end of its turn.
    for (MUVO_Element* wrapper : found) {
        names.push_back(wrapper->getDBName());
        std::unique_ptr<MUVO_Element> owned(wrapper);
    }
    // Equipment and piping components are picked; pipes and branches are
    // not, their components are.
    EXPECT_EQ(names, (std::vector<std::string>{"/E1", "/E2", "/B1C1", "/B1C2", "/B1C3", "/B2C1", "/B2C2"}));

    MUVO_Element::setFactory(nullptr);
    // The pointers still in the vector were deleted by the loop above, so they are dropped before
    // the vector is used again.
    found.clear();
    wrap("/Z1")->getSubSelectableObjects(found);
    EXPECT_TRUE(found.empty());
}

TEST_F(ElementWrapper, AttributeValuesByName) {
    const auto valve = wrap("/B1C2");
    EXPECT_EQ(valve->getAttribAsString("NAME"), "/B1C2");
    EXPECT_EQ(valve->getAttribAsString("NOSUCHATTRIBUTE"), "");
    // A value that no read here returns, to show that a failed read leaves the caller's variable
    // alone.
    int value = 42;
    EXPECT_FALSE(valve->getIntAttrib("NOSUCHATTRIBUTE", value));
    EXPECT_EQ(value, 42);
    // SEQU counts from 1: /B1C1 is 1 and /B1C2 is 2.
    EXPECT_TRUE(valve->getIntAttrib("SEQU", value));
    EXPECT_EQ(value, 2) << "the second member of its branch";
    EXPECT_TRUE(valve->Valid());
    EXPECT_FALSE(wrap(DB_Element(DB_Ref(words("/E1")[0], 999999)))->Valid());
    EXPECT_EQ(std::unique_ptr<MUVO_Element>(valve->getWorld(0)), nullptr) << "the MDB holds no database";
}

}  // namespace
}  // namespace krv::testing
