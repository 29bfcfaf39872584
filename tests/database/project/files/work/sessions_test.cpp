// The session history and header fields of a database file, read with the
// database open and from the bare file, the look at an old session and back,
// cloning, names, dead users and parking.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/session_calls.h"
#include "database/project/files/db_db.h"
#include "project_area.h"
#include "support/fixed_clock.h"

namespace krv::testing {
namespace {

// The system database: a multiwrite database, whose saves add sessions (an
// overwrite database keeps rewriting its one session).
class Sessions : public ProjectArea {
protected:
    // Made with its world in session 1, then one session per name, each
    // adding a world of that name and commented with it.
    std::unique_ptr<DB_DBSystem> made_with_sessions(const std::vector<std::string>& names) {
        auto system = std::make_unique<DB_DBSystem>();
        EXPECT_TRUE(system->create());
        world = make_world(*system, "/*");
        for (const std::string& name : names) {
            make_world(*system, name);
            EXPECT_TRUE(system->saveWork(name));
        }
        return system;
    }

    static std::pair<int, int> message(const DB_DB& database) {
        return {database.returnError().ModuleNumber(), database.returnError().MessageNumber()};
    }

    DB_Element world;
};

TEST_F(Sessions, SavesMakeAChainOfSessionsWithTheirCommentsAndUser) {
    auto misc = made_with_sessions({});
    EXPECT_EQ(misc->currentSession(), 1);
    EXPECT_EQ(misc->latestSession(), 1);
    ASSERT_TRUE(misc->saveWork("first comment"));
    make_world(*misc, "/SECOND");
    ASSERT_TRUE(misc->saveWork("second comment"));

    std::vector<int32_t> sessions;
    misc->allSessions(sessions);
    EXPECT_EQ(sessions, (std::vector<int32_t>{3, 2, 1}));
    std::string text;
    ASSERT_TRUE(misc->description(3, text));
    EXPECT_EQ(text, "second comment");
    ASSERT_TRUE(misc->username(3, text));
    EXPECT_EQ(text.substr(0, kUser.size()), kUser);
    int32_t previous = 0;
    ASSERT_TRUE(misc->previousSession(3, previous));
    EXPECT_EQ(previous, 2);
    // A master's sessions have no owning session: 0, not the kernel's -1.
    int32_t linked = -5;
    ASSERT_TRUE(misc->linkedSession(3, linked));
    EXPECT_EQ(linked, 0);
    EXPECT_EQ(misc->fileSize(0), misc->fileSize(3));
    EXPECT_GT(misc->fileSize(0), 0);
    ASSERT_TRUE(misc->date(3, text));
    EXPECT_EQ(text.size(), 17u);
    EXPECT_FALSE(misc->hasChangedThisSession());
    make_world(*misc, "/THIRD");
    EXPECT_TRUE(misc->hasChangedThisSession());
    EXPECT_TRUE(misc->quitWork());
    EXPECT_TRUE(misc->close());
}

TEST_F(Sessions, BadSessionsAndKeysAreRefusedWithTheirMessages) {
    auto misc = made_with_sessions({"/ONE"});
    std::string text;
    int32_t value = 7;
    for (const int32_t session : {0, -1, 3, 99}) {
        EXPECT_FALSE(misc->description(session, text)) << session;
        EXPECT_EQ(message(*misc), std::make_pair(43, 50)) << session;
        EXPECT_EQ(misc->returnError().Int(1), session);
        EXPECT_FALSE(misc->primaryFlag(session, value)) << session;
        EXPECT_EQ(value, 0);
    }
    EXPECT_EQ(db_last_error(), 0);

    EXPECT_FALSE(misc->headerInfo(1, 12345, value));
    EXPECT_EQ(message(*misc), std::make_pair(43, 413));
    EXPECT_EQ(misc->returnError().Int(2), 12345);
    EXPECT_NE(misc->returnError().Int(1), 0);
    EXPECT_EQ(db_last_error(), 0);

    EXPECT_FALSE(misc->setCompactNumber(5));
    EXPECT_EQ(message(*misc), std::make_pair(43, 398));

    // Switching to a session that is not there leaves the switch as it was.
    EXPECT_FALSE(misc->switchToOldSession(1, 9));
    EXPECT_EQ(message(*misc), std::make_pair(43, 50));
    EXPECT_FALSE(misc->isSwitched());
    EXPECT_TRUE(misc->close());

    // Nothing is read from a closed database.
    EXPECT_EQ(misc->currentSession(), 0);
    EXPECT_FALSE(misc->description(1, text));
    EXPECT_EQ(message(*misc), std::make_pair(43, 47));
}

TEST_F(Sessions, TheBareFileAnswersAsTheOpenDatabaseDoes) {
    auto misc = made_with_sessions({"/ONE", "/TWO"});
    std::vector<int32_t> buckets_open;
    ASSERT_TRUE(misc->headerInfo(1, kDbBucketListItem, buckets_open));
    // Each bucket is a reference pair: the kernel counts references.
    std::array<int32_t, 512> raw{};
    int32_t references = 256;
    ASSERT_TRUE(db_get_header_ref_array(misc->number(), 1, kDbBucketListItem, raw, references));
    EXPECT_EQ(buckets_open.size(), 2u * static_cast<std::size_t>(references));
    ASSERT_TRUE(misc->close());

    ASSERT_TRUE(misc->openFileRead());
    EXPECT_FALSE(misc->isOpen());
    EXPECT_EQ(misc->latestSession(), 3);
    std::string text;
    ASSERT_TRUE(misc->description(2, text));
    EXPECT_EQ(text, "/ONE");
    std::vector<int32_t> sessions;
    misc->allSessions(sessions);
    EXPECT_EQ(sessions, (std::vector<int32_t>{3, 2, 1}));
    std::vector<int32_t> buckets_file;
    ASSERT_TRUE(misc->headerInfo(1, kDbBucketListItem, buckets_file));
    EXPECT_EQ(buckets_file, buckets_open);

    // The bare file's header is not written behind the kernel's back.
    // A multiwrite database's file is opened for queued reading.
    EXPECT_EQ(misc->openMode(), "FILEWRITE");
    EXPECT_FALSE(misc->setHeaderInfo(kDbNextBucketItem, 3));
    EXPECT_EQ(message(*misc), std::make_pair(43, 415));
    EXPECT_EQ(misc->returnError().Int(2), kDbNextBucketItem);
    EXPECT_TRUE(misc->close());
}

TEST_F(Sessions, AnOldSessionIsShownUntilSwitchedBack) {
    auto misc = made_with_sessions({"/ONE", "/TWO"});
    ASSERT_TRUE(misc->switchToOldSession(0, 2));
    EXPECT_TRUE(misc->isSwitched());
    int32_t extract = 0;
    int32_t session = 0;
    misc->currentSwitch(extract, session);
    EXPECT_EQ(extract, 1);
    EXPECT_EQ(session, 2);
    EXPECT_FALSE(misc->findElement("/ONE").isNull());
    EXPECT_TRUE(misc->findElement("/TWO").isNull());
    // Already there; then from one old session to another.
    EXPECT_TRUE(misc->switchToOldSession(1, 2));
    ASSERT_TRUE(misc->switchToOldSession(1, 1));
    EXPECT_TRUE(misc->findElement("/ONE").isNull());
    ASSERT_TRUE(misc->switchBackSession());
    EXPECT_FALSE(misc->isSwitched());
    ASSERT_TRUE(misc->switchToLatestSession());
    misc->currentSwitch(extract, session);
    EXPECT_EQ(session, 3);
    ASSERT_TRUE(misc->switchToOldSession(0, 0));
    EXPECT_FALSE(misc->isSwitched());
    ASSERT_TRUE(misc->close());

    // A reader asked for the session it shows is not switched at all.
    ASSERT_TRUE(misc->openRead(2));
    EXPECT_TRUE(misc->findElement("/TWO").isNull());
    ASSERT_TRUE(misc->switchToOldSession(0, 2));
    EXPECT_FALSE(misc->isSwitched());
    EXPECT_TRUE(misc->close());
}

TEST_F(Sessions, TheSessionBeforeADateDropsTheSessionsSeconds) {
    auto misc = std::make_unique<DB_DBSystem>();
    {
        FixedClock clock({2026, 3, 5, 10, 0, 0});
        ASSERT_TRUE(misc->create());
        world = make_world(*misc, "/*");
        clock.advance((30 * 60 + 45) * 1000);  // 10:30:45
        ASSERT_TRUE(misc->saveWork("half past"));
        make_world(*misc, "/ELEVEN");
        clock.advance((3600 - 45 - 30 * 60 + 5 * 60) * 1000);  // 11:05:00
        ASSERT_TRUE(misc->saveWork("eleven"));
    }
    struct Case {
        std::array<int32_t, 4> when;
        bool found;
        int32_t session;
    };
    const auto at = [](int32_t day, int32_t hour, int32_t minute, int32_t second) {
        return std::array<int32_t, 4>{2026, 3, day * 24 + hour, minute * 60 + second};
    };
    const Case cases[] = {
        {at(6, 0, 0, 0), true, 3},       // later than every session: the current one
        {at(5, 11, 5, 0), true, 3},      // the same minute
        {at(5, 11, 4, 59), true, 2},
        {at(5, 10, 30, 20), true, 2},    // 10:30:45 counts as 10:30
        {at(5, 10, 29, 59), true, 1},
        {at(5, 10, 0, 0), true, 1},
        {at(5, 9, 59, 0), false, 0},     // before the first session
        {at(4, 23, 0, 0), false, 0},
    };
    for (const Case& c : cases) {
        int32_t session = -1;
        EXPECT_EQ(misc->sessionBeforeDate(c.when, session), c.found) << c.when[2] << " " << c.when[3];
        if (c.found) {
            EXPECT_EQ(session, c.session) << c.when[2] << " " << c.when[3];
        }
    }
    EXPECT_TRUE(misc->close());
}

TEST_F(Sessions, CloningAnOldSessionLeavesTheDatabaseClosed) {
    auto misc = made_with_sessions({"/ONE", "/TWO"});
    ASSERT_TRUE(misc->cloneSession(2, "back to one"));
    EXPECT_EQ(misc->openMode(), "CLOSED");
    ASSERT_TRUE(misc->openRead(0));
    EXPECT_EQ(misc->latestSession(), 4);
    std::string text;
    ASSERT_TRUE(misc->description(4, text));
    EXPECT_EQ(text, "back to one");
    EXPECT_FALSE(misc->findElement("/ONE").isNull());
    EXPECT_TRUE(misc->findElement("/TWO").isNull());
    ASSERT_TRUE(misc->close());

    EXPECT_FALSE(misc->cloneSession(40, "none"));
    EXPECT_EQ(message(*misc), std::make_pair(1, 284));
    EXPECT_EQ(misc->returnError().Int(1), 40);
    EXPECT_EQ(misc->openMode(), "CLOSED");
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(Sessions, ElementsByNameDeadUsersAndParking) {
    auto misc = made_with_sessions({"/ONE"});
    EXPECT_EQ(misc->getWorld(), world);
    EXPECT_TRUE(misc->getMark().isNull());
    const DB_Element other = make_world(*misc, "/OTHER");
    EXPECT_EQ(misc->findElement("/OTHER"), other);
    EXPECT_TRUE(misc->findElement("/MISSING").isNull());
    EXPECT_EQ(db_last_error(), 0);

    // The kernel finds no claims of that user: nothing to remove is success.
    ASSERT_TRUE(misc->saveWork("/OTHER"));
    ASSERT_TRUE(misc->close());
    ASSERT_TRUE(misc->openFileWrite());
    EXPECT_TRUE(misc->expunge(7));
    EXPECT_EQ(db_last_error(), 0);
    ASSERT_TRUE(misc->close());

    ASSERT_TRUE(misc->openRead(0));
    EXPECT_EQ(DB_DB::findDB(misc->number()), misc.get());
    misc->suspend();
    EXPECT_EQ(DB_DB::findDB(misc->number()), nullptr);
    misc->restore();
    EXPECT_EQ(DB_DB::findDB(misc->number()), misc.get());
    EXPECT_EQ(misc->getWorld(), world);
    EXPECT_TRUE(misc->close());
}

}  // namespace
}  // namespace krv::testing
