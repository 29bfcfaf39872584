// The memo of an old-session switch gives the database back the switch it
// had when the memo was made.
#include <gtest/gtest.h>

#include "database/project/files/db_db.h"
#include "system_fixture.h"

namespace krv::testing {
namespace {

using SwitchMemo = SystemDatabase;

TEST_F(SwitchMemo, RestoreReturnsToTheRememberedSwitch) {
    make_database_file("abc001", 1, 0, 3);
    MR_Message error;
    Owned database(DB_DB::constructFromFileName("/%ABC000%/abc001", error));
    ASSERT_NE(database, nullptr) << error.Format();
    ASSERT_TRUE(database->openRead(0)) << database->returnError().Format();
    const int32_t latest = database->latestSession();
    // With 2 or more sessions, latest - 1 is at least 1 and so names a real older session.
    ASSERT_GE(latest, 2);

    // One memo is made before the switch and one during it, so the two remember different states.
    DB_SwitchMemo unswitched(database.get());
    ASSERT_TRUE(database->switchToOldSession(1, latest - 1)) << database->returnError().Format();
    DB_SwitchMemo switched(database.get());
    ASSERT_TRUE(database->switchBackSession());
    EXPECT_FALSE(database->isSwitched());

    // The switch has already been undone, so restore() has to make it again, to session latest - 1
    // of extract 1.
    switched.restore();
    int32_t extract = -1;
    int32_t session = -1;
    database->currentSwitch(extract, session);
    EXPECT_EQ(extract, 1);
    EXPECT_EQ(session, latest - 1);
    // This memo remembers no switch, so restoring it has to undo the one in force.
    unswitched.restore();
    EXPECT_FALSE(database->isSwitched());
    EXPECT_TRUE(database->close());
}

}  // namespace
}  // namespace krv::testing
