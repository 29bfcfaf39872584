// Clearing the claims of users who will not release them, the claim lists
// re-read after other processes changed them, and the check of a user's
// claims before a save.
#include <gtest/gtest.h>

#include "claims_fixture.h"
#include "database/kernel/interface/claim_calls.h"
#include "database/kernel/tree/element_tree.h"

namespace krv::testing {
namespace {

class Expunges : public ClaimFiles {
protected:
    static constexpr int kHeldNothing = 2;
    static constexpr int kOverwrite = 3;

    // In a child: the claims of user cleared from the file by a process
    // that does not open the database; answers the kernel error.
    int expunge(int32_t user) {
        return run_in_child([&] {
            ::alarm(kHangSeconds);
            restart_kernel();
            int32_t token = open("master.db", "MODIFY");
            DEXPUS(kDbno, 1, token, user);
            // An exit status holds eight bits.
            const int32_t code = take_error();
            if (code == 0) return 0;
            if (code == kDb5UserHoldsNothing) return kHeldNothing;
            if (code == kDb5OverwriteExpunge) return kOverwrite;
            std::fprintf(stderr, "expunge failed with %d\n", code);
            return 1;
        });
    }

    void claim_in_child(int32_t user, const std::vector<Ref>& elements) {
        EXPECT_EQ(run_in_child([&] {
                      FAIL_CHILD_IF(!start_as(user), 2);
                      std::vector<int32_t> words;
                      for (const Ref& element : elements) words.insert(words.end(), element.begin(), element.end());
                      FAIL_CHILD_IF(db_claim_element(kDbno, words, static_cast<int32_t>(elements.size())) != 1, 3);
                      return 0;
                  }),
                  0);
    }
};

TEST_F(Expunges, ExpungingEveryUserKeepsOnlyListedChildExtractsAndStopsOlderOpenings) {
    // K2 is held by child extract 1's stand-in -1, K3 by extract 5, still a
    // child, K4 by extract 6, a child no more.
    write_leaf(kDbMasterClaimTablePage, {{kW1[0], kW1[1], 0, 1},
                                         {kK1[0], kK1[1], 0, 1},
                                         {kK2[0], kK2[1], -1, 1},
                                         {kK3[0], kK3[1], -5, 1},
                                         {kK4[0], kK4[1], -6, 1}});
    poke(path("master.db"), kDbHeaderPage, db_header::kChildCount, 1);
    poke(path("master.db"), kDbHeaderPage, db_header::kChildren, 5);
    claim_in_child(11, {kK1});
    Handshake opened;
    Handshake expunged;
    Child older([&] {
        FAIL_CHILD_IF(!start_as(12), 2);
        FAIL_CHILD_IF(!opened.signal() || !expunged.wait(), 3);
        FAIL_CHILD_IF(claim({kK5}), 4);
        FAIL_CHILD_IF(take_error() != kDb5ClaimsReset, 5);
        FAIL_CHILD_IF(!refusals().empty(), 6);
        return 0;
    });
    ASSERT_TRUE(opened.wait());
    EXPECT_EQ(expunge(-1), 0);
    expunged.signal();
    EXPECT_EQ(older.wait(), 0);
    EXPECT_EQ(header_word(db_header::kClaimResetCount), 1);
    expect_shared_rows({{kW1, 0, 1}, {kK1, 0, 1}, {kK2, 0, 1}, {kK3, -5, 1}, {kK4, 0, 1}});
    // Opened afterwards, a database claims again.
    claim_in_child(12, {kK2});
}

TEST_F(Expunges, ExpungingOneUserClearsItsClaimsAndBuckets) {
    EXPECT_EQ(run_in_child([&] {
                  FAIL_CHILD_IF(!start_as(11), 2);
                  FAIL_CHILD_IF(!claim({kK1}), 3);
                  // Creating an element takes a bucket of the file.
                  FAIL_CHILD_IF(!db4_set_ce_from_extref(kW1, kDb4GoTo), 4);
                  FAIL_CHILD_IF(!db4_create_element_in_list(name_code("KALL"), kDbDirectionFromEnd, {}), 5);
                  return 0;
              }),
              0);
    claim_in_child(12, {kK2});
    EXPECT_EQ(expunge(11), 0);
    expect_shared_rows({{kW1, 0, 1}, {kK1, 0, 1}, {kK2, 12, 1}, {kK3, 0, 1}, {kK4, 0, 2}});
    EXPECT_EQ(header_word(db_header::kClaimResetCount), 0);
    // Its buckets are free: a second expunge finds nothing.
    EXPECT_EQ(expunge(11), kHeldNothing);
}

TEST_F(Expunges, AnOverwriteDatabaseOrAnOpenOneIsNotExpunged) {
    EXPECT_EQ(run_in_child([&] {
                  FAIL_CHILD_IF(!start_as(11), 2);
                  // The database's own registration of the file stands.
                  FAIL_CHILD_IF(db_expunge_user(kDbno, 1, master, 11) != 0, 3);
                  FAIL_CHILD_IF(take_error() == 0, 4);
                  FAIL_CHILD_IF(!claim({kK1}), 5);
                  return 0;
              }),
              0);
    poke(path("master.db"), kDbHeaderPage, db_header::kAccess, kDbAccessOverwrite);
    EXPECT_EQ(expunge(-1), kOverwrite);
    poke(path("master.db"), kDbHeaderPage, db_header::kAccess, kDbAccessMultiwrite);
    expect_shared_rows({{kW1, 0, 1}, {kK1, 11, 1}, {kK2, 0, 1}, {kK3, 0, 1}, {kK4, 0, 2}});
}

TEST_F(Expunges, ASaveFindsTheUsersClaimsTakenAwayAndAReaderSeesOthersClaimsAfterARefresh) {
    Handshake claimed;
    Handshake changed;
    Child user([&] {
        FAIL_CHILD_IF(!start_as(12), 2);
        FAIL_CHILD_IF(!claim({kK1}), 3);
        FAIL_CHILD_IF(!db5_validate_claim_lists(kDbno, 1, 1), 4);
        FAIL_CHILD_IF(!claimed.signal() || !changed.wait(), 5);
        FAIL_CHILD_IF(!db5_refresh_claim_list(kDbno), 6);
        FAIL_CHILD_IF(db5_validate_claim_lists(kDbno, 1, 1), 7);
        FAIL_CHILD_IF(db_last_error() != kDb5UnexpectedHolder, 8);
        FAIL_CHILD_IF(db_error_detail() != "5VCL:Claim list entry does not contain expected userid. Reference is " +
                                               std::to_string(kK1[0]) + "/2",
                      9);
        return 0;
    });
    Handshake read;
    Handshake claimed_more;
    Child reader([&] {
        FAIL_CHILD_IF(!claimed.wait(), 2);
        FAIL_CHILD_IF(!start_as(13, 0), 3);
        const std::vector<ClaimRow> before = claim_rows();
        FAIL_CHILD_IF(before.size() != 5 || before[1] != (ClaimRow{kK1, 12, 1}), 4);
        FAIL_CHILD_IF(!read.signal() || !claimed_more.wait(), 5);
        // The claim table's pages changed in place in the file; this
        // process still has them as they were.
        FAIL_CHILD_IF(claim_rows() != before, 6);
        FAIL_CHILD_IF(db_refresh_claim_list(kDbno, 0) != 1, 7);
        FAIL_CHILD_IF(claim_rows()[2] != (ClaimRow{kK2, 11, 1}), 8);
        // A search of the claim table holds its page: the refresh cannot
        // drop it.
        const std::array<int32_t, 2> lowest{kDbLowKeyMarker, kDbLowKeyMarker};
        int32_t token = 0;
        FAIL_CHILD_IF(!db3_start_table_search(kDbno, kDbClaimTable, lowest, 0, token), 9);
        FAIL_CHILD_IF(db5_refresh_claim_list(kDbno, 0, 1), 10);
        FAIL_CHILD_IF(take_error() != kDb5ClaimPageLocked, 11);
        FAIL_CHILD_IF(!db3_delete_search_token(token), 12);
        return 0;
    });
    ASSERT_TRUE(read.wait());
    claim_in_child(11, {kK2});
    claimed_more.signal();
    EXPECT_EQ(reader.wait(), 0);
    EXPECT_EQ(expunge(12), kHeldNothing);
    changed.signal();
    EXPECT_EQ(user.wait(), 0);
}

}  // namespace
}  // namespace krv::testing
