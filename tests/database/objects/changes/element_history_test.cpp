// What an element's history answers between saved sessions of a multiwrite
// database: a team whose description changed in one session and a team
// deleted in the next, asked through the element handles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_element.h"
#include "database/objects/db_rule.h"
#include "database/project/files/db_db.h"
#include "project_area.h"
#include "runtime/messages/mr_message.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Asks element handles what differs between two states of a database, each given by an extract and
// a session number. SetUp builds the history by changing teams and saving in turn, and the tests
// compare by the session numbers it keeps, so the order of its steps is part of every expected
// answer. Several checks make sure that a query leaves the database in the session, and with the
// current element, that it had before.
class ElementHistory : public ProjectArea {
protected:
    // Session changed: T1's description was rewritten. Session deleted: T2
    // went. Since then T3 was made and not saved.
    void SetUp() override {
        // The base sets up first and tears down last, so the database object lives entirely within
        // the project area's lifetime.
        ProjectArea::SetUp();
        system = std::make_unique<DB_DBSystem>();
        ASSERT_TRUE(system->create());
        world = make_world(*system, "/*");
        t1 = world->mrbCreate(0, NOUN_TEAM);
        t2 = world->mrbCreate(1, NOUN_TEAM);
        ASSERT_TRUE(t1.isOK() && t2.isOK()) << DB_ElementActual::returnError().Format();
        ASSERT_TRUE(describe(t1, "old"));
        ASSERT_TRUE(system->saveWork("made"));
        // Read straight after the save, because the next save makes a later session the latest
        // one.
        made = system->latestSession();
        ASSERT_TRUE(describe(t1, "new"));
        ASSERT_TRUE(system->saveWork("changed"));
        changed = system->latestSession();
        ASSERT_TRUE(t2->mrbDelete()) << DB_ElementActual::returnError().Format();
        ASSERT_TRUE(system->saveWork("deleted"));
        deleted = system->latestSession();
        t3 = world->mrbCreate(2, NOUN_TEAM);
        ASSERT_TRUE(t3.isOK());
    }

    void TearDown() override {
        // GoogleTest runs TearDown even when SetUp stopped at a failed assertion, so the database
        // may not have been made yet.
        if (system) {
            EXPECT_FALSE(system->isSwitched());
            system->quitWork();
            system->close();
            system.reset();
        }
        ProjectArea::TearDown();
    }

    // The module comes first and the message number second, the order of the pairs the tests
    // compare with.
    static std::pair<int, int> message() {
        const MR_Message& error = DB_ElementActual::returnError();
        return {error.ModuleNumber(), error.MessageNumber()};
    }

    std::unique_ptr<DB_DBSystem> system;
    DB_Element world, t1, t2, t3;
    int made = 0, changed = 0, deleted = 0;
};

TEST_F(ElementHistory, TheChangedAttributeIsFoundBetweenItsSessionsOnly) {
    bool differs = true;
    ASSERT_TRUE(t1->hasAttributeChangedBetween(0, made, 0, changed, *ATT_DESC, differs));
    EXPECT_TRUE(differs);
    // Both ends are the same session, so nothing can differ. The flag still holds true from the
    // call before, so the false must have been written by this one.
    ASSERT_TRUE(t1->hasAttributeChangedBetween(0, changed, 0, changed, *ATT_DESC, differs));
    EXPECT_FALSE(differs);
    // Only the description was rewritten between these sessions, so another attribute of the same
    // element has to answer false.
    ASSERT_TRUE(t1->hasAttributeChangedBetween(0, made, 0, changed, *ATT_NAME, differs));
    EXPECT_FALSE(differs);

    // The entry put in beforehand shows that changed attributes are added behind what the list
    // holds. A caller who wants only the new ones clears the list first, as is done below.
    std::vector<const DB_Attribute*> attributes{ATT_UNKNOWN};
    ASSERT_TRUE(t1->attributesChangedBetween(0, made, 0, changed, attributes));
    EXPECT_EQ(attributes, (std::vector<const DB_Attribute*>{ATT_UNKNOWN, ATT_DESC}));
    attributes.clear();
    ASSERT_TRUE(t1->attributesChangedBetween(0, changed, 0, deleted, attributes));
    EXPECT_TRUE(attributes.empty());

    std::vector<int> keys;
    // The raw form gives the attributes' hash values instead of their definitions.
    ASSERT_TRUE(t1->mrbAttributesChangedBetween(0, made, 0, changed, keys));
    EXPECT_EQ(keys, std::vector<int>{ATT_DESC->hashValue()});
}

TEST_F(ElementHistory, TheKernelTellsWhichElementsChanged) {
    bool differs = false;
    ASSERT_TRUE(t1->hasElementChangedBetween(0, made, 0, changed, differs));
    EXPECT_TRUE(differs);
    // T1 changed between these two sessions and T2 did not, so the answer is about the element
    // asked and not the database as a whole.
    ASSERT_TRUE(t2->hasElementChangedBetween(0, made, 0, changed, differs));
    EXPECT_FALSE(differs);
    // This form returns the answer itself, so its false means either unchanged or, as a later test
    // shows, a session that does not exist.
    EXPECT_TRUE(t1->hasChangedBetweenSessions(made, changed));
    EXPECT_FALSE(t1->hasChangedBetweenSessions(changed, deleted));
    // The current state against itself.
    ASSERT_TRUE(t1->hasElementChangedSince(0, 0, differs));
    EXPECT_FALSE(differs);
}

TEST_F(ElementHistory, CreationAndDeletionSinceASession) {
    struct Case {
        const char* name;
        DB_Element* element;
        int session;
        bool created;
        bool deleted;
    };
    // Each row compares the session with the present. T2 still existed in the session changed, so
    // it counts as deleted since; T3 is not in the session deleted, so it counts as created.
    // Session 0 stands for the present state, where even the unsaved T3 is not new.
    const Case cases[] = {
        {"deleted member", &t2, changed, false, true},
        {"member made since", &t3, deleted, true, false},
        {"member kept", &t1, made, false, false},
        {"now against now", &t3, 0, false, false},
    };
    for (const Case& c : cases) {
        // Both flags start as the opposite of what is expected, so a call that succeeds without
        // writing its answer fails the row.
        bool created = !c.created;
        bool gone = !c.deleted;
        ASSERT_TRUE((*c.element)->hasElementBeenCreatedSince(0, c.session, created)) << c.name;
        ASSERT_TRUE((*c.element)->hasElementBeenDeletedSince(0, c.session, gone)) << c.name;
        EXPECT_EQ(created, c.created) << c.name;
        EXPECT_EQ(gone, c.deleted) << c.name;
    }
}

TEST_F(ElementHistory, SessionsNeverSavedAnswerFalseWithTheSessionMessage) {
    // The first number is one past the latest save: the unsaved T3 does not make a session.
    for (const int session : {deleted + 1, 99, -1}) {
        bool differs = true;
        EXPECT_FALSE(t1->hasAttributeChangedBetween(0, made, 0, session, *ATT_DESC, differs)) << session;
        EXPECT_EQ(message(), std::make_pair(43, 50)) << session;
        EXPECT_FALSE(t1->hasElementChangedBetween(0, made, 0, session, differs)) << session;
        EXPECT_EQ(message(), std::make_pair(43, 50)) << session;
        // The message carries the refused session number as its integer 1.
        EXPECT_EQ(DB_ElementActual::returnError().Int(1), session);
        EXPECT_FALSE(t1->hasChangedBetweenSessions(made, session)) << session;
        EXPECT_FALSE(system->isSwitched());
        // The refusal shows in the message alone and leaves no error standing in the kernel.
        EXPECT_EQ(db_last_error(), 0);
    }
}

TEST_F(ElementHistory, TheCallersOldSessionAndCurrentElementAreKept) {
    // The caller's state is made different from both sessions' usual one: an old session is
    // switched on and the world is current, so a query that failed to restore either would show
    // below.
    ASSERT_TRUE(system->switchToOldSession(0, made));
    ASSERT_TRUE(world->elGoto());
    bool differs = false;
    ASSERT_TRUE(t1->hasAttributeChangedBetween(0, made, 0, changed, *ATT_DESC, differs));
    EXPECT_TRUE(differs);
    bool gone = false;
    ASSERT_TRUE(t2->hasElementBeenDeletedSince(0, changed, gone));
    int32_t extract = -1;
    int32_t session = -1;
    system->currentSwitch(extract, session);
    EXPECT_EQ(session, made);
    EXPECT_EQ(extract, system->extractNumber());
    std::array<int32_t, 2> current{};
    ASSERT_TRUE(db_get_reference(name_code("REF"), current));
    EXPECT_EQ(DB_Ref(current[0], current[1]), world->ref());
    // TearDown expects the database not to be switched, so the test has to undo its own switch.
    ASSERT_TRUE(system->switchBackSession());
}

TEST_F(ElementHistory, StoredRulesAreReadAndComparedAcrossSessions) {
    DB_Rule rule;
    EXPECT_FALSE(t1->getRule(*ATT_DESC, rule));
    EXPECT_EQ(message().first, 6);
    // The 9 is a marker: a failed read has to leave the caller's words as they were.
    std::vector<int> words{9};
    EXPECT_FALSE(t1->mrbGetRule(ATT_DESC->hashValue(), words));
    EXPECT_EQ(message(), std::make_pair(2, 201));
    EXPECT_EQ(words, std::vector<int>{9});

    // A dynamic rule of kind 4 with a three-word stream, stored raw.
    const std::vector<int32_t> stored{1, 4, 3, 77, 88};
    ASSERT_TRUE(t1->elGoto());
    // The put call writes to the current element, hence the move to T1 before it. The rule is
    // stored under the negated hash value of its attribute, and a return of 1 means success.
    ASSERT_EQ(db_put_int_array(-ATT_DESC->hashValue(), stored, static_cast<int32_t>(stored.size())), 1)
        << db_last_error();
    ASSERT_TRUE(system->saveWork("ruled"));
    const int ruled = system->latestSession();

    // The five stored words are split up: 1 becomes the dynamic flag, 4 the type, and 3, 77, 88
    // the expression. The raw read below gives all five in one piece and replaces the marker.
    ASSERT_TRUE(t1->getRule(*ATT_DESC, rule));
    EXPECT_EQ(rule.dynamic, 1);
    EXPECT_EQ(rule.type, 4);
    EXPECT_EQ(rule.expression.asVector(), (std::vector<int>{3, 77, 88}));
    ASSERT_TRUE(t1->mrbGetRule(ATT_DESC->hashValue(), words));
    EXPECT_EQ(words, (std::vector<int>{1, 4, 3, 77, 88}));

    bool differs = false;
    ASSERT_TRUE(t1->hasRuleChangedBetween(0, deleted, 0, ruled, *ATT_DESC, differs));
    EXPECT_TRUE(differs);
    ASSERT_TRUE(t1->hasMrbRuleChangedBetween(0, deleted, 0, ruled, ATT_DESC->hashValue(), differs));
    EXPECT_TRUE(differs);
    // The description's value did change between these sessions, but its rule did not, so the two
    // are compared separately. The flag was true before the call.
    ASSERT_TRUE(t1->hasRuleChangedBetween(0, made, 0, changed, *ATT_DESC, differs));
    EXPECT_FALSE(differs);
}

}  // namespace
}  // namespace krv::testing
