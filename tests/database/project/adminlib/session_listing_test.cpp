// The session listing of a database: newest first, as many as the selector
// asks, each with its date, user and comment.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/adminlib/administration_routines.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/mdb_fixture/mdb_project.h"
#include "system/text/name_codes.h"
#include "runtime/output/channels.h"
#include "runtime/output/streams.h"

namespace krv::testing {
namespace {

// Builds a database with a known history of five sessions and checks what QSESS writes about it.
// SetUp opens the MDB for writing, saves until session 5 exists, makes /S1 current and collects
// the request stream. The tests then call listing with a selector and compare the raw lines or the
// session numbers picked out of them.
constexpr int32_t kWrite = 2;

// Database 1 with five sessions: mkproject's, then saves of a change to /S1
// up to session 5, each commented "change <session>".
class SessionListing : public MdbProject {
protected:
    void SetUp() override {
        MdbProject::SetUp();
        ProjectLayout layout;
        layout.databases = {{1, 1, "update", {"/S1"}}};
        build(layout);
        ASSERT_FALSE(HasFatalFailure());
        set_slot({1}, {kWrite});
        ASSERT_TRUE(DB_MDB::instance()->openMDB(false, true)) << DB_MDB::instance()->returnError().Format();
        DB_DB* database = DB_MDB::instance()->getDB(0);
        // The project may already have more than one session, so the loop continues from the
        // latest number; this check ensures that at least one commented save is still to be made.
        ASSERT_LT(database->latestSession(), 5);
        for (int session = database->latestSession() + 1; session <= 5; ++session) {
            ASSERT_TRUE(DB_MDB::instance()->findElement("/S1")->elGoto());
            int32_t characters = 0;
            // The text contains the session number, so every round changes the attribute and each
            // save has something new to store.
            const std::string text = "text " + std::to_string(session);
            ASSERT_NE(db_put_string(name_code("DESC"), text, characters), 0) << db_last_error();
            ASSERT_TRUE(database->saveWork("change " + std::to_string(session)))
                << database->returnError().Format();
        }
        ASSERT_EQ(database->latestSession(), 5);
        // QSESS is given only a selector, not a database. With /S1 current, the listing is headed
        // by the database that holds it.
        ASSERT_TRUE(DB_MDB::instance()->findElement("/S1")->elGoto());
        collect(kRequestStream, requests);
        OCSEL("RQUEST");
    }

    // The lines QSESS writes for the selector.
    std::vector<std::string> listing(int32_t selector) {
        // The collector keeps adding lines, so those of an earlier listing are dropped first.
        requests.lines.clear();
        QSESS(selector);
        return requests.lines;
    }

    // The session numbers of the "Session n:" lines.
    static std::vector<int> sessions(const std::vector<std::string>& lines) {
        std::vector<int> numbers;
        for (const std::string& line : lines) {
            // Only lines that begin with "Session " count, which leaves out "Last saved session
            // number 5". The number starts at position 8, and stoi stops at the colon: "Session
            // 5:" gives 5.
            if (line.rfind("Session ", 0) == 0) numbers.push_back(std::stoi(line.substr(8)));
        }
        return numbers;
    }

    RegisteredCollector requests;
};

TEST_F(SessionListing, HeadingThenTheSessionsNewestFirst) {
    // A negative selector is a count: -3 asks for the last three sessions, here 5, 4 and 3.
    const std::vector<std::string> lines = listing(-3);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Db *TEAM/D1, number 1");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Last saved session number 5");
    EXPECT_EQ(sessions(lines), (std::vector<int>{5, 4, 3}));
    EXPECT_EQ(lines[3], "Session 5:");
    EXPECT_NE(lines[4].find(" Date: "), std::string::npos) << lines[4];
    EXPECT_NE(lines[4].find(" User: "), std::string::npos) << lines[4];
    EXPECT_NE(lines[4].find(" Description: change 5"), std::string::npos) << lines[4];
}

TEST_F(SessionListing, TheSelectorChoosesHowFarBack) {
    // Zero lists the latest session only. A positive selector is the oldest session to show, so 4
    // gives 5 and 4, and 1 gives all five. A count beyond the history, such as -9, ends at session
    // 1.
    EXPECT_EQ(sessions(listing(0)), std::vector<int>{5});
    EXPECT_EQ(sessions(listing(4)), (std::vector<int>{5, 4}));
    EXPECT_EQ(sessions(listing(1)), (std::vector<int>{5, 4, 3, 2, 1}));
    EXPECT_EQ(sessions(listing(-9)), (std::vector<int>{5, 4, 3, 2, 1}));
    // The lowest integer cannot be negated: it still asks for every session.
    EXPECT_EQ(sessions(listing(INT_MIN)), (std::vector<int>{5, 4, 3, 2, 1}));
}

TEST_F(SessionListing, ASessionBeyondTheLastIsNamedAsMissing) {
    // Session 9 lies beyond the latest, 5, so no session is listed and the last line names the
    // number asked for.
    const std::vector<std::string> lines = listing(9);
    EXPECT_TRUE(sessions(lines).empty());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "This db does not contain session number 9");
}

}  // namespace
}  // namespace krv::testing
