// The comparison session against saved sessions of one multiwrite database:
// a team described in one session, its description rewritten in the next, a
// second team deleted in a third, and a team made since and not saved.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/db_comparison_session.h"
#include "database/objects/db_element.h"
#include "database/project/files/db_db.h"
#include "system_area.h"
#include "runtime/messages/mr_message.h"

namespace krv::testing {
namespace {

class ComparisonSession : public SystemArea {
protected:
    void SetUp() override {
        SystemArea::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        t1 = world->mrbCreate(0, NOUN_TEAM);
        t2 = world->mrbCreate(1, NOUN_TEAM);
        ASSERT_TRUE(t1.isOK() && t2.isOK()) << DB_ElementActual::returnError().Format();
        ASSERT_TRUE(describe(t1, "old"));
        ASSERT_TRUE(system->saveWork("made"));
        made = system->latestSession();
        ASSERT_TRUE(describe(t1, "new"));
        ASSERT_TRUE(system->saveWork("changed"));
        changed = system->latestSession();
        ASSERT_TRUE(t2->mrbDelete()) << DB_ElementActual::returnError().Format();
        ASSERT_TRUE(system->saveWork("deleted"));
        deleted = system->latestSession();
        t3 = world->mrbCreate(2, NOUN_TEAM);
        ASSERT_TRUE(t3.isOK());
        session()->clear();
    }

    void TearDown() override {
        session()->clear();
        SystemArea::TearDown();
    }

    static DB_ComparisonSession* session() { return DB_ComparisonSession::instance(); }
    static std::pair<int, int> message() {
        const MR_Message& error = session()->returnError();
        return {error.ModuleNumber(), error.MessageNumber()};
    }

    DB_Element t1, t2, t3;
    int made = 0, changed = 0, deleted = 0;
};

TEST_F(ComparisonSession, TheListKeepsOneEntryADatabaseInItsPlace) {
    int extract = -1, session_number = -1;
    EXPECT_FALSE(session()->isDBInList(system.get()));
    EXPECT_EQ(message(), std::make_pair(43, 601));

    ASSERT_TRUE(session()->addDB(system.get(), 0, made)) << session()->returnError().Format();
    ASSERT_TRUE(session()->isDBInList(system.get(), extract, session_number));
    EXPECT_EQ(extract, system->extractNumber());
    EXPECT_EQ(session_number, made);

    ASSERT_TRUE(session()->addDB(system.get(), 0, changed));
    std::vector<DB_DB*> listed;
    session()->allDBsInlist(listed);
    EXPECT_EQ(listed, std::vector<DB_DB*>{system.get()});
    ASSERT_TRUE(session()->isDBInList(t1, extract, session_number));
    EXPECT_EQ(session_number, changed);

    // A session never saved: the kernel's message, the entry as it was.
    EXPECT_FALSE(session()->addDB(system.get(), 0, deleted + 5));
    EXPECT_EQ(message(), std::make_pair(43, 50));
    EXPECT_EQ(session()->returnError().Int(1), deleted + 5);
    ASSERT_TRUE(session()->isDBInList(system.get(), extract, session_number));
    EXPECT_EQ(session_number, changed);

    int year = 0, month = 0, day = 0, time = 0;
    EXPECT_FALSE(session()->date(year, month, day, time));
    EXPECT_TRUE(session()->stamp().isNull());
    session()->removeDB(system.get());
    EXPECT_FALSE(session()->isDBInList(system.get()));
}

TEST_F(ComparisonSession, SwitchingAndTogglingChangeTheListedDatabasesOnly) {
    EXPECT_FALSE(session()->switchOld(system.get()));
    EXPECT_EQ(message(), std::make_pair(43, 601));
    EXPECT_FALSE(system->isSwitched());

    ASSERT_TRUE(session()->addDB(system.get(), 0, changed));
    ASSERT_TRUE(session()->switchold());
    EXPECT_TRUE(session()->isDBswitched(system.get()));
    // T2 is still there in the old state.
    EXPECT_TRUE(t2->isValid());
    ASSERT_TRUE(session()->toggle());
    EXPECT_FALSE(session()->isDBswitched(system.get()));
    EXPECT_FALSE(t2->isValid());
    // A type no listed database has is left alone.
    ASSERT_TRUE(session()->switchold(system->type() + 1));
    EXPECT_FALSE(system->isSwitched());
    ASSERT_TRUE(session()->toggle(system.get()));
    EXPECT_TRUE(system->isSwitched());
    ASSERT_TRUE(session()->switchBack());
    EXPECT_FALSE(system->isSwitched());
}

TEST_F(ComparisonSession, CreationDeletionAndModificationSinceTheOldState) {
    struct Case {
        const char* name;
        DB_Element* element;
        int* since;
        bool created, deleted, modified, descModified;
    };
    const Case cases[] = {
        {"described since", &t1, &made, false, false, true, true},
        {"unchanged since", &t1, &changed, false, false, false, false},
        // Its description can be read in the old state only.
        {"deleted since", &t2, &changed, false, true, false, true},
        // Its description cannot be read in the old state: one read fails.
        {"made since", &t3, &deleted, true, false, true, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(session()->addDB(system.get(), 0, *c.since)) << c.name;
        bool created = !c.created, gone = !c.deleted, modified = !c.descModified;
        ASSERT_TRUE(session()->isCreated(*c.element, created)) << c.name;
        ASSERT_TRUE(session()->isDeleted(*c.element, gone)) << c.name;
        ASSERT_TRUE(session()->isModified(*c.element, ATT_DESC, 0, modified)) << c.name;
        EXPECT_EQ(created, c.created) << c.name;
        EXPECT_EQ(gone, c.deleted) << c.name;
        EXPECT_EQ(modified, c.descModified) << c.name;
        EXPECT_FALSE(system->isSwitched()) << c.name;
        if (c.deleted) continue;
        modified = !c.modified;
        ASSERT_TRUE(session()->isModified(*c.element, modified)) << c.name << session()->returnError().Format();
        EXPECT_EQ(modified, c.modified) << c.name;
    }
}

TEST_F(ComparisonSession, QueriesGiveBackTheSwitchStateTheyFound) {
    ASSERT_TRUE(session()->addDB(system.get(), 0, made));
    ASSERT_TRUE(session()->switchOld(system.get()));
    bool answer = false;
    ASSERT_TRUE(session()->isDeleted(t2, answer));
    EXPECT_TRUE(answer);
    EXPECT_TRUE(system->isSwitched());
    ASSERT_TRUE(session()->isModified(t1, ATT_DESC, 0, answer));
    // Switched, "now" is the old state and the other state the current one.
    EXPECT_TRUE(answer);
    EXPECT_TRUE(system->isSwitched());
    // An attribute kind no value form reads switches nothing.
    ASSERT_TRUE(session()->isModified(t1, ATT_UNKNOWN, 0, answer));
    EXPECT_FALSE(answer);
    EXPECT_TRUE(system->isSwitched());
    ASSERT_TRUE(session()->switchBack());
}

TEST_F(ComparisonSession, AModifiedMemberMakesItsOwnerADependeeChange) {
    ASSERT_TRUE(session()->addDB(system.get(), 0, made));
    bool modified = false;
    ASSERT_TRUE(session()->isDependeeModified(world, modified)) << session()->returnError().Format();
    EXPECT_TRUE(modified);
    ASSERT_TRUE(session()->isDependeeModified(t2, modified));
    EXPECT_FALSE(modified);

    std::vector<DB_DB*> databases;
    std::vector<int> sessions;
    // The world and its members share one database: one pair.
    ASSERT_TRUE(session()->dbSesModified(world, 1, false, databases, sessions));
    EXPECT_EQ(databases, std::vector<DB_DB*>{system.get()});
    EXPECT_EQ(sessions.size(), 1u);
}

TEST_F(ComparisonSession, AnElementOfNoOpenDatabaseIsRefused) {
    bool created = false;
    EXPECT_FALSE(session()->isCreated(DB_Element(), created));
    EXPECT_EQ(message(), std::make_pair(2, 205));
    EXPECT_FALSE(session()->isModified(t1, created));
    EXPECT_EQ(message(), std::make_pair(43, 601));
}

}  // namespace
}  // namespace krv::testing
