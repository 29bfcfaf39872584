// Whether the current element may be changed: open modes, the database being
// overwritten, and the claims of a multiwrite database; each case the short
// way that reads the database's settings at once and the long way.
#include <gtest/gtest.h>

#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/current_element/current_element_stacks.h"
#include "database/kernel/databases/held_page.h"
#include "database/kernel/pages/page_layout.h"
#include "element_files.h"

namespace krv::testing {
namespace {

constexpr int32_t kIntA = name_code("INTA");
constexpr int32_t kNoClaim = name_code("NOCL");
constexpr int32_t kDesc = name_code("DESC");
constexpr int32_t kKnam = name_code("KNAM");

class ChangeCheck : public ElementFiles, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        db_set_kernel_shortcuts(GetParam());
        ElementFiles::SetUp();
    }
    void TearDown() override {
        ElementFiles::TearDown();
        db_set_kernel_shortcuts(true);
    }
    static void go(const Ref& reference) {
        ASSERT_TRUE(db4_set_ce_from_extref(reference, kDb4GoTo)) << db_last_error() << " " << db_error_detail();
    }
    // The change check's answer: 0 for yes, else the error.
    static int32_t check(int32_t attribute, bool mode_only = false) {
        const bool ok = db4_ce_update_ok(attribute, mode_only);
        const int32_t code = take_error();
        EXPECT_EQ(ok, code == 0);
        return code;
    }
    static std::array<int32_t, 2> claim_row(const Ref& reference) {
        std::array<int32_t, 2> row{-1, -1};
        int32_t size = 2;
        EXPECT_TRUE(db3_get_table_entry(kDbno, kDbClaimTable, reference, row, size)) << db_last_error();
        return row;
    }
};

TEST_P(ChangeCheck, ADatabaseOpenForReadingRefusesEveryChange) {
    make_database(kDbAccessMultiwrite);
    ASSERT_TRUE(open_database(kDbAccessMultiwrite, 0)) << db_last_error();
    EXPECT_EQ(check(kIntA), 538);
    go(kK1);
    EXPECT_FALSE(db4_ce_update_ok(kIntA, true));
    EXPECT_EQ(std::string(db_error_detail()), "4CEUOK:Dbno is 7");
    EXPECT_EQ(take_error(), 91);
    EXPECT_EQ(check(kDbMembersAttribute), 91);
}

TEST_P(ChangeCheck, AnOlderSessionIsReadOnly) {
    make_database(kDbAccessUpdate);
    ASSERT_TRUE(open_database(kDbAccessUpdate, 1)) << db_last_error();
    go(kK1);
    EXPECT_EQ(check(kIntA, true), 0);
    ASSERT_TRUE(db4_switch_to_old_db_block(0, 1, 1)) << db_last_error() << " " << db_error_detail();
    EXPECT_TRUE(db4_there_is_no_ce());  // the stack was read through the block that went
    go(kK1);
    EXPECT_EQ(db4_stacks().current->top_entry().sesno, 1);
    EXPECT_EQ(check(kIntA), 619);
    // Another older session replaces the one being read.
    ASSERT_TRUE(db4_switch_to_old_db_block(kDbno, 1, 1)) << db_last_error() << " " << db_error_detail();
    EXPECT_FALSE(db4_switch_to_old_db_block(kDbno, 1, 0));
    EXPECT_EQ(take_error(), 510);
    EXPECT_FALSE(db4_switch_to_old_db_block(kDbno, 0, 1));
    EXPECT_EQ(take_error(), 501);

    ASSERT_TRUE(db4_switch_to_original_db_block(kDbno)) << db_last_error();
    EXPECT_EQ(db2_find_current_block(kDbno)->main, 1);
    go(kK1);
    EXPECT_EQ(check(kIntA), 0);
    // Back in its own block already: nothing goes.
    ASSERT_TRUE(db4_switch_to_original_db_block(kDbno));
    EXPECT_EQ(db2_find_current_block(kDbno)->main, 1);
    EXPECT_EQ(check(kIntA), 0);
}

TEST_P(ChangeCheck, SharedModeChangesOnlyElementsOnPagesOfTheirOwn) {
    make_database(kDbAccessUpdate);
    ASSERT_TRUE(open_database(kDbAccessUpdate, 2)) << db_last_error();
    go(kK1);
    EXPECT_EQ(check(kIntA), 566);
    EXPECT_EQ(check(kIntA, true), 0);
    go(kO1);
    EXPECT_EQ(check(kIntA), 0);
    EXPECT_EQ(check(kDesc), 18);  // no such attribute on the type
}

TEST_P(ChangeCheck, AnotherDatabaseBeingOverwrittenRefusesChanges) {
    make_database(kDbAccessUpdate);
    ASSERT_TRUE(open_database(kDbAccessUpdate, 1)) << db_last_error();
    go(kK1);
    db1_set_keep_incore_flag(8);
    EXPECT_EQ(check(kIntA), 563);
    db1_set_keep_incore_flag(kDbno);
    EXPECT_EQ(check(kIntA), 0);
    db1_unset_keep_incore_flag();
}

TEST_P(ChangeCheck, AnUpdateDatabaseNeedsNoClaims) {
    make_database(kDbAccessUpdate);
    ASSERT_TRUE(open_database(kDbAccessUpdate, 1)) << db_last_error();
    for (const Ref& element : {kW1, kK1, kT1, kH1}) {
        go(element);
        EXPECT_EQ(check(kIntA), 0);
    }
}

TEST_P(ChangeCheck, AMultiwriteDatabaseChecksThePrimaryElementsClaim) {
    make_database(kDbAccessMultiwrite);
    ASSERT_TRUE(open_database(kDbAccessMultiwrite, 1)) << db_last_error();
    // K1 held by user 12; W1 claimed by nobody in session 1.
    claim(kK1, 12, 1);
    claim(kW1, 0, 1);
    int32_t sesno = 0;
    ASSERT_TRUE(db2_get_db_int_att(kDbno, kDbSelSession, sesno));

    go(kK1);
    EXPECT_EQ(check(kIntA), 558);
    EXPECT_EQ(check(kNoClaim), 0);  // changed without a claim
    EXPECT_EQ(check(kDbMembersAttribute), 0);
    go(kH1);  // its primary owner is K1
    EXPECT_EQ(check(kIntA), 558);

    go(kT1);  // its primary owner is W1
    EXPECT_EQ(check(kKnam), 0);
    EXPECT_EQ(claim_row(kW1), (std::array<int32_t, 2>{0, sesno}));
    EXPECT_EQ(db4_stacks().current->top_entry().reference, kT1);  // the walk up left no trace
    int32_t in_use = 0;
    ASSERT_TRUE(db4_get_nstacks_in_use(in_use));
    EXPECT_EQ(in_use, 1);

    ASSERT_TRUE(db3_change_table_entry(kDbClaimTable, kDbno, kW1, {}, kDb3Remove, 0));
    EXPECT_EQ(check(kKnam), 571);
    go(kW1);
    EXPECT_EQ(check(kDesc), 571);
    // Once the primary owner's record lies on a page of this session, its
    // members need no claim; the owner itself still does.
    ASSERT_TRUE(db4_update_ce());
    EXPECT_EQ(check(kDesc), 571);
    go(kT1);
    EXPECT_EQ(check(kKnam), 0);

    ASSERT_TRUE(db2_set_db_int_att(kDbno, kDbSelClaimChecking, 0));
    go(kK1);
    EXPECT_EQ(check(kIntA), 0);
}

// A database that is not multiwrite needs claims only in a file made as an
// extract, unless it is a variant without children: the check reads the
// header page's words every time, in its frame or from the file again.
TEST_P(ChangeCheck, TheHeaderPageSaysWhetherAnUpdateDatabaseNeedsClaims) {
    make_database(kDbAccessUpdate);
    ASSERT_TRUE(open_database(kDbAccessUpdate, 1)) << db_last_error();
    claim(kK1, 12, 1);
    go(kK1);
    const Db2PageId header_pgid{kDbHeaderPage, db4_stacks().current->top_entry().extno};
    const auto set_header = [&](int32_t extract_flag, int32_t variant, int32_t children) {
        Db2HeldPage header;
        ASSERT_TRUE(header.read(kDbno, header_pgid)) << db_last_error();
        header[db_header::kExtractFlag] = extract_flag;
        header[db_header::kVariant] = variant;
        header[db_header::kChildCount] = children;
    };
    struct Case {
        int32_t extract_flag, variant, children, answer;
    };
    for (const Case& c : {Case{1, 0, 0, 558}, Case{1, 5, 0, 0}, Case{1, 5, 1, 558}, Case{0, 5, 1, 0}, Case{1, 0, 0, 558}}) {
        set_header(c.extract_flag, c.variant, c.children);
        EXPECT_EQ(check(kIntA), c.answer) << c.extract_flag << " " << c.variant << " " << c.children;
    }
    // Dropped from its frame, the page is read from the file, which was made
    // as no extract.
    db1_lose_given_page(kDbno, header_pgid);
    EXPECT_EQ(check(kIntA), 0);
}

TEST_P(ChangeCheck, NoPrimaryOwnerIsAnError) {
    make_database(kDbAccessMultiwrite);
    ASSERT_TRUE(open_database(kDbAccessMultiwrite, 1)) << db_last_error();
    go(kT1);
    ASSERT_TRUE(db4_update_ce());
    Db4StackEntry& entry = db4_stacks().current->top_entry();
    entry.record()[db4_record::kOwner] = 0;
    entry.record()[db4_record::kOwner + 1] = 0;
    EXPECT_EQ(check(kIntA), 565);
    EXPECT_EQ(db4_stacks().current->top_entry().reference, kT1);
}

INSTANTIATE_TEST_SUITE_P(BothWays, ChangeCheck, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Short" : "Long"; });

}  // namespace
}  // namespace krv::testing
