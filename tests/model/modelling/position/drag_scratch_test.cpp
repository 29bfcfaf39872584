// The drag's run lists: widened and merged as the examination asks, held in
// the module's scratch area only while their holder lives, so that a drag
// that ends early (an abandon, a refusal) leaves none behind.
#include <gtest/gtest.h>

#include <array>

#include "model/modelling/drag/run_lists.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

namespace krv::testing {
namespace {

int scratch_elements() {
    int32_t count = 0;
    int32_t element = 0;
    const int32_t area = scratch_area().area;
    while (area != 0 && HSCNAR(area, element)) ++count;
    return count;
}

constexpr std::array<int32_t, 2> kBranchA{8193, 26};
constexpr std::array<int32_t, 2> kBranchB{8193, 34};

TEST(DragRuns, RunsWidenAndDoneRunsAreExaminedAgainOnlyWhenExceeded) {
    RunList done;
    RunList to_do;
    ASSERT_TRUE(done.made() && to_do.made());
    DRAGTS(to_do, {kBranchA, 3, 3});
    DRAGTS(to_do, {kBranchA, 5, 6});
    DRAGTS(to_do, {kBranchB, 0, 0});
    ASSERT_EQ(to_do.size(), 2);
    EXPECT_EQ(to_do.at(0).first, 3);
    EXPECT_EQ(to_do.at(0).last, 6);
    done.append(to_do.at(0));
    to_do.remove(0);
    EXPECT_EQ(to_do.at(0).branch, kBranchB);
    // Inside what was done: nothing to examine.
    DRAGCH(done, to_do, {kBranchA, 4, 5});
    EXPECT_EQ(to_do.size(), 1);
    // Beyond it: the union is examined again, and leaves the done list.
    DRAGCH(done, to_do, {kBranchA, 6, kRunToTail});
    EXPECT_EQ(done.size(), 0);
    ASSERT_EQ(to_do.size(), 2);
    EXPECT_EQ(to_do.at(1).first, 3);
    EXPECT_EQ(to_do.at(1).last, kRunToTail);
}

TEST(DragRuns, TheListsLeaveTheScratchAreaWithTheirHolders) {
    PCRTAR();
    const int before = scratch_elements();
    {
        RunList done;
        RunList to_do;
        DRAGTS(to_do, {kBranchA, 1, 1});
        EXPECT_EQ(scratch_elements(), before + 2);
    }
    EXPECT_EQ(scratch_elements(), before);
}

}  // namespace
}  // namespace krv::testing
