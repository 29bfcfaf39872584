// Opening the MDB after a module switch, batch copies of the writable
// databases, and the table searches across the MDB.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/access/keyed_properties.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/bridges/mdb_bridges.h"
#include "database/project/files/db_db.h"
#include "database/project/mdblib/batch_copies.h"
#include "database/project/mdblib/mdb_open.h"
#include "database/project/mdblib/mdb_tables.h"
#include "database/project/muvo_mrb/first_entry.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/mdb_fixture/mdb_project.h"
#include "database/project/sysdblib/session_values.h"

namespace krv::testing {
namespace {

// Positions count from 1 to MDBNDB, so with no database open the list is empty.
std::vector<int32_t> mdb_numbers() {
    std::vector<int32_t> numbers;
    for (int32_t index = 1; index <= MDBNDB(); ++index) numbers.push_back(MDBINO(index));
    return numbers;
}

// Databases 1 and 2 are of type 1 and database 3 is of the default type 2. The MDB isn't opened
// here, since how and when it opens is what the tests try.
class MdbOpenTest : public MdbProject {
protected:
    void SetUp() override {
        MdbProject::SetUp();
        ProjectLayout layout;
        layout.databases = {{1, 1, "update", {"/S1"}}, {2, 1, "update", {}}, {3, 2, "update", {}}};
        layout.modes = {{2, "Default"}, {1, "Write"}, {2, "Write"}};
        build(layout);
        ASSERT_FALSE(HasFatalFailure());
        // USFENT hands back the setting it replaces. It is kept so that TearDown can restore it
        // for the tests that follow.
        first_entry_ = USFENT(false);
    }
    void TearDown() override {
        USFENT(first_entry_);
        BATINI();
        MdbProject::TearDown();
    }
    // Counts the entries directly in the work folder, subfolders as one each, without going down
    // into them. The tests compare two counts, so what else lies there doesn't matter.
    std::size_t work_files() const {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++count;
        return count;
    }

private:
    bool first_entry_ = false;
};

TEST_F(MdbOpenTest, AfterAModuleSwitchTheModuleDecidesWhatOpens) {
    set_slot({1, 3}, {kWrite, kWrite});
    ASSERT_FALSE(HasFatalFailure());
    SessionValues& session = session_values();
    int32_t status = -1;

    USFENT(true);
    MDOPEN(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(MDBNDB(), 0) << "the first entry opens nothing here";
    // First entry has to be off again, or the openings below would open nothing and still answer
    // status 0.
    USFENT(false);

    // The same slot of databases 1 and 3 gives three results by module number: 0 opens 8191 alone,
    // 1 opens the slot's databases with 8191 after them, and 78 opens just the slot's.
    session.module_number = 0;
    MDOPEN(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(mdb_numbers(), (std::vector<int32_t>{8191}));
    EXPECT_EQ(MDBDFT(), 10);

    session.module_number = 1;
    MDOPEN(status);
    EXPECT_EQ(mdb_numbers(), (std::vector<int32_t>{1, 3, 8191}));

    session.module_number = 78;
    MDOPEN(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(mdb_numbers(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(MDBIMO(1), 3);

    // The slot still asks for writing, but the read-only user brings the open mode down from 3 to
    // 1. The flag is put back because the session values outlive this step.
    session.read_only = true;
    MDOPEN(status);
    EXPECT_EQ(MDBIMO(1), 1) << "a read-only user";
    session.read_only = false;

    // Databases 1 and 2 are both of type 1, so the default type 2 has none. The MDB that was open
    // before is gone as well: the count is 0, not the earlier 2.
    set_slot({1, 2}, {kWrite, kWrite});
    MDOPEN(status);
    EXPECT_EQ(status, 56) << "no database of the default type 2";
    EXPECT_EQ(MDBNDB(), 0);
}

TEST_F(MdbOpenTest, OpenFailureGivesStatus55) {
    // Database 3 stands first so that it opens before database 1 fails. In the other order there
    // would be nothing to close again.
    set_slot({3, 1}, {kWrite, kWrite});
    ASSERT_FALSE(HasFatalFailure());
    // The second database's file is gone: the MDB does not open.
    std::filesystem::path gone;
    // The file of database 1 is known by the "001" in its name. It is removed after the loop, so
    // the folder doesn't change while it is being walked.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project_folder())) {
        if (entry.path().filename().string().find("001") != std::string::npos) gone = entry.path();
    }
    ASSERT_FALSE(gone.empty());
    std::filesystem::remove(gone);
    int32_t status = -1;
    MDOPEN(status);
    EXPECT_EQ(status, 55);
    EXPECT_EQ(MDBNDB(), 0);
    EXPECT_EQ(DB_DB::findDB(3), nullptr) << "what did open is closed again";
}

// Batch mode copies the writable databases of the types asked for to work
// files once per MDB; the MDB writes the copies; freeing the MDB deletes them.
TEST_F(MdbOpenTest, BatchCopiesAreMadeOnceOpenedForWritingAndFreed) {
    // One database differs from the next in what keeps it from being copied: 1 is type 1 and
    // writable, 2 is type 1 but read only, 3 is writable but of type 2.
    set_slot({1, 2, 3}, {kWrite, kRead, kWrite});
    ASSERT_FALSE(HasFatalFailure());
    USBATC(true);
    BATINI();
    // Counted after batch mode is set up and before BATCOP, so that the difference of one is the
    // copy's own file.
    const std::size_t before = work_files();
    std::string original;
    {
        // The database object lives in this block alone and is gone before the copying starts. Its
        // file name is kept for comparison with the name the MDB opens later.
        const std::unique_ptr<DB_DB> model(DB_DB::construct(db_element(1), DB_ElementActual::returnError()));
        ASSERT_TRUE(model != nullptr);
        original = model->getFileName();
    }

    BATCOP();
    // The table is held by reference, so the checks after FREMDB see its state then. Its entries
    // count from 0 while MDBIMO counts from 1: copied[0] and MDBIMO(1) both concern database 1.
    const BatchCopyTable& table = batch_copy_table();
    EXPECT_TRUE(table.copied[0]) << "a writable database of type 1";
    EXPECT_FALSE(table.copied[1]) << "read only";
    EXPECT_FALSE(table.copied[2]) << "type 2 is not asked for";
    EXPECT_TRUE(table.done);
    EXPECT_EQ(work_files(), before + 1);
    BATCOP();
    EXPECT_EQ(work_files(), before + 1) << "once per MDB";

    ASSERT_TRUE(DB_MDB::instance()->openMDB(false, true)) << DB_MDB::instance()->returnError().Format();
    ASSERT_EQ(mdb_numbers(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(MDBIMO(1), 3) << "the copy is written";
    EXPECT_NE(DB_MDB::instance()->getDB(0)->getFileName(), original);
    EXPECT_EQ(MDBIMO(2), 1);
    // Database 3 was given as writable, but it has no copy, so it opens in mode 1. Database 1
    // opens in mode 3 on a file other than its original.
    EXPECT_EQ(MDBIMO(3), 1) << "batch mode writes copies only";
    // The MDB is closed before FREMDB deletes the copy that it had open.
    ASSERT_TRUE(DB_MDB::instance()->closeMDB());

    FREMDB();
    EXPECT_FALSE(table.copied[0]);
    EXPECT_FALSE(table.done);
    EXPECT_EQ(work_files(), before) << "the copy is deleted";

    USBATC(false);
    BATCOP();
    EXPECT_FALSE(table.done) << "nothing is copied outside batch mode";
}

// The reference that keys the first row of the first database's index table.
void first_index_row(std::array<int32_t, 2>& row) {
    // Opens a search on database 1's index table, takes one row for its key and ends the search.
    // Ended like this, it doesn't add to the open searches that the callers count afterwards.
    int32_t token = 0;
    DFTSRC(1, kDbIndexTable, row, token);
    std::array<int32_t, 2> second{};
    std::array<int32_t, 64> values{};
    int32_t count = 64;
    DFTNXT(token, row, second, values, count);
    ASSERT_EQ(db_last_error(), 0);
    DSREND(token);
}

// Every database carries the kernel's index table, whose rows are keyed by
// references: the searches run over the usable databases of a type in MDB
// order and end their kernel searches whatever they find.
TEST_F(MdbOpenTest, TableSearchesRunOverTheDatabasesOfTheTypeAndLeaveNoSearchOpen) {
    set_slot({1, 3, 2}, {kWrite, kWrite, kWrite});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(DB_MDB::instance()->openMDB(false, true));
    const auto open_searches = [] {
        // Starts at -1, so a call that wrote nothing couldn't pass for a count of 0.
        int32_t searches = -1;
        DQNSRT(searches);
        return searches;
    };
    std::array<int32_t, 2> entry{-7, -7};
    int32_t status = -1;
    std::array<int32_t, 2> row{};
    ASSERT_NO_FATAL_FAILURE(first_index_row(row));
    int32_t matches = 0;
    // The call with true starts a search and those with false go on with it. Status 0 brings an
    // entry and 1 the end. The limit of 5 keeps a search that never ends from hanging the test.
    for (GTTBLM(true, kDbIndexTable, 1, row, entry, status); status == 0 && matches < 5;
         GTTBLM(false, kDbIndexTable, 1, row, entry, status)) {
        ++matches;
        EXPECT_EQ(open_searches(), 1) << "kept for the next call";
    }
    EXPECT_GE(matches, 1) << "the row read from the first database";
    EXPECT_LT(matches, 5);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(open_searches(), 0) << "the last database's search ended";

    // This search is left open after its first match so that the restart has one to end. If it
    // weren't ended, the count below would be 2.
    GTTBLM(true, kDbIndexTable, 1, row, entry, status);
    EXPECT_EQ(status, 0);
    GTTBLM(true, kDbIndexTable, 1, row, entry, status);
    EXPECT_EQ(status, 0) << "a restart ends the search before";
    EXPECT_EQ(open_searches(), 1);
    const std::array<int32_t, 2> nowhere{8191, 1};
    GTTBLM(true, kDbIndexTable, 1, nowhere, entry, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(open_searches(), 0);

    const std::array<int32_t, 3> keys{1, 2, 3};
    // The searches above wrote to entry, so it is set to -7 again; otherwise the check that
    // nothing was written would prove nothing.
    entry = {-7, -7};
    GTTBL1(kDbIndexTable, 1, keys, 3, entry, status);
    EXPECT_EQ(status, 1) << "not an integer table";
    GTTBL1(kDbIndexTable, 1, keys, 99, entry, status);
    EXPECT_EQ(status, 1) << "a key count beyond the key";
    EXPECT_EQ(entry, (std::array<int32_t, 2>{-7, -7})) << "no entry written";
    EXPECT_EQ(open_searches(), 0);
    EXPECT_EQ(db_last_error(), 0);
}

// The cross references of an element are the table search's answers, in
// its order, as far as the caller's references have room.
TEST_F(MdbOpenTest, CrossReferencesCollectTheTableSearchesAnswersWithinTheirRoom) {
    set_slot({1, 3, 2}, {kWrite, kWrite, kWrite});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(DB_MDB::instance()->openMDB(false, true));
    std::array<int32_t, 2> row{};
    ASSERT_NO_FATAL_FAILURE(first_index_row(row));
    std::vector<int32_t> searched;
    std::array<int32_t, 2> entry{};
    int32_t status = -1;
    // The list holds two integers to a reference, so the limit of 20 is ten references, the same
    // room that GATXRF gets below. Both lists would stop at the same place.
    for (GTTBLM(true, kDbIndexTable, 1, row, entry, status); status == 0 && searched.size() < 20;
         GTTBLM(false, kDbIndexTable, 1, row, entry, status)) {
        searched.insert(searched.end(), entry.begin(), entry.end());
    }
    ASSERT_FALSE(searched.empty());
    std::array<int32_t, 20> references{};
    int32_t count = -1;
    GATXRF(row, 1, kDbIndexTable, references, count, status);
    EXPECT_EQ(status, 0);
    // GATXRF counts references, not integers, hence the factor of two.
    ASSERT_EQ(2 * static_cast<std::size_t>(count), searched.size());
    EXPECT_TRUE(std::equal(searched.begin(), searched.end(), references.begin()));
    // Room for one reference takes the first answer only; no database has
    // rows for a reference of nowhere.
    std::array<int32_t, 2> one{};
    GATXRF(row, 1, kDbIndexTable, one, count, status);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(one[0], searched[0]);
    // Finding nothing is a good result for GATXRF: count 0 with status 0, where GTTBLM answers the
    // same reference with status 1.
    GATXRF(std::array<int32_t, 2>{8191, 1}, 1, kDbIndexTable, references, count, status);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(db_last_error(), 0);
}

}  // namespace
}  // namespace krv::testing
