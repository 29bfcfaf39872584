// Claims around the multiwrite merge: a save with claims checked carries the
// saver's claims into the new session, and a quit gives back what the work
// held and deleted.
#include <gtest/gtest.h>

#include "multiwrite_fixture.h"

namespace krv::testing {
namespace {

class MultiwriteClaims : public MultiwriteFiles {
protected:
    static bool claim(const Ref& element) { return db5_claim_release_refs(kMwDbno, element, kDb5Claim, 1); }

    // The shared claim entry of the element in the newest session, as another
    // process reads it: holder and claim session, or the lookup's error.
    std::array<int32_t, 2> shared_claim(const Ref& element) {
        const int status = run_in_child([&] {
            start_user("READER", 43);
            FAIL_CHILD_IF(!open_plant(0), 2);
            std::array<int32_t, 2> data{};
            int32_t size = 2;
            if (!db3_get_table_entry(kMwDbno, kDbClaimTable, element, data, size)) data = {-1, db_last_error()};
            write_file_words(path("claim.words"), data);
            return 0;
        });
        EXPECT_EQ(status, 0);
        const std::vector<int32_t> words = file_words(path("claim.words"));
        return words.size() == 2 ? std::array<int32_t, 2>{words[0], words[1]} : std::array<int32_t, 2>{-1, -1};
    }
};

TEST_F(MultiwriteClaims, ASaveCarriesTheSaversClaimsIntoTheNewSession) {
    // B claims Z1 to make a member of it; the new member is B's claim from
    // its making on. Z1's shared entry has been B's since the claim.
    Ref made{};
    int a_status = -1;
    const int b_status = b_after_a([&] { return go(equipment[0]) && put_desc("a"); },
                                   [&] {
                                       return db2_set_db_int_att(kMwDbno, kDbSelClaimChecking, 1) && claim(z1) &&
                                              go(z1) && create_named(kEquiType, "NB", made);
                                   },
                                   [&] {
                                       FAIL_CHILD_IF(!db5_save_work(0, 0, {}, 0), 4);
                                       write_file_words(path("made.words"), made);
                                       return 0;
                                   },
                                   false, a_status);
    EXPECT_EQ(a_status, 0);
    ASSERT_EQ(b_status, 0);
    EXPECT_EQ(newest_session(), base_session + 2);
    const std::vector<int32_t> words = file_words(path("made.words"));
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(shared_claim({words[0], words[1]}), (std::array<int32_t, 2>{kUserB, base_session + 2}));
    EXPECT_EQ(shared_claim(z1), (std::array<int32_t, 2>{kUserB, base_session}));
    EXPECT_EQ(tree_read_by_another_process(), "()[Z1(zone)[E1(a) E2(base) E3(base) E4(base) NB()] Z2()]");
}

TEST_F(MultiwriteClaims, AQuitPutsADeletedElementBackAndReleasesItsClaim) {
    const int status = run_in_child([&] {
        start_user("QUITTER", kUserA);
        FAIL_CHILD_IF(!open_plant(1, true), 2);
        FAIL_CHILD_IF(!claim(equipment[2]), 3);
        FAIL_CHILD_IF(!delete_element(equipment[2]) || !done(), 4);
        FAIL_CHILD_IF(go(equipment[2]), 5);
        db_set_error(0);
        FAIL_CHILD_IF(!db5_quit(kMwDbno), 6);
        FAIL_CHILD_IF(!go(equipment[2]) || !done(), 7);
        FAIL_CHILD_IF(tree() != "()[Z1(zone)[E1(base) E2(base) E3(base) E4(base)] Z2()]", 8);
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(shared_claim(equipment[2]), (std::array<int32_t, 2>{0, base_session}));
    EXPECT_EQ(newest_session(), base_session);
}

}  // namespace
}  // namespace krv::testing
