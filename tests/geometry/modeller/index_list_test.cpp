/*
 * Checks a list of int32_t indices that holds none, one or several entries, through add, count,
 * single, copyOut and clear. Misuse must send a numbered GM_SetOp fault yet still give a defined
 * result, and the second test checks both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/modeller/gm_index_list.h"
#include "modeller_fixture.h"

namespace {

using gm_testing::ModellerTest;
using IndexListTest = ModellerTest;

bool set_op_fault_at(int line) { return gm_testing::fault_reported("GM_SetOp:" + std::to_string(line)); }

TEST_F(IndexListTest, HoldsNoneOneOrSeveral) {
    GM_IndexList list;
    std::vector<int32_t> out;
    EXPECT_EQ(list.count(), 0);
    list.add(7);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.single(), 7);
    list.add(0);
    list.add(3);
    EXPECT_EQ(list.count(), 3);
    list.copyOut(out);
    EXPECT_EQ(out, (std::vector<int32_t>{7, 0, 3}));
    list.clear();
    EXPECT_EQ(list.count(), 0);
    list.add(4);
    EXPECT_EQ(list.single(), 4);
    EXPECT_TRUE(messages().empty());
}

TEST_F(IndexListTest, MisuseIsReportedAndNeverReadsAnEntryItDoesNotHold) {
    GM_IndexList empty;
    EXPECT_EQ(empty.single(), -1);
    EXPECT_TRUE(set_op_fault_at(55));

    // The 9 must be gone afterwards: copyOut on a single entry reports fault 56 but still replaces
    // the contents with {2}.
    std::vector<int32_t> out{9};
    GM_IndexList one;
    one.add(2);
    one.copyOut(out);
    EXPECT_TRUE(set_op_fault_at(56));
    EXPECT_EQ(out, (std::vector<int32_t>{2}));

    // -1 and -2 are the list's own states: kept as entries they must not
    // turn the list empty or into "several" without a vector.
    for (int32_t bad : {-1, -2}) {
        // Without this, the fault sent for -1 would also satisfy the check for -2.
        gm_testing::sent_messages().clear();
        GM_IndexList list;
        list.add(bad);
        EXPECT_TRUE(set_op_fault_at(37));
        EXPECT_EQ(list.count(), 1);
        list.add(5);
        list.copyOut(out);
        EXPECT_EQ(out, (std::vector<int32_t>{bad, 5}));
    }
}

}  // namespace
