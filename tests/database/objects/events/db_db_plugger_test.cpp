// The broadcasters: call order, listeners added twice or during a broadcast,
// and the MDB events reaching the module's own plugs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/objects/db_db_plugger.h"
#include "tests/database/objects/events/event_log.h"

namespace {

// Listeners here write one text per call into a single list that lives as long as the program, and
// the tests broadcast through the plugger instances and compare that list, or the shared event
// log, with the expected order. The listeners are locals of the test bodies, registered by
// address, so the fixture puts the broadcasters' earlier listeners back once a body is over. It
// does not empty the list of calls, so a test clears that itself after registering and before the
// broadcast it checks.
std::vector<std::string>& calls() {
    static std::vector<std::string> log;
    return log;
}

class Named : public DB_DBMngr {
public:
    explicit Named(std::string name) : name_(std::move(name)) {}
    void setMark(int mark) override { calls().push_back(name_ + " " + std::to_string(mark)); }
    void clearFirstMark(int mark) override { calls().push_back(name_ + " first " + std::to_string(mark)); }

private:
    std::string name_;
};

// Registers a late listener during its first setMark.
class Registrar : public DB_DBMngr {
public:
    void setMark(int /*mark*/) override {
        // late_ is handed over by address, so this object has to outlive the registration. Without
        // the flag each further broadcast would add late_ again, and a listener added twice is
        // called twice.
        if (!registered_) DB_DBPlugger::instance().addPlug(&late_);
        registered_ = true;
    }
    Named late_{"late"};

private:
    bool registered_ = false;
};

// Each test's listeners hear only its own broadcasts.
class DBPlugger : public ::testing::Test {
    // Made before the test body runs and gone after it. Making it also registers the program's
    // log, so the saved listeners include the log and putting them back does not lose it.
    krv::testing::KeptListeners kept_;
};
using MDBPlugger = DBPlugger;

TEST_F(DBPlugger, CallsListenersInRegistrationOrderTwiceWhenAddedTwice) {
    Named first("first");
    Named second("second");
    DB_DBPlugger& plugger = DB_DBPlugger::instance();
    plugger.addPlug(&first);
    plugger.addPlug(&second);
    // The same address goes in a second time and keeps both places, so one setMark(4) gives first,
    // second, first.
    plugger.addPlug(&first);
    calls().clear();
    plugger.setMark(4);
    plugger.clearFirstMark(2);
    EXPECT_EQ(calls(), (std::vector<std::string>{"first 4", "second 4", "first 4", "first first 2",
                                                 "second first 2", "first first 2"}));
}

TEST_F(DBPlugger, ListenerAddedDuringABroadcastHearsTheNextOne) {
    Registrar registrar;
    DB_DBPlugger& plugger = DB_DBPlugger::instance();
    plugger.addPlug(&registrar);
    calls().clear();
    plugger.setMark(1);
    // late_ is already registered when the broadcast of mark 1 goes on, but that walk must not
    // reach it.
    EXPECT_TRUE(std::find(calls().begin(), calls().end(), "late 1") == calls().end());
    calls().clear();
    plugger.setMark(2);
    // late_ was registered last, so its text is the last one in the list.
    EXPECT_EQ(calls().back(), "late 2");
}

// Takes itself off during its first setMark.
class Leaver : public Named {
public:
    Leaver() : Named("leaver") {}
    void setMark(int mark) override {
        // Logged before the removal, so the list shows that the leaver did hear the mark during
        // which it left.
        Named::setMark(mark);
        DB_DBPlugger::instance().removePlug(this);
    }
};

TEST_F(DBPlugger, AListenerTakenOffHearsNoMoreAndOneLeavingDuringABroadcastIsSafe) {
    Named first("first");
    Named second("second");
    Leaver leaver;
    DB_DBPlugger& plugger = DB_DBPlugger::instance();
    plugger.addPlug(&first);
    plugger.addPlug(&leaver);
    plugger.addPlug(&second);
    calls().clear();
    plugger.setMark(1);
    plugger.setMark(2);
    // Only second is left after this, so mark 3 adds a single text.
    plugger.removePlug(&first);
    plugger.setMark(3);
    // The walk that saw the leaver go passes over the one moved into its
    // place; every later broadcast reaches the listeners still there.
    EXPECT_EQ(calls(), (std::vector<std::string>{"first 1", "leaver 1", "first 2", "second 2", "second 3"}));
}

TEST_F(DBPlugger, EventsReachTheSlotWithTheirArguments) {
    // Fetching the log also empties it, so this has to come before the broadcasts under test.
    krv::testing::EventLog& log = krv::testing::event_log();
    const DB_DBPlugger& plugger = DB_DBPlugger::instance();
    plugger.clearCache();
    plugger.clearAllMarks();
    plugger.refreshed(DB_Element());  // not overridden: the base does nothing
    EXPECT_EQ(log.events, (std::vector<std::string>{"clearCache", "clearAllMarks"}));
}

TEST_F(DBPlugger, CopyKeepsTheListeners) {
    krv::testing::EventLog& log = krv::testing::event_log();
    // Copied after the log was registered. The event raised on the copy arrives in the very same
    // log object, so a copy shares the listeners and does not duplicate them.
    const DB_DBPlugger copy(DB_DBPlugger::instance());
    copy.clearPending();
    EXPECT_EQ(log.events, std::vector<std::string>{"clearPending"});
}

class MdbLog : public DB_MDBMngr {
public:
    std::vector<std::string> events;
    void postOpenMDB() override { events.push_back("postOpen"); }
    void preCloseMDB() override { events.push_back("preClose"); }
    void postCloseMDB() override { events.push_back("postClose"); }
};

TEST_F(MDBPlugger, RaisesEachEventOnEveryListener) {
    MdbLog log;
    DB_MDBPlugger& plugger = DB_MDBPlugger::instance();
    // This log is not registered yet, so of the two postOpenMDB broadcasts it records only the
    // second.
    plugger.postOpenMDB();  // no listener yet: only the module's plugs
    plugger.addPlug(&log);
    plugger.postOpenMDB();
    plugger.preCloseMDB();
    plugger.postCloseMDB();
    EXPECT_EQ(log.events, (std::vector<std::string>{"postOpen", "preClose", "postClose"}));
}

TEST_F(MDBPlugger, SystemDatabasesAreAbsentWithoutAnOpenMdb) {
    EXPECT_EQ(DB_MDBPlugger::instance().systemDB(), nullptr);
    EXPECT_EQ(DB_MDBPlugger::instance().plurionOrSystemDB(), nullptr);
}

}  // namespace
