// Get, save and quit work, and what the database-change listeners hear of
// them: sessions of other processes are reported, the user's own is not, and
// a failed look at the old session tells nobody that it was shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/kernel/interface/error_state.h"
#include "database/objects/db_db_plugger.h"
#include "database/project/files/db_db.h"
#include "project_area.h"
#include "support/child_process.h"

namespace krv::testing {
namespace {

// What one listener heard, in order.
struct Heard {
    std::string event;
    int from = 0;
    int to = 0;
    bool operator==(const Heard&) const = default;
};

// Listeners stay registered for the life of the process, so one is made for
// the whole program and emptied before each test.
class RecordingListener : public DB_DBMngr {
public:
    static RecordingListener& instance() {
        static RecordingListener* listener = [] {
            static RecordingListener made;
            DB_DBPlugger::instance().addPlug(&made);
            return &made;
        }();
        return *listener;
    }

    void clearCache() override { ++cache_clears; }
    void preGetWork(DB_DB*, const DB_RawChanges&, int from, int to) override {
        heard.push_back({"pre", from, to});
    }
    void postGetWork(DB_DB*, const DB_RawChanges&, int from, int to) override {
        heard.push_back({"post", from, to});
    }

    std::vector<Heard> heard;
    int cache_clears = 0;
};

// A multi-location database whose listeners' view is lost (session 0), so that the
// look back at the session they saw cannot be had.
class LostViewPlurion : public DB_DBPlurion {
public:
    void loseView() { viewSession_ = 0; }
};

class Work : public ProjectArea {
protected:
    void SetUp() override {
        ProjectArea::SetUp();
        listener().heard.clear();
        listener().cache_clears = 0;
    }

    static RecordingListener& listener() { return RecordingListener::instance(); }

    // The multi-location database is a multiwrite database whose kind keeps
    // the general get-work step: other processes write sessions into it
    // while this one works.
    std::unique_ptr<DB_DBPlurion> made_plurion() {
        auto plurion = std::make_unique<DB_DBPlurion>();
        EXPECT_TRUE(plurion->create());
        make_world(*plurion, "/*");
        EXPECT_TRUE(plurion->saveWork("world"));
        return plurion;
    }

    // Another process opens the database for writing and saves one
    // session per name, each with a world of that name.
    int others_save(const std::vector<std::string>& names) {
        const int child = ++children_;
        return run_in_child([&] {
            restart_in_child(child);
            FAIL_CHILD_IF(HasFailure(), 2);
            DB_DBPlurion plurion;
            FAIL_CHILD_IF(!plurion.openWrite(), 3);
            for (const std::string& name : names) {
                make_world(plurion, name);
                FAIL_CHILD_IF(!plurion.saveWork(name), 4);
            }
            FAIL_CHILD_IF(!plurion.close(), 5);
            return 0;
        });
    }

    int children_ = 0;
};

TEST_F(Work, SessionsOfOthersBroughtInByASaveAreReportedButNotTheOwn) {
    auto plurion = made_plurion();
    const int32_t viewed = plurion->currentSession();
    listener().heard.clear();
    ASSERT_EQ(others_save({"/ONE", "/TWO"}), 0);

    make_world(*plurion, "/MINE");
    ASSERT_TRUE(plurion->saveWork("mine"));
    const int32_t now = plurion->currentSession();
    EXPECT_EQ(now, viewed + 3);
    EXPECT_EQ(listener().heard, (std::vector<Heard>{{"pre", viewed, now - 1}, {"post", viewed, now - 1}}));
    EXPECT_FALSE(plurion->findElement("/TWO").isNull());
    EXPECT_FALSE(plurion->isSwitched());

    // A save that brings in nothing but the own session reports nothing.
    listener().heard.clear();
    make_world(*plurion, "/MORE");
    ASSERT_TRUE(plurion->saveWork("more"));
    EXPECT_TRUE(listener().heard.empty());
    EXPECT_TRUE(plurion->close());
}

TEST_F(Work, GetWorkReportsWhatArrivedAndNothingWhenNothingDid) {
    auto plurion = made_plurion();
    ASSERT_TRUE(plurion->close());
    ASSERT_TRUE(plurion->openRead(0));
    const int32_t viewed = plurion->currentSession();

    listener().heard.clear();
    listener().cache_clears = 0;
    ASSERT_TRUE(plurion->getWork());
    EXPECT_TRUE(listener().heard.empty());
    EXPECT_GE(listener().cache_clears, 1);

    ASSERT_EQ(others_save({"/ONE", "/TWO"}), 0);
    ASSERT_TRUE(plurion->getWork());
    EXPECT_EQ(plurion->currentSession(), viewed + 2);
    EXPECT_EQ(listener().heard, (std::vector<Heard>{{"pre", viewed, viewed + 2}, {"post", viewed, viewed + 2}}));
    EXPECT_FALSE(plurion->findElement("/ONE").isNull());
    EXPECT_TRUE(plurion->close());
}

TEST_F(Work, AFailedLookAtTheOldSessionTellsNoListenerOfIt) {
    LostViewPlurion plurion;
    ASSERT_TRUE(plurion.create());
    make_world(plurion, "/*");
    ASSERT_TRUE(plurion.saveWork("world"));
    ASSERT_EQ(others_save({"/ONE", "/TWO"}), 0);
    make_world(plurion, "/MINE");
    plurion.loseView();
    listener().heard.clear();
    listener().cache_clears = 0;
    EXPECT_TRUE(plurion.saveWork("mine"));
    EXPECT_TRUE(listener().heard.empty());
    EXPECT_GE(listener().cache_clears, 1);
    EXPECT_FALSE(plurion.isSwitched());
    EXPECT_FALSE(plurion.findElement("/TWO").isNull());

    // The same for get work of a reader.
    ASSERT_TRUE(plurion.close());
    ASSERT_TRUE(plurion.openRead(0));
    ASSERT_EQ(others_save({"/THREE"}), 0);
    plurion.loseView();
    listener().heard.clear();
    EXPECT_TRUE(plurion.getWork());
    EXPECT_TRUE(listener().heard.empty());
    EXPECT_FALSE(plurion.findElement("/THREE").isNull());
    EXPECT_TRUE(plurion.close());
}

TEST_F(Work, WhatEachOperationDoesByAccessAndMode) {
    // The communication database is an overwrite database: its one session
    // is rewritten by each save.
    DB_DBComms comms;
    ASSERT_TRUE(comms.create());
    const DB_Element world = make_world(comms, "/*");
    describe(world, "saved");
    ASSERT_TRUE(comms.saveWork("world"));
    ASSERT_TRUE(comms.close());

    // Nothing to save in a database open for reading; get work of a reader
    // opens the latest state afresh.
    ASSERT_TRUE(comms.openRead(0));
    EXPECT_TRUE(comms.saveWork("nothing"));
    ASSERT_TRUE(comms.getWork());
    EXPECT_EQ(comms.openMode(), "READ");
    EXPECT_EQ(description_of(comms.getWorld()), "saved");
    ASSERT_TRUE(comms.close());

    // A closed database cannot get or quit work, and has nothing to save.
    EXPECT_FALSE(comms.getWork());
    EXPECT_EQ(comms.returnError().MessageNumber(), 47);
    EXPECT_FALSE(comms.quitWork());
    EXPECT_TRUE(comms.saveWork("closed"));
}

TEST_F(Work, QuitWorkThrowsTheUnsavedWorkAwayAndKeepsTheView) {
    auto plurion = made_plurion();
    const int32_t viewed = plurion->currentSession();
    make_world(*plurion, "/UNSAVED");
    listener().cache_clears = 0;
    ASSERT_TRUE(plurion->quitWork());
    EXPECT_TRUE(plurion->findElement("/UNSAVED").isNull());
    EXPECT_FALSE(plurion->findElement("/*").isNull());
    EXPECT_EQ(plurion->currentSession(), viewed);
    EXPECT_GE(listener().cache_clears, 1);
    EXPECT_TRUE(listener().heard.empty());
    EXPECT_TRUE(plurion->close());
}

TEST_F(Work, TheCallersCurrentElementSurvivesEveryOperation) {
    auto plurion = made_plurion();
    const DB_Element mine = make_world(*plurion, "/MINE");
    const std::vector<int32_t> current = kernel_current();
    ASSERT_EQ(current.size(), 2u);
    ASSERT_EQ(others_save({"/ONE"}), 0);

    EXPECT_TRUE(plurion->saveWork("mine"));
    EXPECT_EQ(kernel_current(), current);
    EXPECT_TRUE(plurion->getWork());
    EXPECT_EQ(kernel_current(), current);
    EXPECT_TRUE(plurion->quitWork());
    EXPECT_EQ(kernel_current(), current);

    DB_DBMisc misc;
    EXPECT_FALSE(misc.getWork());
    EXPECT_EQ(kernel_current(), current);
    EXPECT_FALSE(misc.quitWork());
    EXPECT_EQ(kernel_current(), current);
    EXPECT_TRUE(plurion->close());
}

}  // namespace
}  // namespace krv::testing
