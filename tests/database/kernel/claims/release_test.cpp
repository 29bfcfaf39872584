// Releasing claims: the unchanged test, release-all in its two modes, and a
// release-all with nothing to release that never waits for the file.
#include <gtest/gtest.h>

#include "claims_fixture.h"
#include "database/kernel/interface/claim_calls.h"
#include "database/kernel/tree/element_tree.h"

namespace krv::testing {
namespace {

TEST_F(ClaimFiles, AnElementChangedInTheWorkIsNotReleasedUntilItIsAsItWas) {
    EXPECT_EQ(run_in_child([&] {
                  FAIL_CHILD_IF(!start_as(12), 2);
                  FAIL_CHILD_IF(!claim({kK1, kK2, kK3}), 3);
                  FAIL_CHILD_IF(!db4_set_ce_from_extref(kK1, kDb4GoTo), 4);
                  const int32_t saved = db4_current_entry()->record()[static_cast<std::size_t>(inta_offset())];
                  // K1 itself changed; K2 through its member H1, which is
                  // not primary.
                  FAIL_CHILD_IF(!set_inta(kK1, saved + 1) || !set_inta(kH1, 5), 5);
                  FAIL_CHILD_IF(release({kK1, kK2, kK3}), 6);
                  FAIL_CHILD_IF(take_error() != kDb5ElementsRefused, 7);
                  FAIL_CHILD_IF((refusals() != std::vector<Refusal>{{kK1, kDb5ElementChanged, 0},
                                                                    {kK2, kDb5ElementChanged, 0}}),
                                8);
                  FAIL_CHILD_IF((claim_rows() != std::vector<ClaimRow>{{kK1, 0, 0}, {kK2, 0, 0}}), 9);
                  // Set back, K1 is released although its record moved.
                  FAIL_CHILD_IF(!set_inta(kK1, saved), 10);
                  FAIL_CHILD_IF(db_release_element(kDbno, kK1, 1) != 1, 11);
                  FAIL_CHILD_IF((claim_rows() != std::vector<ClaimRow>{{kK2, 0, 0}}), 12);
                  return 0;
              }),
              0);
    expect_shared_rows({{kW1, 0, 1}, {kK1, 0, 1}, {kK2, 12, 1}, {kK3, 0, 1}, {kK4, 0, 2}});
}

TEST_F(ClaimFiles, ElementsThatCannotBeReleasedAreRecordedWithTheirReason) {
    EXPECT_EQ(run_in_child([&] {
                  FAIL_CHILD_IF(!start_as(12), 2);
                  // K4's entry in the user's own table is held by a child
                  // extract.
                  const std::array<int32_t, 2> held{-5, 0};
                  FAIL_CHILD_IF(!db3_change_table_entry(kDbClaimTable, kDbno, kK4, held, kDb3Insert, 0), 3);
                  FAIL_CHILD_IF(release({kK3, kK4}), 4);
                  FAIL_CHILD_IF(take_error() != kDb5ElementsRefused, 5);
                  FAIL_CHILD_IF((refusals() != std::vector<Refusal>{{kK3, kDb5NoOwnClaim, 0},
                                                                    {kK4, kDb5OwnClaimHeld, 0}}),
                                6);
                  return 0;
              }),
              0);
    expect_shared_rows({{kW1, 0, 1}, {kK1, 0, 1}, {kK2, 0, 1}, {kK3, 0, 1}, {kK4, 0, 2}});
}

TEST_F(ClaimFiles, ReleasingAllTakesMissingSharedEntriesOnlyInTheTolerantMode) {
    const int32_t kall = name_code("KALL");
    for (const int32_t mode : {kDb5Release, kDb5TolerantRelease}) {
        SCOPED_TRACE(mode);
        const Ref claimed = mode == kDb5Release ? kK1 : kK2;
        EXPECT_EQ(run_in_child([&] {
                      FAIL_CHILD_IF(!start_as(11 + mode), 2);
                      FAIL_CHILD_IF(!claim({claimed}), 3);
                      // A new element is the user's without a shared entry.
                      FAIL_CHILD_IF(!db4_set_ce_from_extref(kW1, kDb4GoTo), 4);
                      FAIL_CHILD_IF(!db4_create_element_in_list(kall, kDbDirectionFromEnd, {}), 5);
                      Ref created{};
                      FAIL_CHILD_IF(!db4_get_ce_extref(created) || !db4_destroy_stacks_for_db(kDbno), 6);
                      FAIL_CHILD_IF(claim_rows().size() != 2, 7);
                      if (mode == kDb5TolerantRelease) {
                          FAIL_CHILD_IF(!db5_release_all(0, mode), 8);
                          FAIL_CHILD_IF(!claim_rows().empty(), 9);
                          return 0;
                      }
                      // Released against the session the work is based on,
                      // which lacks it, the new element counts as changed.
                      FAIL_CHILD_IF(db_release_all(kDbno) != 0, 10);
                      FAIL_CHILD_IF(take_error() != kDb5ElementsRefused, 11);
                      FAIL_CHILD_IF((refusals() != std::vector<Refusal>{{created, kDb5ElementChanged, 0}}), 12);
                      FAIL_CHILD_IF(claim_rows().size() != 1 || claim_rows()[0].element != created, 13);
                      return 0;
                  }),
                  0);
    }
    expect_shared_rows({{kW1, 0, 1}, {kK1, 0, 1}, {kK2, 0, 1}, {kK3, 0, 1}, {kK4, 0, 2}});
    // Two claims and three releases, the tolerant one of a missing entry
    // among them; the refused release counts nothing.
    EXPECT_EQ(header_word(db_header::kClaimChangeCount), 5);
}

TEST_F(ClaimFiles, ReleasingAllWithNothingClaimedDoesNotWaitForTheFile) {
    Handshake opened;
    Handshake locked;
    Child user([&] {
        FAIL_CHILD_IF(!start_as(12), 2);
        FAIL_CHILD_IF(!opened.signal() || !locked.wait(), 3);
        // The file is held for exclusive modification by the test: a wait
        // for it would end the child by its alarm.
        FAIL_CHILD_IF(!db5_release_all(0, kDb5Release), 4);
        FAIL_CHILD_IF(!db5_release_all(kDbno, kDb5TolerantRelease), 5);
        return 0;
    });
    ASSERT_TRUE(opened.wait());
    ASSERT_TRUE(open_as(0));
    ASSERT_TRUE(db1_switch_mode(kDbModeExclusiveModify, kDbno, 1)) << db_last_error();
    locked.signal();
    EXPECT_EQ(user.wait(), 0);
    EXPECT_TRUE(db1_switch_mode(kDbModeRead, kDbno, 1));
    EXPECT_TRUE(close_database());
}

}  // namespace
}  // namespace krv::testing
