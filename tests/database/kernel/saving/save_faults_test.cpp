// A save that an I/O error or a crash interrupts at any of its writes or
// syncs leaves the file at its old session; a save tried again after an
// error gives the new session with all the work.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/os/faults.h"
#include "saving_fixture.h"

namespace krv::testing {
namespace {

constexpr int kWrittenOld = 10;
constexpr int kWrittenNew = 11;
constexpr int kKilled = 1000 + SIGKILL;
// More calls than any save of the tests makes: a loop that reaches it has
// missed the end of the save.
constexpr int32_t kMostCalls = 400;

class SaveFaults : public SavingFiles {
protected:
    void SetUp() override {
        SavingFiles::SetUp();
        ASSERT_TRUE(open_as(0));
        old_content = content();
        ASSERT_TRUE(close_database());
        // The work's content, as the work itself reads it before any save.
        std::filesystem::copy_file(path("master.db"), path("scratch.db"));
        ASSERT_TRUE(open_as(1, "scratch.db"));
        ASSERT_TRUE(do_work(1, 300, 50));
        new_content = content();
        ASSERT_TRUE(db5_quit(0));
        ASSERT_TRUE(close_database());
    }
    void TearDown() override {
        os::clear_faults();
        SavingFiles::TearDown();
    }

    std::string copy_of_master(const std::string& name) {
        std::filesystem::copy_file(path("master.db"), path(name));
        return name;
    }

    // Which session another process reads in the file: the old, the new,
    // or neither (the child's failure).
    int session_read(const std::string& name) {
        return run_in_child([&] {
            restart_kernel();
            FAIL_CHILD_IF(!open_as(0, name), 2);
            const std::vector<int32_t> seen = content();
            if (seen == old_content) return kWrittenOld;
            FAIL_CHILD_IF(seen != new_content, 3);
            return kWrittenNew;
        });
    }

    std::vector<int32_t> old_content;
    std::vector<int32_t> new_content;
};

TEST_F(SaveFaults, AFailedWriteOrSyncLeavesTheOldSessionAndARetrySavesAllTheWork) {
    for (const os::FaultedCall call : {os::FaultedCall::write, os::FaultedCall::sync}) {
        bool completed = false;
        for (int32_t n = 1; n < kMostCalls && !completed; ++n) {
            const std::string name = copy_of_master("fault" + std::to_string(static_cast<int>(call)) + "_" +
                                                    std::to_string(n) + ".db");
            ASSERT_TRUE(open_as(1, name));
            ASSERT_TRUE(do_work(1, 300, 50));
            os::inject_fault(call, n, EIO);
            completed = db5_save_work(0, 0, {}, 0);
            os::clear_faults();
            if (!completed) {
                const int32_t code = take_error();
                // A sync of the file layer's mode switches fails the switch
                // (401), which the session's commit may have come before.
                EXPECT_TRUE(code == 37 || code == 579 || code == 401) << name << " " << code;
                if (code != 401) {
                    EXPECT_EQ(session_read(name), kWrittenOld) << name;
                }
                // The pages the failed save gave out are not given out again.
                ASSERT_TRUE(db5_save_work(0, 0, {}, 0)) << name << " " << db_last_error() << " " << db_error_detail();
            }
            EXPECT_EQ(content(), new_content) << name;
            ASSERT_TRUE(close_database()) << name << " " << db_last_error() << " " << db_error_detail();
            EXPECT_EQ(session_read(name), kWrittenNew) << name;
        }
        EXPECT_TRUE(completed);
    }
}

TEST_F(SaveFaults, AWriteThatKeepsFailingLeavesTheOldSession) {
    const std::string name = copy_of_master("sticky.db");
    ASSERT_TRUE(open_as(1, name));
    ASSERT_TRUE(do_work(1, 300, 50));
    os::inject_fault(os::FaultedCall::write, 3, EIO, true);
    EXPECT_FALSE(db5_save_work(0, 0, {}, 0));
    EXPECT_EQ(take_error(), 37);
    EXPECT_FALSE(db5_save_work(0, 0, {}, 0));
    EXPECT_EQ(take_error(), 37);
    os::clear_faults();
    EXPECT_EQ(session_read(name), kWrittenOld);
    ASSERT_TRUE(db5_save_work(0, 0, {}, 0)) << db_last_error() << " " << db_error_detail();
    ASSERT_TRUE(close_database());
    EXPECT_EQ(session_read(name), kWrittenNew);
}

TEST_F(SaveFaults, AKillAtAnyWriteOrSyncOfASaveLeavesTheOldOrTheNewSession) {
    for (const os::FaultedCall call : {os::FaultedCall::write, os::FaultedCall::sync}) {
        bool completed = false;
        bool new_seen = false;
        for (int32_t k = 1; k < kMostCalls && !completed; ++k) {
            const std::string name = copy_of_master("kill" + std::to_string(static_cast<int>(call)) + "_" +
                                                    std::to_string(k) + ".db");
            const int status = run_in_child([&] {
                restart_kernel();
                FAIL_CHILD_IF(!open_as(1, name), 2);
                FAIL_CHILD_IF(!do_work(1, 300, 50), 3);
                os::inject_kill_after(call, k);
                FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0), 4);
                return 0;
            });
            completed = status == 0;
            if (!completed) {
                ASSERT_EQ(status, kKilled) << name;
            }
            const int read = session_read(name);
            ASSERT_TRUE(read == kWrittenOld || read == kWrittenNew) << name << " " << read;
            // Once the new session is there, every later point keeps it.
            EXPECT_TRUE(!new_seen || read == kWrittenNew) << name;
            new_seen = read == kWrittenNew;
        }
        EXPECT_TRUE(completed);
        EXPECT_TRUE(new_seen);
    }
}

TEST_F(SaveFaults, AKillAfterARandomDelayLeavesOneOfTheSavedSessions) {
    // The sessions a run of saves leaves, each read back as its work sees it,
    // and how long the run takes, so that the kills fall inside it.
    constexpr int32_t kSaves = 12;
    constexpr int32_t kRowsASave = 40;
    const auto work = [](int32_t save) { return do_work(1 + save * kRowsASave, kRowsASave, 100 + save); };
    std::vector<std::vector<int32_t>> sessions{old_content};
    const std::string sequence = copy_of_master("sequence.db");
    ASSERT_TRUE(open_as(1, sequence));
    const auto started = std::chrono::steady_clock::now();
    for (int32_t save = 0; save < kSaves; ++save) {
        ASSERT_TRUE(work(save));
        ASSERT_TRUE(db5_save_work(0, 0, {}, 0)) << db_last_error() << " " << db_error_detail();
        sessions.push_back(content());
    }
    const auto run_time = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(close_database());

    std::mt19937 delays(20261217);
    const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(run_time).count();
    std::uniform_int_distribution<long long> delay(0, std::max<long long>(longest, 1));
    for (int attempt = 0; attempt < 10; ++attempt) {
        const std::string name = copy_of_master("delay" + std::to_string(attempt) + ".db");
        Handshake opened;
        Child saver([&] {
            restart_kernel();
            FAIL_CHILD_IF(!open_as(1, name), 2);
            opened.signal();
            for (int32_t save = 0; save < kSaves; ++save) {
                FAIL_CHILD_IF(!work(save) || !db5_save_work(0, 0, {}, 0), 3);
            }
            return 0;
        });
        ASSERT_TRUE(opened.wait()) << name;
        std::this_thread::sleep_for(std::chrono::microseconds(delay(delays)));
        saver.kill();
        const int status = saver.wait();
        ASSERT_TRUE(status == 0 || status == kKilled) << name << " " << status;
        const int read = run_in_child([&] {
            restart_kernel();
            FAIL_CHILD_IF(!open_as(0, name), 200);
            const auto found = std::find(sessions.begin(), sessions.end(), content());
            FAIL_CHILD_IF(found == sessions.end(), 201);
            return static_cast<int>(found - sessions.begin());
        });
        EXPECT_LE(read, kSaves) << name;
    }
}

}  // namespace
}  // namespace krv::testing
