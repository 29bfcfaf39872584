// The user change list on the design database: what one command's steps
// leave in each set, the entries of the routine layer, and the sending.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_raw_changes.h"
#include "database/objects/db_user_changes.h"
#include "database/objects/user_change_entries.h"
#include "tests/database/objects/design_fixture.h"
#include "tests/database/objects/events/event_log.h"

namespace krv::testing {
namespace {

// Scenarios report the steps of one command to a new DB_UserChanges by hand and compare its five
// sets with expected names. Elements are made straight through the kernel, which records nothing,
// so each step has to be reported explicitly. Two further tests cover the routine layer, where
// USCHNG fills the current list and USCHGO sends it to the listeners, and the walks of
// DB_RawChanges with no database open.
class UserChanges : public DesignDatabase {
public:
    // The fixture's elements by name, with those a scenario makes.
    DB_Element named(const std::string& name) {
        // Scenario elements are looked up first. Their names have no leading slash, so they cannot
        // hide one of the fixture's; a name found in neither place fails the test in element().
        const auto made = made_.find(name);
        return made != made_.end() ? made->second : element(name);
    }
    // A new EQUI or BOX under the owner, made by the kernel (not recorded).
    DB_Element make(const std::string& name, const std::string& owner, const DB_Noun* type) {
        // The tree really changes, and reporting a deletion to the list does not undo that, so
        // what one scenario makes is still in the database during the next.
        DB_Element made = named(owner)->mrbCreate(0, type);
        EXPECT_FALSE(made.isNull()) << name;
        made_[name] = made;
        return made;
    }
    std::vector<std::string> names(const std::vector<DB_Element>& elements) {
        std::vector<std::string> result;
        for (const DB_Element& e : elements) {
            // Stays when the element is neither made here nor in the list below, so an unexpected
            // element shows up in the comparison and is not dropped.
            std::string found = "?";
            for (const auto& [name, made] : made_) {
                if (made == e) found = name;
            }
            for (const std::string fixture : {"/S1", "/Z1", "/E1", "/E2", "/E1X", "/P1", "/B1", "/B2"}) {
                if (element(fixture) == e) found = fixture;
            }
            result.push_back(found);
        }
        // Makes the comparison independent of the order in which a set is returned. The expected
        // names must therefore be written in sorted order, where a slash comes before the letters.
        // Duplicates are kept, so an element returned twice would show.
        std::sort(result.begin(), result.end());
        return result;
    }

    std::map<std::string, DB_Element> made_;
};

TEST_F(UserChanges, ScenariosOfOneCommand) {
    using Names = std::vector<std::string>;
    struct Case {
        std::string what;
        std::function<void(UserChanges&, DB_UserChanges&)> steps;
        // The braces of each case follow this order after the steps.
        Names created, deleted, moved, member_changed, modified;
    };
    const std::vector<Case> cases{
        {"an element and its member: only the element, its owner member-changed",
         [](UserChanges& t, DB_UserChanges& c) {
             c.elementCreated(t.make("N", "/Z1", NOUN_EQUI));
             // N is itself new, so its member M gets no entry and N is not member-changed; only
             // /Z1, which existed before, is.
             c.elementCreated(t.make("M", "N", NOUN_BOX));
         },
         {"N"}, {}, {}, {"/Z1"}, {}},
        {"create then delete: no entry, the owner stays member-changed",
         [](UserChanges& t, DB_UserChanges& c) {
             c.elementCreated(t.make("N", "/Z1", NOUN_EQUI));
             c.elementCreated(t.make("M", "N", NOUN_BOX));
             // Takes away the records of N and of M below it, without a deletion of M being
             // reported. N never existed outside this command, so it is not listed as deleted
             // either.
             c.elementDeleted(t.named("N"));
         },
         {}, {}, {}, {"/Z1"}, {}},
        {"a deletion clears its members' earlier records",
         [](UserChanges& t, DB_UserChanges& c) {
             c.attributeModified(t.named("/E1X"), ATT_DESC);
             c.elementCreated(t.make("M", "/E1", NOUN_BOX));
             c.elementReordered(t.named("/E1X"));
             // Up to here /E1X is modified, M is created and /E1 is member-changed. Deleting /E1
             // clears all of that and leaves /E1 deleted and its owner /Z1 member-changed.
             c.elementDeleted(t.named("/E1"));
         },
         {}, {"/E1"}, {}, {"/Z1"}, {}},
        {"out of a created element into an existing one: created",
         [](UserChanges& t, DB_UserChanges& c) {
             c.elementCreated(t.make("N", "/Z1", NOUN_EQUI));
             // The member now lives under /E1, moved there out of N.
             c.elementIncluded(t.make("M", "/E1", NOUN_BOX), t.named("N"));
         },
         {"M", "N"}, {}, {}, {"/E1", "/Z1"}, {}},
        {"between existing owners: moved, both owners member-changed",
         [](UserChanges& t, DB_UserChanges& c) { c.elementIncluded(t.named("/E1X"), t.named("/E2")); },
         {}, {}, {"/E1X"}, {"/E1", "/E2"}, {}},
        {"writing MEMB: member-changed, not modified",
         [](UserChanges& t, DB_UserChanges& c) { c.attributeModified(t.named("/E1"), ATT_MEMB); },
         {}, {}, {}, {"/E1"}, {}},
        {"an attribute of a created element: nothing more",
         [](UserChanges& t, DB_UserChanges& c) {
             c.elementCreated(t.make("N", "/Z1", NOUN_EQUI));
             c.attributeModified(t.named("N"), ATT_DESC);
             // A reorder concerns the owner's member list, and /Z1 is already there through the
             // creation of N.
             c.elementReordered(t.named("N"));
         },
         {"N"}, {}, {}, {"/Z1"}, {}},
        {"attributes of existing elements: modified",
         [](UserChanges& t, DB_UserChanges& c) {
             c.attributeModified(t.named("/E2"), ATT_DESC);
             // Adds /Z1 to the member-changed set; /E2 is in the modified set because of the
             // attribute alone.
             c.elementReordered(t.named("/E2"));
         },
         {}, {}, {}, {"/Z1"}, {"/E2"}},
    };
    for (const Case& c : cases) {
        // N and M must stand for this scenario's elements only. The change list below is new each
        // time for the same reason.
        made_.clear();
        DB_UserChanges changes;
        c.steps(*this, changes);
        std::vector<DB_Element> created, deleted, moved, member_changed, modified;
        changes.ElementsCreated(created);
        changes.ElementsDeleted(deleted);
        changes.ElementsMoved(moved);
        changes.ElementsMemberChanged(member_changed);
        changes.ElementsModified(modified);
        EXPECT_EQ(names(created), c.created) << c.what;
        EXPECT_EQ(names(deleted), c.deleted) << c.what;
        EXPECT_EQ(names(moved), c.moved) << c.what;
        EXPECT_EQ(names(member_changed), c.member_changed) << c.what;
        EXPECT_EQ(names(modified), c.modified) << c.what;
    }
}

TEST_F(UserChanges, EntriesRecordIntoTheCurrentListAndSendItOnce) {
    EventLog& log = event_log();
    const DB_Element e2 = element("/E2");
    const std::array<int32_t, 2> words{e2->ref()[0], e2->ref()[1]};
    // The code is not dropped but recorded as ATT_UNKNOWN, so it counts beside DESC and the
    // element ends with two modified attributes.
    USCHNG(words, -123456);  // no attribute has that code
    USCHNG(words, ATT_DESC->hashValue());
    // The entries take no list as an argument; they record into this current one.
    const DB_UserChanges* recorded = DB_UserChanges::currentInstance();
    EXPECT_TRUE(recorded->isAttributeModified(e2, ATT_UNKNOWN));
    EXPECT_TRUE(recorded->isAttributeModified(e2, ATT_DESC));
    std::vector<const DB_Attribute*> attributes;
    recorded->AttributesModified(e2, attributes);
    EXPECT_EQ(attributes.size(), 2U);

    USCHGO();
    // The first call sent the list, so the second finds nothing to send and the listeners hear one
    // event in all.
    USCHGO();
    EXPECT_EQ(log.events, std::vector<std::string>{"handleUserChanges"});
}

TEST(RawChanges, WalksStopAtTheNullElementUntilReset) {
    DB_RawChanges changes;
    changes.createListPreUndo();  // no MDB databases: nothing to compare
    changes.createListPostRedo();
    // The lists are empty, so each walk gives the null element at its first step.
    EXPECT_TRUE(changes.nextCreate().isNull());
    EXPECT_TRUE(changes.nextDelete().isNull());
    EXPECT_TRUE(changes.nextModification().isNull());
    EXPECT_TRUE(changes.creates().empty());
}

}  // namespace
}  // namespace krv::testing
