// A database rebuilt in a temporary file beside the old one: the header fields
// it carries over, the replace that puts the new file in the old one's place
// in one step, and what a failure or a full disk leaves behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_callbacks.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/files/db_db.h"
#include "platform/os/faults.h"
#include "project_area.h"
#include "support/child_process.h"

namespace krv::testing {
namespace {

namespace fs = std::filesystem;

class Rebuild : public ProjectArea {
protected:
    // Faults go first: a test that stopped early may have left one armed, and it would hit the
    // file calls of the base tear-down.
    void TearDown() override {
        os::clear_faults();
        ProjectArea::TearDown();
    }

    // The miscellaneous database with its world, saved and closed.
    std::unique_ptr<DB_DBMisc> made_misc() {
        auto misc = std::make_unique<DB_DBMisc>();
        EXPECT_TRUE(misc->create());
        const DB_Element world = make_world(*misc, "/*");
        // The description is the marker that tells the databases apart later: "old" here,
        // "rebuilt" in a new file that took its place.
        describe(world, "old");
        EXPECT_TRUE(misc->saveWork("old"));
        EXPECT_TRUE(misc->close());
        // Taken while the object still has its proper name; after createTemporaryFile the same
        // call would give the .temp path.
        proper = file_of(*misc);
        temporary = proper + ".temp";
        return misc;
    }

    // The header fields a rebuild reads, from the closed database's file.
    struct Header {
        int32_t compaction = 0;
        std::vector<int32_t> buckets;
        int32_t next_bucket = 0;
        std::vector<int32_t> next_references;
    };
    // Opens the bare file and closes it again, so the database must be closed on entry and is
    // closed on return.
    static Header header_of(DB_DB& database) {
        Header header;
        EXPECT_TRUE(database.openFileRead());
        EXPECT_TRUE(database.headerInfo(1, kDbNacCountItem, header.compaction));
        EXPECT_TRUE(database.headerInfo(1, kDbBucketListItem, header.buckets));
        EXPECT_TRUE(database.headerInfo(1, kDbNextBucketItem, header.next_bucket));
        EXPECT_TRUE(database.headerInfo(1, kDbNextReferenceItem, header.next_references));
        EXPECT_TRUE(database.close());
        return header;
    }

    static void write_bytes(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // Paths on disk, empty until made_misc has run; the names that getFileName answers start with
    // the area variable instead.
    std::string proper;
    std::string temporary;
};

TEST_F(Rebuild, TheNewFileTakesTheOldOnesPlaceWithItsHeaderCarriedOver) {
    auto misc = made_misc();
    const Header old_header = header_of(*misc);
    const std::string proper_name = misc->getFileName();

    // From here until the replace or the delete, the object works on the .temp file and answers
    // its name.
    ASSERT_TRUE(misc->createTemporaryFile(0));
    EXPECT_EQ(misc->openMode(), "WRITE");
    EXPECT_EQ(misc->getFileName(), proper_name + ".temp");
    EXPECT_TRUE(fs::exists(temporary));
    int32_t compaction = 0;
    ASSERT_TRUE(misc->headerInfo(1, kDbNacCountItem, compaction));
    // The one field that is not copied as it stands: a count of 4 in the old header must read 5 in
    // the new one.
    EXPECT_EQ(compaction, old_header.compaction + 1);
    std::vector<int32_t> words;
    ASSERT_TRUE(misc->headerInfo(1, kDbBucketListItem, words));
    EXPECT_EQ(words, old_header.buckets);
    int32_t next_bucket = 0;
    ASSERT_TRUE(misc->headerInfo(1, kDbNextBucketItem, next_bucket));
    EXPECT_EQ(next_bucket, old_header.next_bucket);
    ASSERT_TRUE(misc->headerInfo(1, kDbNextReferenceItem, words));
    EXPECT_EQ(words, old_header.next_references);

    const DB_Element world = make_world(*misc, "/*");
    describe(world, "rebuilt");
    // Exists only in the rebuilt database, so finding it after the replace proves that the new
    // contents are being read.
    make_world(*misc, "/SECOND");
    ASSERT_TRUE(misc->saveWork("rebuilt"));
    // Called with the temporary database still open for writing; the replace closes it and gives
    // the object its proper name back.
    ASSERT_TRUE(misc->replaceWithTemporaryFile());
    EXPECT_EQ(misc->openMode(), "CLOSED");
    EXPECT_EQ(misc->getFileName(), proper_name);
    EXPECT_FALSE(fs::exists(temporary));

    ASSERT_TRUE(misc->openRead(0));
    EXPECT_EQ(description_of(misc->getWorld()), "rebuilt");
    EXPECT_FALSE(misc->findElement("/SECOND").isNull());
    EXPECT_TRUE(misc->close());
}

TEST_F(Rebuild, AFailedSyncBeforeTheReplaceKeepsTheOldFileAndTheTemporaryOneCanGo) {
    auto misc = made_misc();
    const std::string old_bytes = bytes_of(proper);
    const std::string proper_name = misc->getFileName();
    ASSERT_TRUE(misc->createTemporaryFile(0));
    make_world(*misc, "/*");
    ASSERT_TRUE(misc->saveWork("rebuilt"));
    ASSERT_TRUE(misc->close());

    // Armed only after the save and the close, so that the sync that fails is one the replace
    // makes.
    os::inject_fault(os::FaultedCall::sync, 1, EIO);
    EXPECT_FALSE(misc->replaceWithTemporaryFile());
    os::clear_faults();
    EXPECT_EQ(misc->returnError().ModuleNumber(), 43);
    EXPECT_EQ(misc->returnError().MessageNumber(), 41);
    EXPECT_EQ(misc->openMode(), "CLOSED");
    // Compared inside EXPECT_TRUE so that a failure does not print two whole files.
    EXPECT_TRUE(bytes_of(proper) == old_bytes);
    // A failed replace leaves the object on the temporary name; deleteTemporaryFile is what
    // removes the file and restores the proper name.
    EXPECT_EQ(misc->getFileName(), proper_name + ".temp");
    EXPECT_TRUE(fs::exists(temporary));

    ASSERT_TRUE(misc->deleteTemporaryFile());
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_EQ(misc->getFileName(), proper_name);
    EXPECT_TRUE(bytes_of(proper) == old_bytes);
    ASSERT_TRUE(misc->openRead(0));
    EXPECT_EQ(description_of(misc->getWorld()), "old");
    EXPECT_TRUE(misc->close());
}

TEST_F(Rebuild, ACrashDuringTheReplaceLeavesTheOldOrTheNewDatabaseUnderTheProperName) {
    auto misc = made_misc();
    const std::string old_bytes = bytes_of(proper);
    ASSERT_TRUE(misc->createTemporaryFile(0));
    make_world(*misc, "/*");
    ASSERT_TRUE(misc->saveWork("rebuilt"));
    ASSERT_TRUE(misc->close());
    const std::string new_bytes = bytes_of(temporary);
    // Were the two files equal, the old-or-new check in the loop would prove nothing.
    ASSERT_TRUE(new_bytes != old_bytes);

    // A crash after each sync the replace makes, until one replace runs to
    // its end; each time the file is put back as it was before.
    fs::copy_file(temporary, temporary + ".kept");
    bool completed = false;
    // Each round lets the replace get one sync further. If it makes three, rounds 1 to 3 are
    // killed and round 4 completes; the limit of 10 stops a replace that never does.
    for (int syncs = 1; syncs < 10 && !completed; ++syncs) {
        // The replace runs in the child's copy of the object, so the parent's stays closed and on
        // the temporary name, ready for the next round. Only the files on disk change.
        const int status = run_in_child([&] {
            os::inject_kill_after(os::FaultedCall::sync, syncs);
            return misc->replaceWithTemporaryFile() ? 0 : 2;
        });
        completed = status == 0;
        if (!completed) {
            // SIGKILL is 9, so a killed child gives 1009; a replace that merely refuses gives 2
            // and fails here.
            EXPECT_EQ(status, 1000 + SIGKILL) << syncs;
        }
        const std::string under_proper = bytes_of(proper);
        EXPECT_TRUE(under_proper == old_bytes || under_proper == new_bytes) << syncs;
        if (completed) {
            EXPECT_TRUE(under_proper == new_bytes);
        }
        // Both files are put back: a finished replace has used up the temporary one, while an
        // early crash leaves it there, hence the overwrite option.
        write_bytes(proper, old_bytes);
        fs::copy_file(temporary + ".kept", temporary, fs::copy_options::overwrite_existing);
    }
    EXPECT_TRUE(completed);
    EXPECT_TRUE(misc->deleteTemporaryFile());
}

TEST_F(Rebuild, ARebuildThatFailsToBeginLeavesTheProperNameAndNoTemporaryFile) {
    auto misc = made_misc();
    const std::string proper_name = misc->getFileName();
    // Every write fails: the kernel cannot write the new database.
    os::inject_fault(os::FaultedCall::write, 1, EIO, true);
    // Unlike a failed replace, a failed start has to undo itself: the checks below expect the
    // proper name, no .temp file and a closed database without a call to deleteTemporaryFile.
    EXPECT_FALSE(misc->createTemporaryFile(0));
    os::clear_faults();
    EXPECT_EQ(misc->getFileName(), proper_name);
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_EQ(misc->openMode(), "CLOSED");
    ASSERT_TRUE(misc->openRead(0));
    EXPECT_EQ(description_of(misc->getWorld()), "old");
    EXPECT_TRUE(misc->close());
}

// The callback is a plain function and cannot capture the test's handshake, so it reaches it
// through this pointer, set before the child starts.
testing::Handshake* full_disk_seen = nullptr;
void report_full_disk(int32_t code, std::string_view, int32_t, std::span<const int32_t, 10>) {
    if (code == 37) full_disk_seen->signal();
}

TEST_F(Rebuild, AFullDiskEndsTheRebuildingProcessAndTheOldFileStaysSound) {
    auto misc = made_misc();
    const std::string old_bytes = bytes_of(proper);
    Handshake seen;
    full_disk_seen = &seen;
    const int status = run_in_child([&] {
        // Installed inside the child, so the parent's callbacks stay as they were.
        db_callbacks().db_pending_error_callback = report_full_disk;
        os::inject_fault(os::FaultedCall::write, 1, ENOSPC, true);
        if (!misc->createTemporaryFile(0)) return 4;
        make_world(*misc, "/*");
        misc->saveWork("never");
        misc->replaceWithTemporaryFile();
        // Reached only if the process outlives the full disk, which the parent rejects.
        return 5;
    });
    EXPECT_NE(status, 0);
    EXPECT_NE(status, 5);
    // The exit status alone does not tell why the child ended; the signal shows that the kernel
    // reported code 37 first.
    EXPECT_TRUE(seen.wait());
    EXPECT_TRUE(bytes_of(proper) == old_bytes);

    // A fresh process opens the old file as it was.
    EXPECT_EQ(run_in_child([&] {
                  // The child begins with the parent's running kernel, so it is restarted to open
                  // the file as an unrelated process would. The numbers 2, 3 and 4 tell which step
                  // failed.
                  restart_in_child(1);
                  FAIL_CHILD_IF(HasFailure(), 2);
                  DB_DBMisc again;
                  FAIL_CHILD_IF(!again.openRead(0), 3);
                  FAIL_CHILD_IF(description_of(again.getWorld()) != "old", 4);
                  return 0;
              }),
              0);

    // The next rebuild clears what the ended one left.
    ASSERT_TRUE(misc->createTemporaryFile(0));
    EXPECT_TRUE(misc->deleteTemporaryFile());
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_TRUE(bytes_of(proper) == old_bytes);
}

}  // namespace
}  // namespace krv::testing
