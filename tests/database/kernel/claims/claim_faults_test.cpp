// A list claim that an I/O error or a crash interrupts at any of its writes
// leaves the shared claims as they were or as the claim makes them, never a
// mixture or a damaged table; after an error the claim can be made again.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "claims_fixture.h"
#include "platform/os/faults.h"

namespace krv::testing {
namespace {

constexpr int kKilled = 1000 + SIGKILL;
constexpr int kClaimFailed = 4;
// More writes than a claim of two elements makes.
constexpr int kMostCalls = 40;

class ClaimFaults : public ClaimFiles {
protected:
    void TearDown() override {
        os::clear_faults();
        ClaimFiles::TearDown();
    }

    std::string copy_of_master(const std::string& name) {
        std::filesystem::copy_file(path("master.db"), path(name));
        return name;
    }

    // A claim made before moves the claim table behind the newest session
    // page, where later claims change its pages in place.
    void claim_earlier() {
        EXPECT_EQ(run_in_child([&] {
                      FAIL_CHILD_IF(!start_as(11), 2);
                      FAIL_CHILD_IF(!claim({kK3}), 3);
                      return 0;
                  }),
                  0);
    }

    const std::vector<ClaimRow> before{{kW1, 0, 1}, {kK1, 0, 1}, {kK2, 0, 1}, {kK3, 11, 1}, {kK4, 0, 2}};
    const std::vector<ClaimRow> after{{kW1, 0, 1}, {kK1, 12, 1}, {kK2, 12, 1}, {kK3, 11, 1}, {kK4, 0, 2}};
};

TEST_F(ClaimFaults, AFailedWriteOrSyncLeavesTheClaimsWholeAndTheSameProcessCanClaimAgain) {
    claim_earlier();
    for (const os::FaultedCall call : {os::FaultedCall::write, os::FaultedCall::sync}) {
        bool completed = false;
        for (int n = 1; n < kMostCalls && !completed; ++n) {
            const std::string name =
                copy_of_master("fault" + std::to_string(static_cast<int>(call)) + "_" + std::to_string(n) + ".db");
            Handshake failed;
            Handshake checked;
            Child user([&] {
                FAIL_CHILD_IF(!start_as(12, 1, name), 2);
                os::inject_fault(call, n, EIO);
                const bool claimed = claim({kK1, kK2});
                os::clear_faults();
                if (claimed) return 0;
                take_error();
                FAIL_CHILD_IF(!failed.signal() || !checked.wait(), 3);
                FAIL_CHILD_IF(!claim({kK1, kK2}), 5);
                return kClaimFailed;
            });
            if (failed.wait()) {
                EXPECT_TRUE(shared_rows_are(before, name) == 0 || shared_rows_are(after, name) == 0) << name;
                checked.signal();
            }
            const int status = user.wait();
            ASSERT_TRUE(status == 0 || status == kClaimFailed) << name << " " << status;
            completed = status == 0;
            expect_shared_rows(after, name);
        }
        EXPECT_TRUE(completed);
    }
}

TEST_F(ClaimFaults, AClaimKilledAtAnyWriteLeavesTheOldOrTheNewClaims) {
    claim_earlier();
    bool completed = false;
    for (int n = 1; n < kMostCalls && !completed; ++n) {
        const std::string name = copy_of_master("killed_" + std::to_string(n) + ".db");
        const int status = run_in_child([&] {
            FAIL_CHILD_IF(!start_as(12, 1, name), 2);
            os::inject_kill_after(os::FaultedCall::write, n);
            FAIL_CHILD_IF(!claim({kK1, kK2}), 3);
            return 0;
        });
        ASSERT_TRUE(status == 0 || status == kKilled) << name << " " << status;
        completed = status == 0;
        const int old_rows = shared_rows_are(before, name);
        const int new_rows = shared_rows_are(after, name);
        EXPECT_TRUE(old_rows == 0 || new_rows == 0) << name;
        if (completed) {
            EXPECT_EQ(new_rows, 0) << name;
        }
    }
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace krv::testing
