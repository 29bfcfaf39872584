// The MDB set-up on a project built for each test: what it writes onto the
// session's slot, saved at once in the comms database, and what the MDB then
// opens from there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/db_mdb_setup.h"
#include "database/project/session/mdb_fixture/mdb_project.h"
#include "database/project/sysdblib/read_only_user.h"
#include "database/project/sysdblib/session_values.h"
#include "support/texts.h"
#include "system/process/log_file.h"
#include "system/text/name_codes.h"
#include "tests/system/process/process_resets.h"

namespace krv::testing {
namespace {

ProjectLayout four_databases() {
    ProjectLayout layout;
    layout.databases = {{1, 1, "update", {"/S1"}}, {2, 1, "update", {}}, {3, 1, "update", {}}, {4, 1, "update", {}}};
    return layout;
}

class MdbSetUpTest : public MdbProject {
protected:
    DB_MDBSetUp& setup() { return *DB_MDBSetUp::instance(); }
    static DB_Element slot() { return DB_Communication::instance()->slotElement(); }

    // The slot's current databases by number, and their modes.
    std::vector<int32_t> listed() {
        std::vector<DB_Element> databases;
        slot()->mrbGetAtt(name_code("UCURD"), databases);
        std::vector<int32_t> numbers;
        for (const DB_Element& database : databases) {
            int number = 0;
            database->mrbGetAtt(name_code("DBNO"), number);
            numbers.push_back(number);
        }
        db_clear_error();
        return numbers;
    }
    std::vector<int> modes() {
        std::vector<int> values;
        slot()->mrbGetAtt(name_code("DBMO"), values);
        db_clear_error();
        return values;
    }
    static DB_Element slot_reference(int32_t attribute) {
        DB_Element value;
        slot()->mrbGetAtt(attribute, value);
        db_clear_error();
        return value;
    }
    void expect_refused(bool done, int32_t number) {
        EXPECT_FALSE(done);
        EXPECT_EQ(setup().returnError().ModuleNumber(), 39);
        EXPECT_EQ(setup().returnError().MessageNumber(), number);
    }
};

TEST_F(MdbSetUpTest, SetWritesTheMdbAndItsCurrentDatabasesWithTheUsersRights) {
    SetUpLayout chosen;
    chosen.members = {1, 2, 3};
    chosen.current = {2, 1};
    chosen.user_security = 1;
    build(four_databases(), chosen);
    ASSERT_FALSE(HasFatalFailure());
    set_slot({}, {});  // the session's module
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(setup().set(system_element("/DESIGN"), false)) << setup().returnError().Format();
    EXPECT_EQ(slot_reference(name_code("MDBF")), system_element("/DESIGN"));
    EXPECT_TRUE(slot_reference(name_code("MSTAMP")).isNull());
    EXPECT_EQ(listed(), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(modes(), (std::vector<int>{2, 2})) << "the user's team owns both";
    EXPECT_FALSE(UQRONL());

    EXPECT_EQ(comms_->openMode(), "READ") << "back to reading, the slot read from the saved file";

    ASSERT_TRUE(DB_MDB::instance()->openMDB(false, true)) << DB_MDB::instance()->returnError().Format();
    ASSERT_EQ(DB_MDB::instance()->ndbs(), 2);
    EXPECT_EQ(DB_MDB::instance()->getDB(0)->number(), 2) << "the MDB opens what the slot lists";
    EXPECT_EQ(DB_MDB::instance()->getDB(0)->openMode(), "WRITE");
}

TEST_F(MdbSetUpTest, ReadOnlyWhenForcedOrWhenTheSlotSaysSo) {
    SetUpLayout chosen;
    chosen.members = {1};
    chosen.current = {1};
    build(four_databases(), chosen);
    ASSERT_FALSE(HasFatalFailure());
    const DB_Element design = system_element("/DESIGN");

    ASSERT_TRUE(setup().set(design, true));
    EXPECT_TRUE(UQRONL());
    ASSERT_TRUE(setup().set(design, false));
    EXPECT_FALSE(UQRONL());

    ASSERT_TRUE(comms_->openWrite());
    ASSERT_TRUE(slot()->mrbPutAtt(*ATT_RONL, true));
    ASSERT_TRUE(comms_->saveWork("Default comment"));
    ASSERT_TRUE(comms_->openRead(0));
    ASSERT_TRUE(setup().set(design, false));
    EXPECT_TRUE(UQRONL());
}

TEST_F(MdbSetUpTest, ByNameOnlyAnMdbIsTaken) {
    SetUpLayout chosen;
    chosen.members = {1};
    chosen.current = {1};
    build(four_databases(), chosen);
    ASSERT_FALSE(HasFatalFailure());

    for (const char* name : {"/NOSUCH", "/*TEAM/D1", "", "DESIGN"}) {
        expect_refused(setup().set(std::string_view(name), false), 3);
        EXPECT_EQ(setup().returnError().Name(1), name);
        EXPECT_TRUE(slot_reference(name_code("MDBF")).isNull()) << name << ": the slot is left alone";
    }
    ASSERT_TRUE(setup().set(std::string_view("/DESIGN"), false)) << setup().returnError().Format();
    EXPECT_EQ(listed(), (std::vector<int32_t>{1}));
}

TEST_F(MdbSetUpTest, CurrentDatabasesAreInsertedAtAPositionOneToNPlusOne) {
    SetUpLayout chosen;
    chosen.members = {1, 2, 3, 4};
    chosen.current = {1};
    chosen.user_security = 1;
    build(four_databases(), chosen);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(setup().set(system_element("/DESIGN"), false));

    ASSERT_TRUE(setup().currentDB(db_element(2), 2)) << setup().returnError().Format();
    EXPECT_EQ(listed(), (std::vector<int32_t>{1, 2})) << "n + 1 appends";
    ASSERT_TRUE(setup().currentDB(db_element(3), 1));
    EXPECT_EQ(listed(), (std::vector<int32_t>{3, 1, 2})) << "1 inserts in front";
    EXPECT_EQ(modes().size(), 3U);

    struct Refusal {
        int32_t database;
        int32_t position;
        int32_t number;
    };
    for (const Refusal r : {Refusal{4, 0, 21}, Refusal{4, 5, 21}, Refusal{4, -1, 21}, Refusal{1, 1, 17},
                            Refusal{5, 1, 16}}) {
        const DB_Element database = r.database == 5 ? system_element("/DESIGN") : db_element(r.database);
        expect_refused(setup().currentDB(database, r.position), r.number);
        EXPECT_EQ(listed(), (std::vector<int32_t>{3, 1, 2})) << r.database << " at " << r.position;
    }
    expect_refused(setup().currentDB(DB_Element(), 1), 16);
    ASSERT_TRUE(setup().currentDB(db_element(4), 4));
    EXPECT_EQ(listed(), (std::vector<int32_t>{3, 1, 2, 4}));
}

TEST_F(MdbSetUpTest, DeferTakesTheFirstEntryOfTheDatabaseAndItsMode) {
    SetUpLayout chosen;
    chosen.members = {1, 2};
    chosen.current = {1, 2, 1};
    chosen.user_security = 1;
    build(four_databases(), chosen);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(setup().set(system_element("/DESIGN"), false));
    ASSERT_EQ(listed(), (std::vector<int32_t>{1, 2, 1}));

    ASSERT_TRUE(setup().deferDB(db_element(1))) << setup().returnError().Format();
    EXPECT_EQ(listed(), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(modes().size(), 2U);
    expect_refused(setup().deferDB(db_element(3)), 11);
    expect_refused(setup().deferDB(DB_Element()), 11);
    EXPECT_EQ(listed(), (std::vector<int32_t>{2, 1}));
}

TEST_F(MdbSetUpTest, UnsetEmptiesTheMdbTheStampAndTheList) {
    SetUpLayout chosen;
    chosen.members = {1};
    chosen.current = {1};
    chosen.stamps = {{"/ST1", {{1, 1}}}};
    build(four_databases(), chosen);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(setup().set(system_element("/DESIGN"), system_element("/ST1"), false))
        << setup().returnError().Format();
    EXPECT_EQ(slot_reference(name_code("MSTAMP")), system_element("/ST1"));

    ASSERT_TRUE(setup().unsetMDB()) << setup().returnError().Format();
    EXPECT_TRUE(slot_reference(name_code("MDBF")).isNull());
    EXPECT_TRUE(slot_reference(name_code("MSTAMP")).isNull());
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(modes().empty());
    ASSERT_TRUE(setup().update());
    EXPECT_TRUE(listed().empty());
}

// Database 1 is saved twice after it was built: its latest session is 4,
// and the stamp records session 3.
TEST_F(MdbSetUpTest, AStampOpensItsDatabasesAtTheRecordedSessionForReading) {
    SetUpLayout chosen;
    chosen.members = {1, 2};
    chosen.current = {1, 2};
    chosen.stamps = {{"/ST1", {{1, 3}}}};
    build(four_databases(), chosen);
    ASSERT_FALSE(HasFatalFailure());
    set_slot({}, {});  // the session's module
    ASSERT_FALSE(HasFatalFailure());
    {
        const std::unique_ptr<DB_DB> model(DB_DB::construct(db_element(1), DB_ElementActual::returnError()));
        ASSERT_TRUE(model != nullptr);
        ASSERT_TRUE(model->openWrite()) << model->returnError().Format();
        ASSERT_EQ(model->latestSession(), 2) << "as built";
        for (const char* text : {"second", "third"}) {
            ASSERT_TRUE(model->findElement("/S1")->elGoto());
            int32_t characters = 0;
            ASSERT_NE(db_put_string(name_code("DESC"), text, characters), 0);
            ASSERT_TRUE(model->saveWork(text));
        }
        ASSERT_EQ(model->latestSession(), 4);
        ASSERT_TRUE(model->close());
    }

    ASSERT_TRUE(setup().set(system_element("/DESIGN"), system_element("/ST1"), false))
        << setup().returnError().Format();
    DB_MDB& mdb = *DB_MDB::instance();
    ASSERT_TRUE(mdb.openMDB(false, true)) << mdb.returnError().Format();
    ASSERT_EQ(mdb.ndbs(), 2);
    EXPECT_EQ(mdb.getDB(0)->openMode(), "READ");
    EXPECT_EQ(mdb.getDB(0)->currentSession(), 3);
    EXPECT_EQ(mdb.getDB(0)->latestSession(), 4);
    EXPECT_EQ(mdb.getDB(1)->openMode(), "WRITE") << "a database the stamp does not record";

    ASSERT_TRUE(setup().set(system_element("/DESIGN"), false));
    ASSERT_TRUE(mdb.openMDB(false, true));
    EXPECT_EQ(mdb.getDB(0)->openMode(), "WRITE") << "without the stamp: the latest session";
}

TEST_F(MdbSetUpTest, TheChoiceIsLoggedUnderTheCategoryMdb) {
    SetUpLayout chosen;
    chosen.members = {1};
    chosen.current = {1};
    build(four_databases(), chosen);
    ASSERT_FALSE(HasFatalFailure());
    const std::string log = dir.file("muvo.log");
    ::setenv("MUVOLOG", log.c_str(), 1);
    ::setenv("MUVOLOGOPT", "SLOT,MDB", 1);
    reset_log_record();
    const bool done = setup().set(system_element("/DESIGN"), false);
    ::unsetenv("MUVOLOG");
    ::unsetenv("MUVOLOGOPT");
    reset_log_record();
    ASSERT_TRUE(done);
    const std::vector<std::string> lines = file_lines(log);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_TRUE(lines[0].ends_with("Select MDB /DESIGN")) << lines[0];
}

TEST_F(MdbSetUpTest, WithoutASlotNothingIsWritten) {
    build(four_databases());
    ASSERT_FALSE(HasFatalFailure());
    DB_Communication::instance()->setSlot(0);
    const DB_Element design = system_element("/DESIGN");
    const DB_Element model = db_element(1);
    const std::vector<std::function<bool()>> writes = {
        [&] { return setup().set(design, false); },      [&] { return setup().update(); },
        [&] { return setup().deferDB(model); },          [&] { return setup().currentDB(model, 1); },
        [&] { return setup().setLocation(DB_Element()); }};
    for (std::size_t i = 0; i < writes.size(); ++i) {
        EXPECT_FALSE(writes[i]()) << i;
        EXPECT_EQ(setup().returnError().ModuleNumber(), 43) << i;
        EXPECT_EQ(setup().returnError().MessageNumber(), 16) << i;
    }
    EXPECT_EQ(comms_->openMode(), "READ");
}

TEST_F(MdbSetUpTest, LocationIsWrittenAndSaved) {
    build(four_databases());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(setup().setLocation(DB_Element())) << setup().returnError().Format();
    EXPECT_TRUE(slot_reference(name_code("LOCRF")).isNull());
    EXPECT_EQ(comms_->openMode(), "READ");
}

}  // namespace
}  // namespace krv::testing
