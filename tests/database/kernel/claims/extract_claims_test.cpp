// An extract's claims from its owning extract: the child recorded as holder
// in the owner's claim table, the elements entered in the child's own claim
// table, and the releases, made by processes of their own on the two files.
#include <gtest/gtest.h>

#include "claims_fixture.h"
#include "database/kernel/claims/extract_claims.h"
#include "database/kernel/control/database_control.h"
#include "database/kernel/interface/claim_calls.h"

namespace krv::testing {
namespace {

constexpr int32_t kOwner = 1;
constexpr int32_t kChild = 2;

class ExtractClaims : public ClaimFiles {
protected:
    void SetUp() override {
        ClaimFiles::SetUp();
        make_extract("master.db", "extract.db", kDbno, kOwner, kChild, true);
    }

    // In a child: the kernel started again as the user with the extract open
    // (open mode 0 read, 1 write), its owner behind it.
    bool start_in_extract(int32_t user, int32_t open_mode = 1) {
        if (!start_as_nobody(user)) return false;
        const char* how = open_mode == 0 ? "READ" : "MODIFY";
        const std::array<int32_t, 2> tokens{open("extract.db", how), open("master.db", how)};
        const std::array<int32_t, 2> extracts{kChild, kOwner};
        if (open_mode == 0) return db5_open_read_db(kDbno, access, tokens, extracts, 2, 0);
        return db5_open_write_db(kDbno, access, tokens, extracts, 2);
    }

    bool start_as_nobody(int32_t user) {
        ::alarm(kHangSeconds);
        restart_kernel();
        if (::testing::Test::HasFatalFailure()) return false;
        DSTUSR("USER" + std::to_string(user), user);
        return db_last_error() == 0;
    }

    static std::vector<int32_t> words_of(const std::vector<Ref>& elements) {
        std::vector<int32_t> words;
        for (const Ref& element : elements) words.insert(words.end(), element.begin(), element.end());
        return words;
    }

    // Both steps of an extract's claim, as its caller makes them: the owner's
    // session words of the elements claimed there go to the local claim.
    static bool claim_into_extract(const std::vector<Ref>& elements, std::vector<int32_t>& sessions) {
        const std::vector<int32_t> words = words_of(elements);
        const auto count = static_cast<int32_t>(elements.size());
        sessions.assign(elements.size(), -1);
        if (!db5_clm_rls_refs_in_owning_ext(kDbno, words, count, kOwner, kChild, kDb5Claim, 1, sessions)) {
            return false;
        }
        return db5_clm_rls_refs_in_local_ext(kDbno, words, count, kChild, sessions, kDb5Claim);
    }

    // What a reader of the extract finds in its claim table.
    void expect_extract_rows(const std::vector<ClaimRow>& expected) {
        EXPECT_EQ(run_in_child([&] {
                      FAIL_CHILD_IF(!start_in_extract(99, 0), 2);
                      const std::vector<ClaimRow> seen = claim_rows();
                      for (const ClaimRow& row : seen) {
                          std::fprintf(stderr, "extract claim %d/%d: holder %d, session %d\n", row.element[0],
                                       row.element[1], row.holder, row.session);
                      }
                      FAIL_CHILD_IF(seen != expected, 3);
                      return 0;
                  }),
                  0);
    }
};

TEST_F(ExtractClaims, TheChildHoldsTheElementInItsOwnerAndEntersItWithHolderZero) {
    EXPECT_EQ(run_in_child([&] {
                  FAIL_CHILD_IF(!start_in_extract(12), 2);
                  std::vector<int32_t> sessions;
                  FAIL_CHILD_IF(!claim_into_extract({kK1, kK2}, sessions), 3);
                  FAIL_CHILD_IF((sessions != std::vector<int32_t>{1, 1}), 4);
                  // Claimed again, the owner's entry keeps its session word.
                  FAIL_CHILD_IF(!claim_into_extract({kK1}, sessions), 5);
                  FAIL_CHILD_IF((sessions != std::vector<int32_t>{1}), 6);
                  // The extract's users may now claim what the extract holds.
                  FAIL_CHILD_IF(!claim({kK1}), 7);
                  return 0;
              }),
              0);
    expect_shared_rows({{kW1, 0, 1}, {kK1, -kChild, 1}, {kK2, -kChild, 1}, {kK3, 0, 1}, {kK4, 0, 2}});
    expect_extract_rows({{kK1, 12, 1}, {kK2, 0, 1}});
    // One count for each list operation on the owner.
    EXPECT_EQ(header_word(db_header::kClaimChangeCount), 2);
}

TEST_F(ExtractClaims, RefusedElementsAreRecordedAndLeaveTheOthersClaimed) {
    // A user of the owner holds K3 there.
    EXPECT_EQ(run_in_child([&] {
                  FAIL_CHILD_IF(!start_as(11), 2);
                  FAIL_CHILD_IF(!claim({kK3}), 3);
                  return 0;
              }),
              0);
    const Ref other_database{db_ref_word(kDbno + 1, 1), 1};
    EXPECT_EQ(run_in_child([&] {
                  FAIL_CHILD_IF(!start_in_extract(12), 2);
                  const std::vector<int32_t> words = words_of({other_database, kT1, kK5, kK3, kK4, kK2});
                  std::vector<int32_t> sessions(6, -1);
                  FAIL_CHILD_IF(db5_clm_rls_refs_in_owning_ext(kDbno, words, 6, kOwner, kChild, kDb5Claim, 1, sessions),
                                3);
                  FAIL_CHILD_IF(take_error() != kDb5ElementsRefused, 4);
                  // K4's claim counts from session 2, which the owner has not
                  // saved; the session before shows it held by nobody.
                  const std::vector<Refusal> expected{{other_database, kDb5OtherDatabase, 0},
                                                      {kT1, kDb5NotPrimary, 0},
                                                      {kK5, kDb5NoEntryToClaim, 0},
                                                      {kK3, kDb5ClaimHeld, 11},
                                                      {kK4, kDb5ClaimFromLaterSession, 0}};
                  FAIL_CHILD_IF(refusals() != expected, 5);
                  FAIL_CHILD_IF((sessions != std::vector<int32_t>{0, 0, 0, 0, 0, 1}), 6);
                  // Locally, a claim needs the owner's session word and an
                  // element of the extract's version.
                  const std::vector<int32_t> local = words_of({kK2, kK1, ref_of(50)});
                  const std::vector<int32_t> values{1, 0, 1};
                  FAIL_CHILD_IF(db5_clm_rls_refs_in_local_ext(kDbno, local, 3, kChild, values, kDb5Claim), 7);
                  FAIL_CHILD_IF(take_error() != kDb5ElementsRefused, 8);
                  FAIL_CHILD_IF((refusals() != std::vector<Refusal>{{kK1, kDb5NoSessionValue, 0},
                                                                    {ref_of(50), kDb4BadReference, 0}}),
                                9);
                  return 0;
              }),
              0);
    expect_shared_rows({{kW1, 0, 1}, {kK1, 0, 1}, {kK2, -kChild, 1}, {kK3, 11, 1}, {kK4, 0, 2}});
    expect_extract_rows({{kK2, 0, 1}});
}

TEST_F(ExtractClaims, ReleaseAllKeepsWhatAUserHoldsAndReleaseAllButKeepsTheListed) {
    EXPECT_EQ(run_in_child([&] {
                  FAIL_CHILD_IF(!start_in_extract(12), 2);
                  std::vector<int32_t> sessions;
                  FAIL_CHILD_IF(!claim_into_extract({kK1, kK2, kK3}, sessions), 3);
                  FAIL_CHILD_IF(!claim({kK3}), 4);
                  FAIL_CHILD_IF(db5_rls_all_in_local_ext(0, kChild), 5);
                  FAIL_CHILD_IF(take_error() != kDb5ElementsRefused, 6);
                  FAIL_CHILD_IF((refusals() != std::vector<Refusal>{{kK3, kDb5OwnClaimHeld, 0}}), 7);
                  // Keeping every claimed element releases nothing.
                  const std::vector<int32_t> all = words_of({kK1, kK2, kK3});
                  FAIL_CHILD_IF(!db5_rls_all_but_in_owning_ext(0, all, 3, kOwner, kChild, 0), 8);
                  // Through the object layer, keeping K3.
                  const std::vector<int32_t> kept = words_of({kK3});
                  FAIL_CHILD_IF(db_release_all_but_in_owning_extract(kDbno, kept, 1, kOwner, kChild) != 1, 9);
                  // Released twice, the owner's entry is no longer the child's.
                  const std::vector<int32_t> k1 = words_of({kK1});
                  FAIL_CHILD_IF(db_release_element_in_owning_extract(kDbno, k1, 1, kOwner, kChild) != 0, 10);
                  FAIL_CHILD_IF(take_error() != kDb5ElementsRefused, 11);
                  FAIL_CHILD_IF((refusals() != std::vector<Refusal>{{kK1, kDb5OwnClaimHeld, 0}}), 12);
                  return 0;
              }),
              0);
    expect_shared_rows({{kW1, 0, 1}, {kK1, 0, 1}, {kK2, 0, 1}, {kK3, -kChild, 1}, {kK4, 0, 2}});
    expect_extract_rows({{kK3, 12, 1}});
}

TEST_F(ExtractClaims, AClaimCountingFromALaterOwnerSessionNeedsTheSessionBeforeToAllowIt) {
    // The owner saved session 2 after the extract was made on session 1; K4's
    // entry counts from session 2, and session 1 shares its claim table.
    append_session(path("master.db"), kOwner, 2, -1);
    struct Case {
        const char* what;
        int32_t holder;  // K4's holder word in the owner before the claim
        bool claimed;
    };
    for (const Case& c :
         {Case{"held by nobody before", 0, false}, Case{"held by the same child before", -kChild, true}}) {
        write_leaf(kDbMasterClaimTablePage, {{kK4[0], kK4[1], c.holder, 2}});
        EXPECT_EQ(run_in_child([&] {
                      FAIL_CHILD_IF(!start_in_extract(12), 2);
                      std::vector<int32_t> sessions;
                      const bool done = claim_into_extract({kK4}, sessions);
                      FAIL_CHILD_IF(done != c.claimed, 3);
                      if (!done) {
                          FAIL_CHILD_IF(take_error() != kDb5ElementsRefused, 4);
                          FAIL_CHILD_IF((refusals() != std::vector<Refusal>{{kK4, kDb5ClaimFromLaterSession, 0}}), 5);
                      } else {
                          FAIL_CHILD_IF((sessions != std::vector<int32_t>{2}), 6);
                      }
                      return 0;
                  }),
                  0)
            << c.what;
    }
    // The extract's only session rests on owner session 1: its claim counts
    // from there.
    expect_extract_rows({{kK4, 0, 1}});
}

TEST_F(ExtractClaims, AMastersOwnClaimsCountFromItsFirstSession) {
    EXPECT_EQ(run_in_child([&] {
                  FAIL_CHILD_IF(!start_as(12), 2);
                  const std::vector<int32_t> words = words_of({kK5});
                  const std::vector<int32_t> values{7};
                  FAIL_CHILD_IF(db_claim_element_in_local_extract(kDbno, words, 1, kOwner, values) != 1, 3);
                  return 0;
              }),
              0);
    expect_shared_rows({{kW1, 0, 1}, {kK1, 0, 1}, {kK2, 0, 1}, {kK3, 0, 1}, {kK4, 0, 2}, {kK5, 0, 1}});
}

TEST_F(ExtractClaims, ADatabaseOpenForReadingClaimsNothingForAnExtract) {
    ASSERT_TRUE(open_as(0));
    const std::vector<int32_t> words = words_of({kK1});
    std::vector<int32_t> sessions(1);
    EXPECT_FALSE(db5_clm_rls_refs_in_owning_ext(kDbno, words, 1, kOwner, kChild, kDb5Claim, 1, sessions));
    EXPECT_EQ(take_error(), kDb5ReadOnlyDatabase);
    EXPECT_FALSE(db5_rls_all_in_local_ext(0, kOwner));
    EXPECT_EQ(take_error(), kDb5ReadOnlyDatabase);
    ASSERT_TRUE(close_database());
}

}  // namespace
}  // namespace krv::testing
