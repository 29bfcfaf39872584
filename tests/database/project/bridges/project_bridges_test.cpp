/*
 * Drives a project through the routine-layer bridges: open it, log in, set and open an MDB, change
 * and save an element, and finish. The order matters, since the login takes a slot in the
 * communications database and the MDB is set for that session. The bridges share process-wide
 * state, namely the project, the slot, the current element and the databases found by number, and
 * the tests inspect it after each step. Endings of the process run in child processes, after which
 * the test reads the slot again from the file. The rest covers second projects, changes of
 * location and the multi-location database.
 */
#include "database/project/bridges/project_bridges.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "abc_project.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_element.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/bridges/mdb_bridges.h"
#include "database/project/bridges/system_bridges.h"
#include "database/project/files/db_db.h"
#include "database/project/mdblib/mdb_texts.h"
#include "database/project/muvo_mrb/kernel_callbacks.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_project.h"
#include "database/project/sysdblib/slot_layout.h"
#include "module/module_end.h"
#include "support/child_process.h"
#include "system/files/project_id.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kSystem = 8191;
constexpr int32_t kPlurion = 8188;

// A null element becomes {0, 0} and is not dereferenced, so a lookup that found nothing can be
// passed straight in.
std::array<int32_t, 2> words_of(const DB_Element& element) {
    if (element.isNull()) return {0, 0};
    return {element->asPointer()[0], element->asPointer()[1]};
}

// Goes through the kernel's current element, so the answer depends on the last call that moved it.
std::array<int32_t, 2> current_reference() {
    std::array<int32_t, 2> reference{};
    DGETF(name_code("REF"), reference);
    return reference;
}

// The world of the kernel's current database.
std::array<int32_t, 2> current_world() {
    // The kernel knows only the number; the object comes from the lookup. A number without an
    // object gives {0, 0}.
    int32_t number = 0;
    DGETNO(number);
    const DB_DB* database = DB_DB::findDB(number);
    return database == nullptr ? std::array<int32_t, 2>{} : words_of(database->getWorld());
}

class ProjectBridgesTest : public AbcProject {
protected:
    // Opens the project without logging anyone in; a test that needs a user calls USERGO itself. A
    // failed ASSERT leaves only this helper.
    void open_abc() {
        int32_t flag = -1;
        PRJOPN("ABC", flag);
        ASSERT_EQ(flag, 0);
    }

    static constexpr std::array<int32_t, 3> kXyz{'X', 'Y', 'Z'};
};

TEST_F(ProjectBridgesTest, TheRoadFromTheProjectToItsModelAndOut) {
    open_abc();
    const std::string password = kPassword;
    ASSERT_EQ(USERGO("SYSTEM", 6, password, static_cast<int32_t>(password.size()), 0), -1);
    // The MDB element is looked up in the system database, which is open from PRJOPN on. The
    // databases of the MDB itself are opened only by MDOPEX.
    const std::array<int32_t, 2> mdb = words_of(DB_DB::findDB(kSystem)->findElement("/DESIGN"));
    SETMDB(mdb, std::array<int32_t, 2>{}, 0);
    int32_t flag = -1;
    MDOPEX(0, -1, flag);
    ASSERT_EQ(flag, 0);

    EXPECT_EQ(MDBNDB(), 5);  // model, catalogue, spooling, dictionary and schematic databases
    EXPECT_EQ(MDBIMO(1), 3);
    DB_DB* model = DB_DB::findDB(1);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->openMode(), "WRITE");
    // The catalogue, which the module only reads.
    DB_DB* catalogue = DB_DB::findDB(2);
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->openMode(), "READ");
    // Opening the MDB leaves the kernel at the world of its first database, the model.
    EXPECT_EQ(current_reference(), words_of(model->getWorld()));
    // The field starts full of null characters. Finding none afterwards shows that the call filled
    // it to its whole length.
    std::array<char, kMdbDateLength> date{};
    MQDATE(date);
    EXPECT_EQ(std::string(date.data(), date.size()).find_first_of('\0'), std::string::npos);
    EXPECT_NE(date[0], ' ');

    // A change to /E1 saved over the whole MDB.
    const int32_t session = model->currentSession();
    DGOTO(words_of(model->findElement("/E1")));
    int32_t written = 0;
    // DPUTS writes to the current element, hence the DGOTO before it. It hands out no flag, so
    // failure shows only in db_last_error().
    DPUTS(name_code("DESC"), "moved", written);
    ASSERT_EQ(db_last_error(), 0);
    EXPECT_EQ(SAVDB(0), -1);
    EXPECT_EQ(model->currentSession(), session + 1);
    std::string description;
    EXPECT_TRUE(model->description(model->currentSession(), description));
    EXPECT_EQ(description, "Default session comment");

    // Ends the session and deletes the database objects, so model and catalogue must not be used
    // from here on. The project object lives on and keeps its name.
    PRJFIN();
    EXPECT_EQ(DB_DB::findDB(1), nullptr);
    EXPECT_EQ(DB_DB::findDB(kSystem), nullptr);
    EXPECT_EQ(DB_Project::instance()->getName(), "ABC");
    EXPECT_FALSE(UQSETP());

    // Slot 1 was given back.
    open_abc();
    // The first member of the communications world is slot 1, the one this session held.
    const DB_Element slot = DB_Communication::instance()->world()->firstMember();
    ASSERT_FALSE(slot.isNull());
    int state = 0;
    ASSERT_TRUE(slot->mrbGetAtt(kSlotState, state));
    EXPECT_EQ(state, kSlotUnused);
}

TEST_F(ProjectBridgesTest, TheEndOfTheModuleGivesTheSlotBack) {
    open_abc();
    const std::string password = kPassword;
    ASSERT_EQ(USERGO("SYSTEM", 6, password, static_cast<int32_t>(password.size()), 0), -1);
    // A switch to another module is not made.
    MVTERM(0, 0, 0, 5);
    // With 0 as its first argument MVTERM returns to the caller and the session goes on.
    EXPECT_TRUE(DB_Communication::instance()->isSet());

    // The child ends in the same project folder as the test.
    GTEST_FLAG_SET(death_test_style, "fast");
    // MVTERM ends the process here, so it runs in a forked child. Nothing the child does to its
    // memory reaches the test; only what it writes to the project's files does.
    EXPECT_EXIT(MVTERM(-1, 0, 0, 0), ::testing::ExitedWithCode(0), "");
    DB_DB* comms = DB_DB::findDB(8190);
    // Fetches the communications database again. Without it the test would go by its own older
    // view, in which the slot is still in use.
    ASSERT_TRUE(comms->getWork()) << comms->returnError().Format();
    int state = 0;
    ASSERT_TRUE(DB_Communication::instance()->world()->firstMember()->mrbGetAtt(kSlotState, state));
    EXPECT_EQ(state, kSlotUnused);
}

// The kernel's word that the session was expunged may come when another
// session has taken the slot since: the end of the expunged session leaves
// the slot to the session that took it.
TEST_F(ProjectBridgesTest, TheEndOfAnExpungedSessionLeavesTheSlotToTheSessionThatTookIt) {
    open_abc();
    const std::string password = kPassword;
    const auto log_in = [&] { return USERGO("SYSTEM", 6, password, static_cast<int32_t>(password.size()), 0); };
    ASSERT_EQ(log_in(), -1);
    // Noted while this session still holds the slot, because the child has to name it in order to
    // expunge the session.
    const std::array<int32_t, 2> slot = words_of(DB_Communication::instance()->slotElement());
    // The child expunges this session and then logs in under another unique name, which gives it
    // the slot just freed. It returns 0 only if the login worked and the slot is 1. The test's own
    // process keeps its old state and still believes it holds the slot.
    EXPECT_EQ(run_in_child([&] {
        XPGUSR(slot, "by the administrator", 20, -1);
        ::setenv("SYUNIQ", "taker", 1);
        return log_in() == -1 && DB_Communication::instance()->slot() == 1 ? 0 : 1;
    }), 0);

    // The kernel's code for a session whose claims an expunge reset.
    constexpr int32_t claims_reset = 620;
    const std::array<int32_t, 2> no_element{-1, -1};
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            GETDB(8190);
            DBERRC(claims_reset, "DGOTO", 5, no_element);
        },
        ::testing::ExitedWithCode(3), "User has been expunged");
    DB_DB* comms = DB_DB::findDB(8190);
    // The ending happened in a child, so the file is read again before the slot is judged.
    ASSERT_TRUE(comms->getWork()) << comms->returnError().Format();
    const DB_Element taken = DB_Communication::instance()->world()->firstMember();
    int state = 0;
    ASSERT_TRUE(taken->mrbGetAtt(kSlotState, state));
    EXPECT_EQ(state, kSlotActive);
    std::string unique;
    ASSERT_TRUE(taken->mrbGetAtt(kSlotUnique, unique));
    // An active state alone would not tell whose slot it is; the unique name shows that it still
    // belongs to the session from the child.
    EXPECT_TRUE(unique.starts_with("taker-")) << unique;
}

TEST_F(ProjectBridgesTest, AProjectThatCannotBeOpenedGivesFlagOne) {
    // Starts at 0, the value for success, so the 1 must have been written by the call.
    int32_t flag = 0;
    PRJOPN("QQQ", flag);
    EXPECT_EQ(flag, 1);
    // A longer code is refused whole, never cut to the code of another project.
    PRJOPN("ABCDEF", flag);
    EXPECT_EQ(flag, 1);
    EXPECT_NE(DB_Project::instance()->getName(), "ABC");
    // The blanks that pad a field are not part of the code.
    PRJOPN("ABC   ", flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(DB_Project::instance()->getName(), "ABC");
}

TEST_F(ProjectBridgesTest, ASecondProjectWithoutMultiLocationFilesOpensItsSystemDatabase) {
    open_abc();
    // Kept for comparing addresses: after PBEND the lookup must find this very object, not a new
    // one opened on the same file.
    const DB_DB* system = DB_DB::findDB(kSystem);
    int32_t flag = -1;
    PGSBEG(kXyz, flag);
    ASSERT_EQ(flag, 0);
    EXPECT_FALSE(DB_DB::findDB(kSystem)->findElement("/*XTEAM").isNull());
    PBEND();
    EXPECT_EQ(DB_DB::findDB(kSystem), system);

    // PBEGIN and QBEGIN are ended by PBEND too, and each must be ended before the next begins.
    PBEGIN(kXyz, flag);
    ASSERT_EQ(flag, 0);
    PBEND();
    QBEGIN(kXyz, flag);
    ASSERT_EQ(flag, 0);
    PBEND();
    EXPECT_EQ(DB_DB::findDB(kSystem), system);

    // A begin that fails has put nothing in place of the first project's database, so no PBEND
    // follows it.
    PBEGIN(std::array<int32_t, 3>{'Q', 'Q', 'Q'}, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(DB_DB::findDB(kSystem), system);
}

TEST_F(ProjectBridgesTest, ASecondProjectWithMultiLocationFilesOpensItsMultiLocationDatabase) {
    int32_t flag = -1;
    PRJOPN("XYZ", flag);
    ASSERT_EQ(flag, 0);
    // Creates the file in the project that is open, so it has to run while that is XYZ and before
    // ABC is opened.
    PLZCRE(flag);
    ASSERT_EQ(flag, 0);
    open_abc();
    const DB_DB* system = DB_DB::findDB(kSystem);
    // ABC has no such database, so one found after PGSBEG can only be that of XYZ.
    ASSERT_EQ(DB_DB::findDB(kPlurion), nullptr);
    PGSBEG(kXyz, flag);
    ASSERT_EQ(flag, 0);
    ASSERT_NE(DB_DB::findDB(kPlurion), nullptr);
    EXPECT_TRUE(DB_DB::findDB(kPlurion)->isRead());
    // The system database was parked in its place.
    EXPECT_EQ(DB_DB::findDB(kSystem), nullptr);
    PBEND();
    EXPECT_EQ(DB_DB::findDB(kPlurion), nullptr);
    EXPECT_EQ(DB_DB::findDB(kSystem), system);
}

TEST_F(ProjectBridgesTest, ExpungeAllAndTheSwitchHome) {
    open_abc();
    EXPECT_EQ(XPGALL(), -1);
    // At home already: nothing to switch, the current database's world.
    DGOTO(words_of(DB_DB::findDB(kSystem)->findElement("/DESIGN")));
    EXPECT_EQ(PSWEND(), -1);
    EXPECT_EQ(current_reference(), words_of(DB_DB::findDB(kSystem)->getWorld()));
}

TEST_F(ProjectBridgesTest, TheSwitchOfLocationGoesToTheWorldOnlyOnSuccess) {
    open_abc();
    // Nobody logged in: there is no user to log in again over there.
    EXPECT_EQ(PSWSYS(std::array<int32_t, 2>{}, 0), 0);
    // The refusal leaves its reason for SYSMSN, and the system database of the project stays open
    // for reading.
    int32_t module = 0;
    int32_t number = 0;
    SYSMSN(module, number);
    EXPECT_EQ(module, 43);
    EXPECT_EQ(number, 258);
    ASSERT_NE(DB_DB::findDB(kSystem), nullptr);
    EXPECT_TRUE(DB_DB::findDB(kSystem)->isRead());

    const std::string password = kPassword;
    ASSERT_EQ(USERGO("SYSTEM", 6, password, static_cast<int32_t>(password.size()), 0), -1);
    SETMDB(words_of(DB_DB::findDB(kSystem)->findElement("/DESIGN")), std::array<int32_t, 2>{}, 0);
    int32_t flag = -1;
    MDOPEX(0, -1, flag);
    ASSERT_EQ(flag, 0);
    // The same call as above succeeds once a user is logged in and an MDB is open, and it leaves
    // the kernel at the world of its current database.
    EXPECT_EQ(PSWSYS(std::array<int32_t, 2>{}, 0), -1);
    EXPECT_EQ(current_reference(), current_world());
    // Leaves the world again, so that the return can be seen to go back to it.
    DGOTO(words_of(DB_DB::findDB(1)->findElement("/E1")));
    EXPECT_EQ(PSWEND(), -1);
    EXPECT_EQ(current_reference(), current_world());
}

TEST_F(ProjectBridgesTest, TheMultiLocationDatabaseIsCreatedOnce) {
    open_abc();
    int32_t flag = -1;
    PLZCRE(flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(std::filesystem::exists(project("ABC") + "/abc000/abcplz"));
    // The file exists now, and a second creation is refused. The flag then carries 494, not a
    // plain 1.
    PLZCRE(flag);
    EXPECT_EQ(flag, 494);
}

}  // namespace
}  // namespace krv::testing
