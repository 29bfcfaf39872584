// A multiwrite save that merges another user's session, stopped at any of
// its writes and syncs: killed, the file holds the old or the new session
// with exactly its content; failed with an I/O error, it adds no session,
// and the same save after the fault gives both users' work.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "multiwrite_fixture.h"
#include "platform/os/faults.h"

namespace krv::testing {
namespace {

constexpr int kKilled = 1000 + SIGKILL;
// More calls than any save of the tests makes: a loop that reaches it has
// missed the end of the save.
constexpr int kMostCalls = 300;

// A changes E1; B changes E2 and makes a named member of Z1: nothing that
// both touch, so B's save merges A's session through every table and index
// step of the merge without needing an element merged attribute by
// attribute.
const std::string kAfterA = "()[Z1(zone)[E1(a) E2(base) E3(base) E4(base)] Z2()]";
const std::string kMerged = "()[Z1(zone)[E1(a) E2(b) E3(base) E4(base) NB()] Z2()]";

class MultiwriteFaults : public MultiwriteFiles {
protected:
    void TearDown() override {
        os::clear_faults();
        MultiwriteFiles::TearDown();
    }

    // A fresh copy of the saved base for one try.
    void use_copy(const std::string& name) {
        std::filesystem::copy_file(path("plant.db"), path(name));
        file_name = name;
    }

    int b_saves_after_a(const std::function<int()>& b_save, int& a_status,
                        const std::function<void()>& meanwhile = {}) {
        return b_after_a([&] { return go(equipment[0]) && put_desc("a"); },
                         [&] {
                             Ref made{};
                             return go(equipment[1]) && put_desc("b") && go(z1) &&
                                    create_named(kEquiType, "NB", made);
                         },
                         b_save, false, a_status, meanwhile);
    }
};

TEST_F(MultiwriteFaults, AKillAtAnyWriteOrSyncOfAMergeLeavesTheOldOrTheNewSession) {
    for (const os::FaultedCall call : {os::FaultedCall::write, os::FaultedCall::sync}) {
        bool completed = false;
        bool new_seen = false;
        for (int k = 1; k < kMostCalls && !completed; ++k) {
            use_copy("kill" + std::to_string(static_cast<int>(call)) + "_" + std::to_string(k) + ".db");
            int a_status = -1;
            const int status = b_saves_after_a(
                [&] {
                    os::inject_kill_after(call, k);
                    FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0), 4);
                    return 0;
                },
                a_status);
            ASSERT_EQ(a_status, 0) << file_name;
            completed = status == 0;
            if (!completed) {
                ASSERT_EQ(status, kKilled) << file_name;
            }
            const std::string seen = tree_read_by_another_process();
            ASSERT_TRUE(seen == kAfterA || seen == kMerged) << file_name << " " << seen;
            ASSERT_EQ(newest_session(), base_session + (seen == kMerged ? 2 : 1)) << file_name;
            // Once the new session is there, every later point keeps it.
            EXPECT_TRUE(!new_seen || seen == kMerged) << file_name;
            new_seen = seen == kMerged;
        }
        EXPECT_TRUE(completed);
        EXPECT_TRUE(new_seen);
    }
}

TEST_F(MultiwriteFaults, AnIoErrorAtAnyWriteFailsTheMergeAndTheSaveAfterItKeepsBothUsersWork) {
    constexpr int kFailedThenSaved = 10;
    bool completed = false;
    for (int n = 1; n < kMostCalls && !completed; ++n) {
        use_copy("fault_" + std::to_string(n) + ".db");
        int a_status = -1;
        const int status = b_saves_after_a(
            [&] {
                const std::string before = tree();
                os::inject_fault(os::FaultedCall::write, n, EIO);
                const bool saved = db5_save_work(0, 0, {}, 0);
                os::clear_faults();
                if (saved) return 0;
                FAIL_CHILD_IF(take_error() == 0, 5);
                // The work is as it was, and no session was added.
                FAIL_CHILD_IF(tree() != before, 6);
                FAIL_CHILD_IF(newest_session() != base_session + 1, 7);
                FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0), 8);
                FAIL_CHILD_IF(tree() != kMerged, 9);
                return kFailedThenSaved;
            },
            a_status);
        ASSERT_EQ(a_status, 0) << file_name;
        ASSERT_TRUE(status == 0 || status == kFailedThenSaved) << file_name << " " << status;
        completed = status == 0;
        EXPECT_EQ(tree_read_by_another_process(), kMerged) << file_name;
        EXPECT_EQ(newest_session(), base_session + 2) << file_name;
    }
    EXPECT_TRUE(completed);
}

// The pages a failed merge placed in the file are not the pages a later
// session of another user puts there: B, failed, merges A's second session
// as the file has it.
TEST_F(MultiwriteFaults, AfterAFailedMergeAnotherUsersNextSessionIsReadFromTheFile) {
    constexpr int kFailedThenSaved = 10;
    bool completed = false;
    for (int n = 1; n < kMostCalls && !completed; ++n) {
        use_copy("again_" + std::to_string(n) + ".db");
        Handshake failed;
        Handshake again;
        int a_status = -1;
        int a2_status = 0;
        const int status = b_saves_after_a(
            [&] {
                os::inject_fault(os::FaultedCall::write, n, EIO);
                const bool saved = db5_save_work(0, 0, {}, 0);
                os::clear_faults();
                if (saved) return 0;
                take_error();
                FAIL_CHILD_IF(!failed.signal() || !again.wait(), 5);
                FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0), 6);
                return kFailedThenSaved;
            },
            a_status,
            [&] {
                if (!failed.wait()) return;
                a2_status = run_in_child([&] {
                    return as_user(
                        kUserA,
                        [&] {
                            Ref made{};
                            FAIL_CHILD_IF(!go(z2) || !create_named(kEquiType, "NA", made) || !put_desc("a2"), 2);
                            FAIL_CHILD_IF(!done() || !db5_save_work(0, 0, {}, 0), 3);
                            return 0;
                        },
                        false);
                });
                again.signal();
            });
        ASSERT_EQ(a_status, 0) << file_name;
        ASSERT_EQ(a2_status, 0) << file_name;
        ASSERT_TRUE(status == 0 || status == kFailedThenSaved) << file_name << " " << status;
        completed = status == 0;
        const std::string expected = completed ? kMerged : "()[Z1(zone)[E1(a) E2(b) E3(base) E4(base) NB()] Z2()[NA(a2)]]";
        EXPECT_EQ(tree_read_by_another_process(), expected) << file_name;
        EXPECT_EQ(newest_session(), base_session + (completed ? 2 : 3)) << file_name;
    }
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace krv::testing
