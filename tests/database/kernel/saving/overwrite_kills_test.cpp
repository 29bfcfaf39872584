// A save of an overwrite database, whose pages change where they lie, killed
// by SIGKILL after each of its writes and syncs in turn: another process that
// opens the file afterwards reads the state before the save or the state
// after it, never a header that leads to pages not written, and the journal
// the save left is gone once that process has opened the file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "database/kernel/pages/page_journal.h"
#include "platform/os/faults.h"
#include "saving_fixture.h"

namespace krv::testing {
namespace {

constexpr int kOverwriteKilledStatus = 1000 + SIGKILL;

class OverwriteKills : public SavingFiles {
protected:
    void SetUp() override { set_up(kDbAccessOverwrite); }

    // In a child: the work saved into a copy of the file named name, killed
    // after the nth call of the kind when nth is above 0. A save that ends
    // writes how many writes and syncs it made.
    int save_copy(const std::string& name, os::FaultedCall kind, int nth) {
        std::filesystem::copy_file(path("master.db"), path(name), std::filesystem::copy_options::overwrite_existing);
        FAIL_CHILD_IF(!open_as(1, name), 2);
        FAIL_CHILD_IF(!do_work(1, 300, 17), 3);
        os::clear_faults();
        if (nth > 0) os::inject_kill_after(kind, nth);
        FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0), 4);
        const std::array<int32_t, 2> calls{os::completed_calls(os::FaultedCall::write),
                                           os::completed_calls(os::FaultedCall::sync)};
        write_file_words(path("calls"), calls);
        FAIL_CHILD_IF(!close_database(), 5);
        return 0;
    }

    // What a reader of the file named name sees: 0 the state before, 1 the
    // state after, 2 anything else.
    int state_of(const std::string& name, const std::vector<int32_t>& before, const std::vector<int32_t>& after) {
        return run_in_child([&] {
            restart_kernel();
            FAIL_CHILD_IF(!open_as(0, name), 10);
            const std::vector<int32_t> seen = content();
            FAIL_CHILD_IF(!close_database(), 11);
            if (seen == before) return 0;
            return seen == after ? 1 : 2;
        });
    }

    std::string journal_of(const std::string& name) { return path(name) + std::string(kDb1JournalSuffix); }

    // A save killed after each of its writes and syncs in turn leaves the
    // state before or after it; calls, the writes and syncs of the save not
    // killed.
    void kills_leave_before_or_after(const std::vector<int32_t>& before, std::vector<int32_t>& calls);
};

// Both ways of syncing a journalled save: the journal once after its seal
// and the file once in place, and the earlier way, the journal before the
// seal and after it and the file once more after the write in place. The
// two syncs less change no write.
TEST_F(OverwriteKills, AReaderFindsTheStateBeforeOrAfterASaveKilledAtAnyWriteOrSync) {
    const std::vector<int32_t> before = content_read();
    std::array<std::vector<int32_t>, 2> calls_of{};
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "synced as before" : "synced once a step");
        db1_set_journalled_writes_synced_as_before(earlier);
        kills_leave_before_or_after(before, calls_of[earlier ? 1 : 0]);
    }
    db1_set_journalled_writes_synced_as_before(false);
    ASSERT_EQ(calls_of[0].size(), 2u);
    ASSERT_EQ(calls_of[1].size(), 2u);
    EXPECT_EQ(calls_of[0][0], calls_of[1][0]);
    EXPECT_EQ(calls_of[0][1] + 2, calls_of[1][1]);
}

void OverwriteKills::kills_leave_before_or_after(const std::vector<int32_t>& before, std::vector<int32_t>& calls) {
    ASSERT_EQ(run_in_child([&] { return save_copy("complete.db", os::FaultedCall::write, 0); }), 0);
    calls = file_words(path("calls"));
    ASSERT_EQ(calls.size(), 2u);
    // The header, the session page, table and element pages: several pages
    // change in place, which is what the journal is for.
    ASSERT_GE(calls[0], 3);
    const std::vector<int32_t> after = run_in_child([&] {
        restart_kernel();
        FAIL_CHILD_IF(!open_as(0, "complete.db"), 2);
        write_file_words(path("after"), content());
        return 0;
    }) == 0 ? file_words(path("after")) : std::vector<int32_t>{};
    ASSERT_NE(after, before);
    EXPECT_FALSE(std::filesystem::exists(journal_of("complete.db")));

    std::array<int, 2> states{};
    for (const os::FaultedCall kind : {os::FaultedCall::write, os::FaultedCall::sync}) {
        const int32_t count = calls[kind == os::FaultedCall::write ? 0 : 1];
        for (int nth = 1; nth <= count; ++nth) {
            SCOPED_TRACE((kind == os::FaultedCall::write ? "write " : "sync ") + std::to_string(nth));
            const std::string name = "killed.db";
            const int status = run_in_child([&] { return save_copy(name, kind, nth); });
            ASSERT_TRUE(status == kOverwriteKilledStatus || status == 0) << status;
            const int state = state_of(name, before, after);
            ASSERT_TRUE(state == 0 || state == 1) << state;
            ++states[static_cast<std::size_t>(state)];
            EXPECT_FALSE(std::filesystem::exists(journal_of(name)));
            std::filesystem::remove(path(name));
        }
    }
    // Kills before the journal is sealed leave the state before; those after
    // it, the state after.
    EXPECT_GT(states[0], 0);
    EXPECT_GT(states[1], 0);
}

TEST_F(OverwriteKills, ADamagedJournalIsDroppedAndTheFileReadAsItWas) {
    const std::vector<int32_t> before = content_read();
    // A journal sealed and then damaged where a disk lost a block of it: its
    // sum no longer agrees, so none of it is put in place.
    ASSERT_EQ(run_in_child([&] {
                  std::filesystem::copy_file(path("master.db"), path("work.db"));
                  FAIL_CHILD_IF(!open_as(1, "work.db"), 2);
                  FAIL_CHILD_IF(!do_work(1, 300, 17), 3);
                  os::clear_faults();
                  // The kill comes with the first write in place, the journal
                  // sealed and synced.
                  os::inject_kill_after(os::FaultedCall::sync, 2);
                  db5_save_work(0, 0, {}, 0);
                  return 1;
              }),
              kOverwriteKilledStatus);
    ASSERT_TRUE(std::filesystem::exists(journal_of("work.db")));
    std::filesystem::copy_file(path("master.db"), path("work.db"), std::filesystem::copy_options::overwrite_existing);
    std::vector<int32_t> journal = file_words(journal_of("work.db"));
    ASSERT_GT(journal.size(), 3u * kPageWords);
    ASSERT_EQ(journal[0], 0x4B4A524E) << "the journal is sealed";
    journal[2 * kPageWords + 5] ^= 1;
    write_file_words(journal_of("work.db"), journal);
    EXPECT_EQ(state_of("work.db", before, {}), 0);
    EXPECT_FALSE(std::filesystem::exists(journal_of("work.db")));
}

// The journal holds the file's pages, so it is open to whom the file is,
// whatever the creation mask would let through: seen in the journal a save
// killed at its first write in place leaves.
TEST_F(OverwriteKills, TheJournalHasTheFilesPermissions) {
    namespace fs = std::filesystem;
    constexpr fs::perms kOwner = fs::perms::owner_read | fs::perms::owner_write;
    for (const fs::perms mode : {kOwner, kOwner | fs::perms::group_read,
                                 kOwner | fs::perms::group_read | fs::perms::group_write}) {
        SCOPED_TRACE(static_cast<int>(mode));
        ASSERT_EQ(run_in_child([&] {
                      ::umask(022);
                      fs::copy_file(path("master.db"), path("work.db"), fs::copy_options::overwrite_existing);
                      fs::permissions(path("work.db"), mode);
                      FAIL_CHILD_IF(!open_as(1, "work.db"), 2);
                      FAIL_CHILD_IF(!do_work(1, 300, 17), 3);
                      os::clear_faults();
                      os::inject_kill_after(os::FaultedCall::sync, 2);
                      db5_save_work(0, 0, {}, 0);
                      return 1;
                  }),
                  kOverwriteKilledStatus);
        ASSERT_TRUE(fs::exists(journal_of("work.db")));
        EXPECT_EQ(fs::status(journal_of("work.db")).permissions(), mode);
        fs::remove(journal_of("work.db"));
    }
}

}  // namespace
}  // namespace krv::testing
