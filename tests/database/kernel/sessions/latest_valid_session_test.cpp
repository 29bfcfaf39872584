// The latest session of an extract that its owners have saved what it rests on.
#include <gtest/gtest.h>

#include "database/kernel/databases/kernel_files.h"
#include "database/kernel/sessions/latest_valid_session.h"

namespace krv::testing {
namespace {

// Checks which session of an extract counts as valid when each of its sessions rests on one of its
// parent's. Files are changed on disk by append_session and poke, and the answers follow without a
// new open.
class LatestValidSession : public KernelFiles {
protected:
    void SetUp() override {
        KernelFiles::SetUp();
        open_template();
        make_master("master.db", 7, 1, 1);
        make_extract("master.db", "extract.db", 7, 1, 2, true);
    }
    bool open_extract() {
        tokens = {open("extract.db"), open("master.db")};
        const std::array<int32_t, 2> extracts{2, 1};
        return db2_open_db(7, 1, tokens, extracts, 2, 0, 0);
    }
    int32_t latest(int32_t extno) {
        int32_t sesno = -5;
        EXPECT_TRUE(db2_get_latest_valid_sesno(7, extno, 0, sesno)) << db_last_error() << " " << db_error_detail();
        return sesno;
    }
    std::array<int32_t, 2> tokens{};
};

// Extract session 2 rests on master session 2. Until the master has saved that one, the extract's
// answer stays at 1.
TEST_F(LatestValidSession, AnExtractsSessionCountsOnceItsParentSavedWhatItRestsOn) {
    ASSERT_TRUE(open_extract()) << db_last_error();
    EXPECT_EQ(latest(2), 1);
    append_session(path("extract.db"), 2, 2, 2);
    EXPECT_EQ(latest(2), 1);
    EXPECT_EQ(latest(1), 1);
    append_session(path("master.db"), 1, 2, -1);
    EXPECT_EQ(latest(1), 2);
    EXPECT_EQ(latest(2), 2);
}

// The master's parent becomes extract 2, whose own parent is the master. The open itself must
// refuse this, as following the parents would never end.
TEST_F(LatestValidSession, AParentChainThatGoesRoundIsRefused) {
    poke(path("master.db"), 0, 6, 2);
    EXPECT_FALSE(open_extract());
    EXPECT_EQ(take_error(), 511);
}

TEST_F(LatestValidSession, ASessionChainThatDoesNotFallIsRefused) {
    append_session(path("extract.db"), 2, 2, 5);
    poke(path("extract.db"), 3, 3, 4);
    EXPECT_FALSE(open_extract());
    EXPECT_EQ(take_error(), 511);
}

}  // namespace
}  // namespace krv::testing
