/*
 * Takes the project object through naming, opening, closing, parking a second project, expunging,
 * creating and switching location, starting in most cases from project ABC. A project is named
 * with setName before open or create, and a failed call leaves its reason in returnError. The
 * tests work on process-wide state: the single instances of project, MDB and user, the databases
 * that findDB knows by number, and environment variables that give a project's folders. Many of
 * them note the pointer of ABC's system database first and compare it afterwards, which shows that
 * the same object was kept and not merely an equal one opened again.
 */
#include "database/project/session/db_project.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "abc_project.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/db_mdb_setup.h"
#include "database/project/session/db_user.h"
#include "database/project/sysdblib/session_values.h"
#include "system/files/project_id.h"
#include "tests/database/project/plzdblib/plzdblib_resets.h"

namespace krv::testing {
namespace {

// A second project's databases go under these same numbers, so findDB(kSystem) may answer with
// another project's database; only the pointer or the contents tell them apart.
constexpr int32_t kSystem = 8191;
constexpr int32_t kComms = 8190;
constexpr int32_t kMisc = 8189;

// UQPROJ gives one character code to each integer, so 65, 66, 67 becomes "ABC".
std::string project_code() {
    std::array<int32_t, 3> letters{};
    UQPROJ(letters);
    std::string code;
    for (const int32_t letter : letters) code += static_cast<char>(letter);
    return code;
}

class ProjectTest : public AbcProject {
protected:
    static DB_Project& project() { return *DB_Project::instance(); }

    void open_abc() {
        ASSERT_TRUE(project().setName("ABC")) << project().returnError().Format();
        ASSERT_TRUE(project().open()) << project().returnError().Format();
    }

    // ABC as open_abc leaves it.
    static void expect_abc_open(const DB_DB* system) {
        // Compares object with object: a system database closed and opened again in between would
        // not do, even with the same contents.
        EXPECT_EQ(DB_DB::findDB(kSystem), system);
        ASSERT_NE(system, nullptr);
        EXPECT_TRUE(system->isRead());
        EXPECT_FALSE(system->findElement("/*TEAM/MODEL").isNull());
        EXPECT_EQ(project().getName(), "ABC");
        EXPECT_EQ(project_code(), "ABC");
    }
};

TEST_F(ProjectTest, OpensTheAdministrationDatabasesAndClosesThemAgain) {
    open_abc();
    const DB_DB* system = DB_DB::findDB(kSystem);
    expect_abc_open(system);
    ASSERT_NE(DB_DB::findDB(kComms), nullptr);
    EXPECT_TRUE(DB_DB::findDB(kComms)->isRead());
    ASSERT_NE(DB_DB::findDB(kMisc), nullptr);
    // After an open this database is known to findDB but not open, unlike the other two, so
    // finding a database does not mean that it can be read.
    EXPECT_EQ(DB_DB::findDB(kMisc)->openMode(), "CLOSED");
    // The administration MDB, and the session's module from the status world.
    EXPECT_EQ(DB_MDB::instance()->ndbs(), 1);
    EXPECT_EQ(DB_MDB::instance()->defaultType(), 10);
    EXPECT_NE(session_values().module, (ElementWords{}));

    ASSERT_TRUE(project().close(true)) << project().returnError().Format();
    for (const int32_t number : {kSystem, kComms, kMisc}) EXPECT_EQ(DB_DB::findDB(number), nullptr) << number;
    EXPECT_EQ(DB_MDB::instance()->ndbs(), 0);
    EXPECT_FALSE(UQSETP());
    // Closing drops the databases and the setup state, but the project object keeps its name.
    EXPECT_EQ(project().getName(), "ABC");
}

TEST_F(ProjectTest, RefusedCodesLeaveTheOpenProjectAlone) {
    open_abc();
    const DB_DB* system = DB_DB::findDB(kSystem);
    struct Case {
        const char* code;
        const char* unset;  // a variable taken away first
        int number;
        const char* named;
    };
    // A code that is not three letters long or holds a slash gives 7. A well-formed code gives 9
    // when its 000 variable is missing and 260 when its MAC variable is. The message names the
    // variable or the code: XYZ without XYZMAC gives 260 and "XYZMAC".
    for (const Case& refused : {Case{"QQQ", nullptr, 9, "QQQ000"}, Case{"XYZ", "XYZ000", 9, "XYZ000"},
                                Case{"XYZ", "XYZMAC", 260, "XYZMAC"}, Case{"A/B", nullptr, 7, "A/B"},
                                Case{"ABCD", nullptr, 7, "ABCD"}, Case{"AB", nullptr, 7, "AB"},
                                Case{"", nullptr, 7, ""}}) {
        SCOPED_TRACE(refused.code);
        std::string kept;
        if (refused.unset != nullptr) {
            // The value is copied before unsetenv, since the pointer from getenv need not outlive
            // the change. The variable has to be set at this point, because a string cannot be
            // assigned from null.
            kept = std::getenv(refused.unset);
            ::unsetenv(refused.unset);
        }
        EXPECT_FALSE(project().setName(refused.code));
        EXPECT_EQ(project().returnError().ModuleNumber(), 43);
        EXPECT_EQ(project().returnError().MessageNumber(), refused.number);
        if (*refused.named != '\0') {
            EXPECT_EQ(project().returnError().Name(1), refused.named);
        }
        expect_abc_open(system);
        // Put back within the round, so that the next case lacks only its own variable.
        if (refused.unset != nullptr) ::setenv(refused.unset, kept.c_str(), 1);
    }
}

TEST_F(ProjectTest, FinishWithoutAProjectIsFalse) { EXPECT_FALSE(project().finish()); }

TEST_F(ProjectTest, TheEndOfTheRunTimeEndsTheProcess) {
    // In this style the child process starts the test program afresh instead of going on from a
    // fork, which matters if other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // muvoEnd ends the process, so it runs in a child and the test run survives. The empty pattern
    // accepts any error output; only exit code 0 is checked.
    EXPECT_EXIT(project().muvoEnd("OK"), ::testing::ExitedWithCode(0), "");
}

TEST_F(ProjectTest, ANewNameFinishesTheProjectOpenBefore) {
    open_abc();
    ASSERT_TRUE(project().setName("XYZ"));
    // ABC's system database is gone as soon as the new name is set; until open is called there is
    // none under this number.
    EXPECT_EQ(DB_DB::findDB(kSystem), nullptr);
    EXPECT_EQ(project_code(), "XYZ");
    ASSERT_TRUE(project().open()) << project().returnError().Format();
    EXPECT_FALSE(DB_DB::findDB(kSystem)->findElement("/*XTEAM").isNull());
}

TEST_F(ProjectTest, ASecondProjectIsParkedBesideTheFirst) {
    open_abc();
    const DB_DB* system = DB_DB::findDB(kSystem);
    ASSERT_TRUE(project().openSecondSystemDB("XYZ")) << project().returnError().Format();
    const DB_DB* second = DB_DB::findDB(kSystem);
    ASSERT_NE(second, nullptr);
    // Both system databases exist at once, ABC's set aside while XYZ's answers under its number.
    // Closing the second brings the first object back.
    EXPECT_NE(second, system);
    EXPECT_FALSE(second->findElement("/*XTEAM").isNull());
    EXPECT_EQ(project().getName(), "XYZ");
    EXPECT_EQ(project_code(), "XYZ");

    EXPECT_TRUE(project().closeSecondProject());
    expect_abc_open(system);
    // With no second project left to close the answer is false, which later tests use to show that
    // nothing stayed parked.
    EXPECT_FALSE(project().closeSecondProject());
}

TEST_F(ProjectTest, ASecondCommsDatabaseComesBackToTheFirst) {
    open_abc();
    const DB_DB* comms = DB_DB::findDB(kComms);
    ASSERT_TRUE(project().openSecondCommsDB("XYZ")) << project().returnError().Format();
    EXPECT_NE(DB_DB::findDB(kComms), comms);
    // Only the communications database is exchanged: XYZ's team is not found, so the system
    // database is still ABC's. The same closeSecondProject undoes this smaller exchange too.
    EXPECT_EQ(DB_DB::findDB(kSystem)->findElement("/*XTEAM").isNull(), true);
    EXPECT_TRUE(project().closeSecondProject());
    EXPECT_EQ(DB_DB::findDB(kComms), comms);
}

TEST_F(ProjectTest, ASecondProjectThatCannotBeOpenedLeavesTheFirst) {
    open_abc();
    const DB_DB* system = DB_DB::findDB(kSystem);
    // No files of a project QQQ in ABC's folder.
    EXPECT_FALSE(project().openSecondSystemDB("QQQ"));
    EXPECT_NE(project().returnError().MessageNumber(), 0);
    expect_abc_open(system);
    EXPECT_FALSE(project().closeSecondProject());
}

TEST_F(ProjectTest, TheUserOfASecondProjectIsChecked) {
    open_abc();
    const DB_DB* system = DB_DB::findDB(kSystem);
    // Whether the check passes or fails, the project that was open comes back with its own system
    // database object, name and code.
    EXPECT_TRUE(project().validateSecondProject("XYZ", "SYSTEM", kPassword));
    expect_abc_open(system);
    EXPECT_FALSE(project().validateSecondProject("XYZ", "SYSTEM", "wrong"));
    EXPECT_EQ(project().returnError().ModuleNumber(), 43);
    EXPECT_EQ(project().returnError().MessageNumber(), 258);
    expect_abc_open(system);
    // The right one again clears the count of wrong ones.
    EXPECT_TRUE(project().validateSecondProject("XYZ", "SYSTEM", kPassword));
}

TEST_F(ProjectTest, ExpungingAProjectWithoutMultiwriteDatabases) {
    open_abc();
    EXPECT_TRUE(project().expungeAllDbs()) << project().returnError().Format();
    // 141/46 is set although the call succeeded, so the message number alone does not mean
    // failure. The same pair comes with a false return below; the return value and the embedded
    // messages tell the two apart.
    EXPECT_EQ(project().returnError().ModuleNumber(), 141);
    EXPECT_EQ(project().returnError().MessageNumber(), 46);
    // The system database is back in its mode.
    EXPECT_TRUE(DB_DB::findDB(kSystem)->isRead());
}

// ABC with a multiwrite database listed whose file was never made.
class GoneDatabaseTest : public ProjectTest {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp.
    GoneDatabaseTest() { abc_data_ = KRV_PROJECT_TEST_DATA_DIR "/ABCGONE"; }
};

TEST_F(GoneDatabaseTest, ADatabaseThatCannotBeExpungedIsReported) {
    open_abc();
    EXPECT_FALSE(project().expungeAllDbs());
    const MR_Message& error = project().returnError();
    EXPECT_EQ(error.ModuleNumber(), 141);
    EXPECT_EQ(error.MessageNumber(), 46);
    std::vector<MR_Message> embedded;
    error.RetrieveEmbeddedMessages(embedded);
    // One embedded message stands for the one database that could not be expunged.
    EXPECT_EQ(embedded.size(), 1U);
    EXPECT_TRUE(DB_DB::findDB(kSystem)->isRead());
    EXPECT_EQ(DB_DB::findDB(2), nullptr);
}

// Made multi-location once open, with that database at no location: it has
// no primary location, so this location holds a secondary copy at most, and
// the sessions are the primary location's to expunge.
TEST_F(GoneDatabaseTest, AMultiwriteDatabaseNotPrimaryHereIsNotExpungedHere) {
    open_abc();
    const char* area = std::getenv("ABC000");
    ASSERT_NE(area, nullptr);
    const std::filesystem::path marker = std::filesystem::path(area) / "abcplz";
    // The temporary stream is closed at the end of this statement, so the marker is on disk before
    // the multi-location state is reset and asked for again.
    std::ofstream(marker).put('\n');
    reset_multi_location();
    ASSERT_TRUE(ISPLZN());
    EXPECT_TRUE(project().expungeAllDbs()) << project().returnError().Format();
    std::vector<MR_Message> embedded;
    project().returnError().RetrieveEmbeddedMessages(embedded);
    // The empty list shows that the database was passed over and not tried in vain, which would
    // have left a message here.
    EXPECT_TRUE(embedded.empty());
    EXPECT_EQ(DB_DB::findDB(2), nullptr);
    // The marker goes first and the reset follows, so that no later test in this process finds the
    // project still taken as multi-location.
    std::filesystem::remove(marker);
    reset_multi_location();
}

// ABC with that multiwrite database another project's: its sessions are kept
// by that project, so the expunge passes over it.
class ForeignDatabaseTest : public ProjectTest {
protected:
    ForeignDatabaseTest() { abc_data_ = KRV_PROJECT_TEST_DATA_DIR "/ABCFAR"; }
};

TEST_F(ForeignDatabaseTest, AForeignMultiwriteDatabaseIsNotExpungedHere) {
    open_abc();
    EXPECT_TRUE(project().expungeAllDbs()) << project().returnError().Format();
    std::vector<MR_Message> embedded;
    project().returnError().RetrieveEmbeddedMessages(embedded);
    EXPECT_TRUE(embedded.empty());
    EXPECT_EQ(DB_DB::findDB(2), nullptr);
}

TEST_F(ProjectTest, CreateMakesTheAdministrationFilesOfANewProject) {
    const std::filesystem::path area = dir.path() / "new000";
    std::filesystem::create_directories(area);
    std::filesystem::create_directories(dir.path() / "newmac");
    ::setenv("NEW000", area.c_str(), 1);
    ::setenv("NEWMAC", (dir.path() / "newmac").c_str(), 1);
    ASSERT_TRUE(project().setName("NEW"));
    ASSERT_TRUE(project().create()) << project().returnError().Format();
    // After create both databases are open for reading, whereas after a plain open the one
    // numbered 8189 is closed.
    EXPECT_TRUE(DB_DB::findDB(kComms)->isRead());
    EXPECT_TRUE(DB_DB::findDB(kMisc)->isRead());
    ASSERT_TRUE(project().close(true));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(area)) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 3);

    // Files that exist are not made again.
    ASSERT_TRUE(project().setName("NEW"));
    EXPECT_FALSE(project().create());
    EXPECT_NE(project().returnError().MessageNumber(), 0);
    ::unsetenv("NEW000");
    ::unsetenv("NEWMAC");
}

// The switch of location, to a location without an identifier of its own
// (the project's own system database file): the same user is logged in again
// by name, with the same MDB, and back home the same way.
TEST_F(ProjectTest, ASwitchOfLocationLogsTheSameUserInAgain) {
    open_abc();
    DB_User* user = DB_User::instance();
    // The password is given only here; the switches below log the user in without one. The user is
    // set before the MDB is chosen, and the MDB before it is opened.
    ASSERT_TRUE(user->setUser("SYSTEM", kPassword)) << user->returnError().Format();
    ASSERT_TRUE(DB_MDBSetUp::instance()->set("/DESIGN", false)) << DB_MDBSetUp::instance()->returnError().Format();
    ASSERT_TRUE(DB_MDB::instance()->openMDB(false, true)) << DB_MDB::instance()->returnError().Format();
    const int32_t slot = DB_Communication::instance()->slot();

    // The second round shows that coming home leaves a state from which the switch works again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(project().openSystemLocation(DB_Element(), true)) << project().returnError().Format();
        EXPECT_TRUE(user->isUserSet());
        // The element is looked up anew through findDB, since the system database under that
        // number may be another object after the switch.
        EXPECT_EQ(user->userElement(), DB_DB::findDB(kSystem)->findElement("/SYSTEM"));
        ASSERT_NE(DB_DB::findDB(1), nullptr);
        EXPECT_TRUE(DB_DB::findDB(1)->isRead());
        EXPECT_EQ(DB_MDB::instance()->ndbs(), 6);

        ASSERT_TRUE(project().closeSystemLocation()) << project().returnError().Format();
        EXPECT_TRUE(user->isUserSet());
        EXPECT_EQ(DB_MDB::instance()->mdbElement(), DB_DB::findDB(kSystem)->findElement("/DESIGN"));
        EXPECT_EQ(DB_MDB::instance()->ndbs(), 6);
    }
    // The slots given up on the way are free again: the session holds one.
    EXPECT_EQ(DB_Communication::instance()->slot(), slot);
    // Closing when no other location is open succeeds, unlike closeSecondProject, which gives
    // false with nothing to close.
    EXPECT_TRUE(project().closeSystemLocation());
}

}  // namespace
}  // namespace krv::testing
