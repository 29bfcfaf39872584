// The bridges over the MDB and its set-up: closing one database out of the
// MDB, closing the MDB, its modified state, and the set-up's refusals as
// module-39 numbers.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/bridges/mdb_bridges.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/mdb_fixture/mdb_project.h"
#include "database/project/sysdblib/read_only_user.h"
#include "runtime/messages/mr_message.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kWrite = 2;
constexpr std::array<int32_t, 2> kNull{0, 0};

// A reference crosses the bridges as two words. The element is dereferenced without a check, so it
// must not be null.
std::array<int32_t, 2> words_of(const DB_Element& element) { return {element->asPointer()[0], element->asPointer()[1]}; }

class MdbBridgesTest : public MdbProject {
protected:
    // The MDB has three members, of which 1 and 2 are current and 3 is not, so the tests can both
    // add a database and take one away. Assertions inside build leave only build, hence the check
    // for a fatal failure before the slot is set.
    void SetUp() override {
        MdbProject::SetUp();
        ProjectLayout layout;
        layout.databases = {{1, 1, "update", {"/S1"}}, {2, 1, "update", {}}, {3, 1, "update", {}}};
        SetUpLayout chosen;
        chosen.members = {1, 2, 3};
        chosen.current = {1, 2};
        chosen.user_security = 2;
        build(layout, chosen);
        ASSERT_FALSE(HasFatalFailure());
        set_slot({}, {});  // the session's module
    }
    void TearDown() override {
        // Saving of errors is switched on by one test and belongs to the message class, not to the
        // fixture. Turning it off here works even when that test stops halfway.
        MR_Message::SaveLastError(false);
        MdbProject::TearDown();
    }
    std::array<int32_t, 2> db(int32_t number) const { return words_of(db_element(number)); }
    // Indexes run from 1 to MDBNDB(). The numbers come in the MDB's own order, which the tests
    // compare too: {3, 2} is not the same as {2, 3}.
    static std::vector<int32_t> mdb_numbers() {
        std::vector<int32_t> numbers;
        for (int32_t index = 1; index <= MDBNDB(); ++index) numbers.push_back(MDBINO(index));
        return numbers;
    }
    // The number of the error put out since the last call; 0 when none was.
    static int32_t output_error() {
        if (!MR_Message::ErrorOccurred()) return 0;
        // Clears the mark before returning, so that the next call reports only an error put out
        // after this one.
        MR_Message::ResetErrorOccurred();
        MR_Message last;
        MR_Message::GetLastError(last);
        return last.MessageNumber();
    }
};

TEST_F(MdbBridgesTest, SetUpBridgesAnswerTheRefusalsNumber) {
    // Without this the number of an error could not be read back. The reset after it drops
    // whatever the set-up left, so the later check for 0 covers just the calls in this test.
    MR_Message::SaveLastError(true);
    MR_Message::ResetErrorOccurred();
    SETMDB(words_of(system_element("/DESIGN")), kNull, 0);
    int32_t flag = -1;
    MDOPEX(0, -1, flag);
    ASSERT_EQ(flag, 0);
    EXPECT_EQ(mdb_numbers(), (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(UQRONL());

    int32_t number = -1;
    CURRDB(db(3), 0, number);
    EXPECT_EQ(number, 21);
    // Database 2 is current already, and making it current again is refused with 17.
    CURRDB(db(2), 1, number);
    EXPECT_EQ(number, 17);
    // Puts database 3 in front, which makes the list 3, 1, 2. Deferring 1 then leaves the {3, 2}
    // seen after the next MDOPEX.
    CURRDB(db(3), 1, number);
    EXPECT_EQ(number, 0);
    DEFEDB(db(1), number);
    EXPECT_EQ(number, 0);
    // A database that is already deferred cannot be deferred again and gives 11.
    DEFEDB(db(1), number);
    EXPECT_EQ(number, 11);
    MDOPEX(0, -1, flag);
    EXPECT_EQ(mdb_numbers(), (std::vector<int32_t>{3, 2}));

    UPDMDB();
    // The list is read only after another MDOPEX, as with the changes above. UPDMDB has dropped
    // both of them, so 3 is out and 1 is back.
    MDOPEX(0, -1, flag);
    EXPECT_EQ(mdb_numbers(), (std::vector<int32_t>{1, 2})) << "back to the MDB's own list";

    SETMDB(words_of(system_element("/DESIGN")), kNull, -1);
    EXPECT_TRUE(UQRONL()) << "forced read-only";
    UNSMDB();
    // With the MDB unset there is nothing to open, and the list is empty.
    MDOPEX(0, 0, flag);
    EXPECT_EQ(MDBNDB(), 0);
    EXPECT_EQ(output_error(), 0) << "nothing failed so far";

    // Takes the session's slot away. SETMDB, UPDMDB and UNSMDB have no argument for a refusal, so
    // the 16 is seen only through the message they put out.
    DB_Communication::instance()->setSlot(0);
    SETMDB(words_of(system_element("/DESIGN")), kNull, 0);
    EXPECT_EQ(output_error(), 16) << "put out at once";
    UPDMDB();
    EXPECT_EQ(output_error(), 16);
    UNSMDB();
    EXPECT_EQ(output_error(), 16);
}

TEST_F(MdbBridgesTest, ClosingOneDatabaseTakesItOffTheMdb) {
    SETMDB(words_of(system_element("/DESIGN")), kNull, 0);
    int32_t flag = -1;
    MDOPEX(0, -1, flag);
    ASSERT_EQ(MDBNDB(), 2);
    // With two databases the valid indexes are 1 and 2. Zero, a negative index and the first one
    // past the end answer 0.
    for (const int32_t outside : {0, -1, 3}) {
        EXPECT_EQ(MDBITK(outside), 0) << outside;
        EXPECT_EQ(MDBIAC(outside), 0) << outside;
    }

    CLOSRM(1, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(mdb_numbers(), (std::vector<int32_t>{2}));
    EXPECT_EQ(DB_DB::findDB(1), nullptr) << "the object is deleted";
    int32_t value = 0;
    int32_t query_flag = -1;
    // Database 2 stood at index 2 until database 1 was taken out; the list closes the gap, and it
    // moves to 1.
    MQDB(2, 545713, value, query_flag);
    EXPECT_EQ(query_flag, 0);
    EXPECT_EQ(value, 1) << "its index in the MDB";

    // Number 1 names no file any more, so a second close fails with flag 1 and message 43/62.
    CLOSRM(1, flag);
    EXPECT_EQ(flag, 1);
    int32_t module = 0;
    int32_t number = 0;
    MDBMSG(module, number);
    EXPECT_EQ(module, 43);
    EXPECT_EQ(number, 62);

    EXPECT_EQ(MDCLOS(), -1);
    EXPECT_EQ(MDBNDB(), 0);
    EXPECT_EQ(DB_DB::findDB(2), nullptr);
    EXPECT_EQ(MDCLOS(), -1) << "an empty MDB";
}

TEST_F(MdbBridgesTest, ModifiedUntilTheWorkIsSavedOrQuit) {
    SETMDB(words_of(system_element("/DESIGN")), kNull, 0);
    int32_t flag = -1;
    MDOPEX(0, -1, flag);
    EXPECT_EQ(MDQMOD(), 0);
    // The text is put on the current element, so the test has to go to /S1 first.
    ASSERT_TRUE(DB_MDB::instance()->findElement("/S1")->elGoto());
    int32_t characters = 0;
    ASSERT_NE(db_put_string(name_code("DESC"), "changed", characters), 0);
    EXPECT_EQ(MDQMOD(), -1);
    EXPECT_EQ(SAVDB(0), -1);
    EXPECT_EQ(MDQMOD(), 0);
    std::string description;
    DB_DB* model = DB_DB::findDB(1);
    // The latest session is asked for afresh after each save, because a save makes a new one.
    ASSERT_TRUE(model->description(model->latestSession(), description));
    EXPECT_EQ(description, "Default session comment");

    ASSERT_NE(db_put_string(name_code("DESC"), "again", characters), 0);
    // Only the first 4 characters of the comment are taken, which leaves "Both".
    EXPECT_EQ(SAVDBC(0, "Both saved", 4), -1);
    ASSERT_TRUE(model->description(model->latestSession(), description));
    EXPECT_EQ(description, "Both");
    ASSERT_NE(db_put_string(name_code("DESC"), "thrown away", characters), 0);
    // Quitting clears the modified state as saving does, but by dropping the last text.
    EXPECT_EQ(QUITDB(0), -1);
    EXPECT_EQ(MDQMOD(), 0);
    EXPECT_EQ(GETDB(0), -1);
}

}  // namespace
}  // namespace krv::testing
