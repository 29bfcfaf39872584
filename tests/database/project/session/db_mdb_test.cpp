// The MDB object on a project built for each test: the databases of the
// session's slot opened in their modes, the lookups over the list, the
// administration MDB, closing, and work over all databases.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_db_plugger.h"
#include "database/project/files/db_db.h"
#include "database/project/mdblib/mdb_texts.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/mdb_fixture/mdb_project.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Counts what the MDB managers hear; registered once for the process.
struct ManagerLog : DB_MDBMngr {
    // The counts run on from test to test and nothing sets them back, so a test notes a count
    // first and checks how far it has moved.
    void postOpenMDB() override { ++opened; }
    void preCloseMDB() override { ++closing; }
    void postCloseMDB() override { ++closed; }
    int opened = 0;
    int closing = 0;
    int closed = 0;
};
// The log is made and plugged in on the first call, so openings before that call go uncounted. It
// is static because the plugger is handed its address, which has to stay good until the process
// ends.
ManagerLog& managers() {
    static ManagerLog* log = [] {
        static ManagerLog made;
        DB_MDBPlugger::instance().addPlug(&made);
        return &made;
    }();
    return *log;
}

// Gives the name of the current element, or an empty string when the call returns 0. The error is
// cleared in that case so that it does not linger into later checks of the test.
std::string current_name() {
    std::array<char, 120> text{};
    int32_t length = 0;
    if (db_get_name_table(name_code("NAME"), text, length) == 0) {
        db_clear_error();
        return {};
    }
    // The text is cut by the returned length and not by a terminator, so whatever stands in the
    // buffer after the name is left out.
    return std::string(text.data(), static_cast<std::size_t>(length));
}

class MdbTest : public MdbProject {
protected:
    DB_MDB& mdb() { return *DB_MDB::instance(); }
    std::vector<int32_t> numbers() {
        std::vector<int32_t> listed;
        for (int32_t i = 0; i < mdb().ndbs(); ++i) listed.push_back(mdb().getDB(i)->number());
        return listed;
    }
};

// Database 2 is listed read-only on the slot, 3 is of a type the module does
// not open, 4 is an overwrite database.
TEST_F(MdbTest, OpensTheSlotsDatabasesInListOrderAndTheirModes) {
    ProjectLayout layout;
    layout.databases = {{1, 1, "update", {"/S1"}}, {2, 1, "update", {}}, {3, 2, "update", {}}, {4, 1, "overwrite", {}}};
    build(layout);
    ASSERT_FALSE(HasFatalFailure());
    // The two lists run in parallel: database 2 is paired with kRead, the other three with kWrite.
    set_slot({1, 2, 3, 4}, {kWrite, kRead, kWrite, kWrite});
    ASSERT_FALSE(HasFatalFailure());

    // Besides noting the count, this call registers the log if no earlier test has done so. It
    // must therefore come before openMDB, or the opening would not be heard.
    const int opened = managers().opened;
    ASSERT_TRUE(mdb().openMDB(false, true)) << mdb().returnError().Format();
    EXPECT_EQ(numbers(), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(mdb().getDB(0)->openMode(), "WRITE");
    EXPECT_EQ(mdb().getDB(1)->openMode(), "READ");
    // Database 4 is listed for writing but is an overwrite database, so it starts in READ. That it
    // may still be taken to write is a separate answer, checked on the next line.
    EXPECT_EQ(mdb().getDB(2)->openMode(), "READ");
    EXPECT_TRUE(mdb().getDB(2)->mayBeOpenedInWrite());
    EXPECT_EQ(mdb().defaultType(), 1);
    EXPECT_EQ(mdb().DBTypeMode(1), "Write");
    EXPECT_EQ(mdb().DBTypeMode(2), "N");
    EXPECT_EQ(mdb().getSessionComment(), "Default session comment");
    EXPECT_EQ(managers().opened, opened + 1);
    EXPECT_EQ(current_name(), "/*") << "the world of the first database of the default type";
    // MQDATE fills a fixed-width field without a terminator being relied on here; non-blank
    // characters at positions 0 and 23 show that the text reaches at least that far.
    std::array<char, kMdbDateLength> date{};
    MQDATE(date);
    EXPECT_NE(date[0], ' ');
    EXPECT_NE(date[23], ' ');

    // The second open goes straight over the first, with no closeMDB between. With true as its
    // first argument, database 1, which was in WRITE a moment ago, comes back in READ.
    EXPECT_TRUE(mdb().openMDB(true, true));
    for (int32_t i = 0; i < mdb().ndbs(); ++i) EXPECT_EQ(mdb().getDB(i)->openMode(), "READ") << i;
}

TEST_F(MdbTest, ModeRFromTheModuleOpensForReading) {
    ProjectLayout layout;
    // A type can have two entries: "Default" marks type 1 as the default type and "R" gives its
    // mode. The module's mode limits the slot's: database 1 is listed with kWrite and still opens
    // in READ.
    layout.modes = {{1, "Default"}, {1, "R"}, {14, "Write"}, {0, "Write"}};
    build(layout);
    ASSERT_FALSE(HasFatalFailure());
    set_slot({1}, {kWrite});
    ASSERT_TRUE(mdb().openMDB(false, true)) << mdb().returnError().Format();
    EXPECT_EQ(mdb().getDB(0)->openMode(), "READ");
    // Type 14 answers "N" although the layout lists it with "Write", so an entry in the module is
    // not enough to make a type one that can be opened.
    EXPECT_EQ(mdb().DBTypeMode(14), "N");
}

TEST_F(MdbTest, FailuresLeaveTheMdbClosed) {
    ProjectLayout layout;
    layout.modes = {{1, "Write"}};  // no default type
    build(layout);
    ASSERT_FALSE(HasFatalFailure());
    set_slot({1}, {kWrite});

    EXPECT_TRUE(mdb().openMDB(false, false)) << "the default type is needed only when asked for";
    EXPECT_EQ(mdb().ndbs(), 1);
    // The open from the step before is still in place here. The failure for want of a default type
    // comes with message 56 and takes database 1 off the list as well, so nothing of the earlier
    // success is left.
    EXPECT_FALSE(mdb().openMDB(false, true));
    EXPECT_EQ(mdb().returnError().MessageNumber(), 56);
    EXPECT_EQ(mdb().ndbs(), 0);
    EXPECT_EQ(DB_DB::findDB(1), nullptr) << "closed and deleted";

    // Slot 0 makes the open fail even without asking for a default type, so 43/16 comes from the
    // slot and not from the missing default that gave 56 above.
    DB_Communication::instance()->setSlot(0);
    EXPECT_FALSE(mdb().openMDB(false, false));
    EXPECT_EQ(mdb().returnError().ModuleNumber(), 43);
    EXPECT_EQ(mdb().returnError().MessageNumber(), 16);
}

TEST_F(MdbTest, LookupsOverTheListByType) {
    ProjectLayout layout;
    // Both types get a mode so that all three databases open. The list then holds the types 1, 2,
    // 1 at the indexes 0, 1, 2, which puts a database of another type between two of the same.
    layout.modes = {{1, "Default"}, {1, "Write"}, {2, "Write"}};
    layout.databases = {{1, 1, "update", {"/S1"}}, {2, 2, "update", {}}, {3, 1, "update", {"/S3"}}};
    build(layout);
    ASSERT_FALSE(HasFatalFailure());
    set_slot({1, 2, 3}, {kWrite, kWrite, kWrite});
    ASSERT_TRUE(mdb().openMDB(false, true)) << mdb().returnError().Format();
    DB_DB* first = mdb().getDB(0);
    DB_DB* catalogue = mdb().getDB(1);
    DB_DB* third = mdb().getDB(2);

    EXPECT_EQ(mdb().first(1), first);
    EXPECT_EQ(mdb().last(1), third);
    // Type 0 matches databases of any type. So next(first, 0) stops at the catalogue at index 1,
    // while next(first, 1) passes over it to index 2.
    EXPECT_EQ(mdb().first(0), first);
    EXPECT_EQ(mdb().last(0), third);
    EXPECT_EQ(mdb().next(first, 1), third);
    EXPECT_EQ(mdb().next(first, 0), catalogue);
    EXPECT_EQ(mdb().prev(third, 2), catalogue);
    EXPECT_EQ(mdb().next(third, 0), nullptr);
    EXPECT_EQ(mdb().prev(first, 0), nullptr);
    EXPECT_EQ(mdb().first(13), nullptr);
    // The valid indexes are 0 to 2 here; one step outside at either end gives null and not a
    // neighbouring database.
    EXPECT_EQ(mdb().getDB(-1), nullptr);
    EXPECT_EQ(mdb().getDB(3), nullptr);
    EXPECT_EQ(mdb().getIndex(third), 2);
    EXPECT_EQ(mdb().findElement("/S3")->dbno(), 3);
    EXPECT_TRUE(mdb().findElement("/NOSUCH").isNull());

    // Taking a database off the list neither closes nor deletes it. It then has index -1 and no
    // neighbours, and the caller has to close and delete it, which the unique_ptr and the close
    // below do.
    mdb().removeDB(catalogue);
    EXPECT_EQ(mdb().getIndex(catalogue), -1);
    EXPECT_EQ(mdb().next(catalogue, 0), nullptr);
    EXPECT_EQ(mdb().prev(catalogue, 0), nullptr);
    const std::unique_ptr<DB_DB> taken_off(catalogue);
    EXPECT_TRUE(taken_off->close());
}

TEST_F(MdbTest, AdministrationDatabasesFollowTheMdbsOwnAndStayOpenAfterClosing) {
    build(ProjectLayout{});
    ASSERT_FALSE(HasFatalFailure());
    set_slot({1}, {kWrite});
    ASSERT_TRUE(mdb().openMDB(false, true));
    // The administration database is added behind those already listed, giving 1, 8191, and the
    // default type moves from 1 to 10. The project's system database is switched to WRITE by the
    // same call.
    ASSERT_TRUE(mdb().openAdmin(false));
    EXPECT_EQ(numbers(), (std::vector<int32_t>{1, 8191}));
    EXPECT_EQ(mdb().defaultType(), 10);
    EXPECT_EQ(system_->openMode(), "WRITE");

    // Both counts are taken after the opens, so that the differences below belong to closeMDB
    // alone.
    const int closing = managers().closing;
    const int closed = managers().closed;
    ASSERT_TRUE(mdb().closeMDB()) << mdb().returnError().Format();
    EXPECT_EQ(managers().closing, closing + 1);
    EXPECT_EQ(managers().closed, closed + 1);
    EXPECT_EQ(mdb().ndbs(), 0);
    EXPECT_EQ(system_->openMode(), "READ") << "the project's system database stays, for reading";
    EXPECT_EQ(DB_DB::findDB(1), nullptr);

    // Closing again succeeds with nothing to do, and the managers are not called for it: the count
    // stays where the first close left it.
    EXPECT_TRUE(mdb().closeMDB()) << "an empty MDB";
    EXPECT_EQ(managers().closing, closing + 1) << "nobody is told";
}

TEST_F(MdbTest, SaveWorkSavesEveryDatabaseWithTheSessionComment) {
    ProjectLayout layout;
    layout.databases = {{1, 1, "update", {"/S1"}}, {2, 1, "update", {}}};
    build(layout);
    ASSERT_FALSE(HasFatalFailure());
    set_slot({1, 2}, {kWrite, kWrite});
    ASSERT_TRUE(mdb().openMDB(false, true));
    DB_DB* first = mdb().getDB(0);
    // The latest session is noted before the change, since saveWork is expected to add exactly one
    // to it.
    const int32_t latest = first->latestSession();
    EXPECT_FALSE(mdb().hasBeenModified());

    // db_put_string writes to the current element, so /S1 has to be made current first. A return
    // of 0 means that the write failed.
    ASSERT_TRUE(mdb().findElement("/S1")->elGoto());
    int32_t characters = 0;
    ASSERT_NE(db_put_string(name_code("DESC"), "changed", characters), 0) << db_last_error();
    EXPECT_TRUE(mdb().hasBeenModified());

    ASSERT_TRUE(mdb().saveWork()) << mdb().returnError().Format();
    EXPECT_FALSE(mdb().hasBeenModified());
    EXPECT_EQ(first->latestSession(), latest + 1);
    std::string description;
    ASSERT_TRUE(first->description(first->latestSession(), description));
    EXPECT_EQ(description, "Default session comment");
    EXPECT_EQ(current_name(), "/S1") << "the caller's element is current again";

    std::string date;
    EXPECT_TRUE(mdb().getRevisionDate(date));
    EXPECT_EQ(date.size(), 17U) << date;
    // Nothing is modified at this point, and both calls still succeed, so callers need not ask
    // hasBeenModified first.
    EXPECT_TRUE(mdb().getWork());
    EXPECT_TRUE(mdb().quitWork());
}

TEST_F(MdbTest, QuitWorkThrowsTheChangesAway) {
    // The layout is filled by position: the databases come first, then the modes of the types.
    build(ProjectLayout{{{1, 1, "update", {"/S1"}}}, {{1, "Default"}, {1, "Write"}}, std::nullopt, {}, {}});
    ASSERT_FALSE(HasFatalFailure());
    set_slot({1}, {kWrite});
    ASSERT_TRUE(mdb().openMDB(false, true));
    ASSERT_TRUE(mdb().findElement("/S1")->elGoto());
    int32_t characters = 0;
    ASSERT_NE(db_put_string(name_code("DESC"), "changed", characters), 0);
    // Only the changes go: the databases stay open and /S1 is still the current element
    // afterwards.
    ASSERT_TRUE(mdb().quitWork()) << mdb().returnError().Format();
    EXPECT_FALSE(mdb().hasBeenModified());
    EXPECT_EQ(current_name(), "/S1");
}

// A database that will not close (unsaved work) is closed with its changes
// thrown away and 43/57: the open refuses, and the list keeps no database
// that is no longer open, so the next open starts clean.
TEST_F(MdbTest, ReopeningOverUnsavedWorkRefusesAndDropsTheClosedDatabases) {
    build(ProjectLayout{{{1, 1, "update", {"/S1"}}}, {{1, "Default"}, {1, "Write"}}, std::nullopt, {}, {}});
    ASSERT_FALSE(HasFatalFailure());
    set_slot({1}, {kWrite});
    ASSERT_TRUE(mdb().openMDB(false, true));
    ASSERT_TRUE(mdb().findElement("/S1")->elGoto());
    int32_t characters = 0;
    ASSERT_NE(db_put_string(name_code("DESC"), "changed", characters), 0);

    EXPECT_FALSE(mdb().openMDB(false, true));
    EXPECT_EQ(mdb().returnError().ModuleNumber(), 43);
    EXPECT_EQ(mdb().returnError().MessageNumber(), 57);
    EXPECT_EQ(mdb().ndbs(), 0);
    // The same call as the refused one now succeeds, because the refusal emptied the list and no
    // unsaved work stands in the way. The close at the end succeeds for the same reason.
    ASSERT_TRUE(mdb().openMDB(false, true)) << mdb().returnError().Format();
    ASSERT_EQ(mdb().ndbs(), 1);
    EXPECT_EQ(mdb().getDB(0)->openMode(), "WRITE");
    EXPECT_TRUE(mdb().closeMDB()) << mdb().returnError().Format();
}

// In a multi-location project a database primary at another location opens
// for reading only; without a location there is no transaction database.
TEST_F(MdbTest, MultiLocationOpensDatabasesPrimaryElsewhereForReading) {
    ProjectLayout layout;
    layout.databases = {{1, 1, "update", {"/S1"}}, {2, 1, "update", {}}};
    SetUpLayout elsewhere;
    elsewhere.multi_location = true;
    elsewhere.primary_elsewhere = {2};
    build(layout, elsewhere);
    ASSERT_FALSE(HasFatalFailure());
    // Checked before the open, since the READ expected of database 2 rests on the project being
    // taken as multi-location. Its slot entry is kWrite, like that of database 1, which does open
    // in WRITE.
    ASSERT_TRUE(ISPLZN());
    set_slot({1, 2}, {kWrite, kWrite});
    ASSERT_TRUE(mdb().openMDB(false, true)) << mdb().returnError().Format();
    EXPECT_EQ(numbers(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(mdb().getDB(0)->openMode(), "WRITE");
    EXPECT_EQ(mdb().getDB(1)->openMode(), "READ");
    EXPECT_EQ(mdb().getTransDB(), nullptr);
    // Closing the transaction database when there is none counts as success.
    EXPECT_TRUE(mdb().closeTransDB());
}

TEST_F(MdbTest, DebugPrintShowsTheMdbThenEachDatabase) {
    build(ProjectLayout{});
    ASSERT_FALSE(HasFatalFailure());
    RegisteredCollector debug;
    collect(kDebugStream, debug);
    mdb().printDebug();
    // The size is asserted before the lines are indexed, so a shorter print ends the test instead
    // of reading past the end.
    ASSERT_GE(debug.lines.size(), 4U);
    EXPECT_EQ(debug.lines[0], "number of databases = 0");
    // Only the start of the line is compared, because the date after it varies: rfind with
    // position 0 gives 0 just when the text begins with the prefix.
    EXPECT_EQ(debug.lines[2].rfind("Revision date = ", 0), 0U) << debug.lines[2];
    EXPECT_EQ(debug.lines[3], "modified = false");

    set_slot({1}, {kWrite});
    ASSERT_TRUE(mdb().openMDB(false, true));
    // The collector goes on adding lines, so the old ones are dropped to let index 0 be the first
    // line of the second print. The MDB's own lines then take 0 to 4 and the database starts at 5.
    debug.lines.clear();
    mdb().printDebug();
    ASSERT_GE(debug.lines.size(), 6U);
    EXPECT_EQ(debug.lines[0], "number of databases = 1");
    EXPECT_EQ(debug.lines[1], "default type = 1");
    EXPECT_EQ(debug.lines[5], "database1");
}

}  // namespace
}  // namespace krv::testing
