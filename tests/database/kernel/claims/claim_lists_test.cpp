// Claiming lists of elements from processes of their own sharing one
// multiwrite file, and the forms of a database that is not multiwrite.
#include <gtest/gtest.h>

#include "claims_fixture.h"
#include "database/kernel/interface/claim_calls.h"

namespace krv::testing {
namespace {

TEST_F(ClaimFiles, AHeldElementIsRefusedWithItsHolderAndTheOthersAreClaimed) {
    EXPECT_EQ(run_in_child([&] {
                  FAIL_CHILD_IF(!start_as(11), 2);
                  FAIL_CHILD_IF(!claim({kK2}), 3);
                  return 0;
              }),
              0);
    EXPECT_EQ(run_in_child([&] {
                  FAIL_CHILD_IF(!start_as(12), 2);
                  FAIL_CHILD_IF(claim({kK1, kK2, kK3}), 3);
                  FAIL_CHILD_IF(take_error() != kDb5ElementsRefused, 4);
                  FAIL_CHILD_IF((refusals() != std::vector<Refusal>{{kK2, kDb5ClaimHeld, 11}}), 5);
                  FAIL_CHILD_IF(claim_rows() != (std::vector<ClaimRow>{{kK1, 0, 0}, {kK3, 0, 0}}), 6);
                  // A claim of what the user holds already changes nothing.
                  FAIL_CHILD_IF(!claim({kK1}), 7);
                  FAIL_CHILD_IF(claim_rows() != (std::vector<ClaimRow>{{kK1, 0, 0}, {kK3, 0, 0}}), 8);
                  return 0;
              }),
              0);
    expect_shared_rows({{kW1, 0, 1}, {kK1, 12, 1}, {kK2, 11, 1}, {kK3, 12, 1}, {kK4, 0, 2}});
    // One count for each element claimed, once more for K1.
    EXPECT_EQ(header_word(db_header::kClaimChangeCount), 4);
}

TEST_F(ClaimFiles, ElementsThatCannotBeClaimedAreRecordedWithTheirReason) {
    const Ref other_database{db_ref_word(kDbno + 1, 1), 1};
    const Ref missing = ref_of(50);
    EXPECT_EQ(run_in_child([&] {
                  FAIL_CHILD_IF(!start_as(12), 2);
                  FAIL_CHILD_IF(claim({other_database, kT1, kK5, missing, kK1}), 3);
                  FAIL_CHILD_IF(take_error() != kDb5ElementsRefused, 4);
                  const std::vector<Refusal> expected{{other_database, kDb5OtherDatabase, 0},
                                                      {kT1, kDb5NotPrimary, 0},
                                                      {kK5, kDb5NoEntryToClaim, 0},
                                                      {missing, kDb4BadReference, 0}};
                  FAIL_CHILD_IF(refusals() != expected, 5);
                  FAIL_CHILD_IF((claim_rows() != std::vector<ClaimRow>{{kK1, 0, 0}}), 6);
                  return 0;
              }),
              0);
    expect_shared_rows({{kW1, 0, 1}, {kK1, 12, 1}, {kK2, 0, 1}, {kK3, 0, 1}, {kK4, 0, 2}});
}

TEST_F(ClaimFiles, AClaimCountingFromALaterSessionWaitsUntilTheUserKnowsThatSession) {
    Handshake refused;
    Handshake saved;
    Child user([&] {
        FAIL_CHILD_IF(!start_as(12), 2);
        // K4's claim counts from session 2; the work is based on session 1.
        FAIL_CHILD_IF(claim({kK4}), 3);
        FAIL_CHILD_IF(take_error() != kDb5ElementsRefused, 4);
        FAIL_CHILD_IF((refusals() != std::vector<Refusal>{{kK4, kDb5ClaimFromLaterSession, 0}}), 5);
        FAIL_CHILD_IF(!refused.signal() || !saved.wait(), 6);
        // Another process saved session 2: brought up to it, the user may
        // claim K4.
        FAIL_CHILD_IF(!db5_refresh_work(kDbno) || db_last_error() != 0, 7);
        FAIL_CHILD_IF(!claim({kK4}), 8);
        return 0;
    });
    ASSERT_TRUE(refused.wait());
    append_session(path("master.db"), 1, 2, 0);
    saved.signal();
    EXPECT_EQ(user.wait(), 0);
    expect_shared_rows({{kW1, 0, 1}, {kK1, 0, 1}, {kK2, 0, 1}, {kK3, 0, 1}, {kK4, 12, 2}});
}

TEST_F(ClaimFiles, ADatabaseOpenForReadingClaimsAndReleasesNothing) {
    ASSERT_TRUE(open_as(0));
    EXPECT_FALSE(claim({kK1}));
    EXPECT_EQ(take_error(), kDb5ReadOnlyDatabase);
    EXPECT_FALSE(db5_release_all(0, kDb5Release));
    EXPECT_EQ(db_last_error(), kDb5ReadOnlyDatabase);
    EXPECT_EQ(db_error_detail(), "5RA:Dbno is 7");
    take_error();
    EXPECT_FALSE(release({kK1}));
    EXPECT_EQ(db_error_detail(), "5CRR:Dbno is 7");
    take_error();
    ASSERT_TRUE(close_database());
}

class UpdateClaims : public ClaimFiles {
protected:
    void SetUp() override {
        ElementFiles::SetUp();
        make_claim_database(kDbAccessUpdate);
    }
};

TEST_F(UpdateClaims, AClaimMayBeRepeatedAndOnlyWhatWasClaimedIsReleased) {
    ASSERT_TRUE(open_as(1));
    // The routine layer's calls. K5 has no entry yet; an entry there is
    // kept as it is.
    const std::array<int32_t, 4> claimed{kK5[0], kK5[1], kK1[0], kK1[1]};
    DCLMEL(kDbno, claimed, 2);
    ASSERT_EQ(db_last_error(), 0);
    DCLMEL(kDbno, claimed, 1);
    ASSERT_EQ(db_last_error(), 0);
    // A count beyond the references given is refused.
    DCLMEL(kDbno, claimed, 3);
    EXPECT_EQ(take_error(), 23);
    int32_t session = 0;
    ASSERT_TRUE(db2_get_db_int_att(kDbno, kDbSelSession, session));
    std::vector<ClaimRow> expected{{kW1, 0, 1}, {kK1, 0, 1}, {kK2, 0, 1}, {kK3, 0, 1}, {kK4, 0, 2}, {kK5, 0, session}};
    EXPECT_EQ(claim_rows(), expected);

    // T1 was never claimed.
    const std::array<int32_t, 4> released{kK5[0], kK5[1], kT1[0], kT1[1]};
    DRLSEL(kDbno, released, 2);
    EXPECT_EQ(take_error(), kDb5ElementsRefused);
    EXPECT_EQ(refusals(), (std::vector<Refusal>{{kT1, kDb3NotFound, 0}}));
    expected.pop_back();
    EXPECT_EQ(claim_rows(), expected);
    ASSERT_TRUE(db5_quit(0));
    ASSERT_TRUE(close_database());
}

}  // namespace
}  // namespace krv::testing
