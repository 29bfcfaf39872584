/*
 * Runs timing scopes over call-site slots and checks the tree of nodes they build. A scope made
 * with timing on fills its slot with a node, makes that node current and counts the call; its
 * destructor stops the timer and puts the earlier node back. The switch and the current node are
 * shared by all tests, so each test compares with the node it found and the fixture clears the
 * switch.
 */
#include "geometry/backend/timing_scope.h"

#include <gtest/gtest.h>

namespace {

bool on_switch() { return timing_switches().timing_on; }

// Each test keeps its own call-site slots, as every function does, and
// leaves the switch off again.
class TimingScopeTest : public ::testing::Test {
protected:
    void TearDown() override { timing_switches().timing_on = false; }
    static bool on() { return on_switch(); }
};

// The slot is taken by reference, so repeated calls find the node the first one made and add to
// its counts.
void inner(TimingNode*& slot) { const TimingScope scope(slot, "inner", on_switch()); }

TEST_F(TimingScopeTest, OffMakesNoNodeAndLeavesTheCurrentNode) {
    TimingNode* slot = nullptr;
    TimingNode* const before = timing_state().current;
    { const TimingScope scope(slot, "off", false); }
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(timing_state().current, before);
}

TEST_F(TimingScopeTest, OuterCountsSubCallsOfItsInnerScopes) {
    timing_switches().timing_on = true;
    TimingNode* outer = nullptr;
    TimingNode* nested = nullptr;
    {
        const TimingScope scope(outer, "A", on());
        inner(nested);
        inner(nested);
        // Both inner scopes have ended, so the current node must be the outer one again and not
        // the last node entered.
        EXPECT_EQ(timing_state().current, outer);
    }
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(outer->calls, 1);
    EXPECT_EQ(outer->sub_calls, 2);
    EXPECT_EQ(nested->calls, 2);
    EXPECT_EQ(nested->name, "inner");
    EXPECT_EQ(outer->index, -1);
    EXPECT_EQ(outer->total.nesting, 0);
    EXPECT_EQ(outer->exclusive.nesting, 0);
    EXPECT_GE(outer->total.read(gm_timing_clock()), 0.0F);
    // The exclusive time is summed in single precision from the pieces
    // between the inner scopes, so it may pass the whole by a rounding step.
    const float total = outer->total.read(gm_timing_clock());
    EXPECT_LE(outer->exclusive.read(gm_timing_clock()), total + total * 1e-5F + 1e-9F);
    EXPECT_NE(timing_oldest_node(), nullptr);
}

void recurse(TimingNode*& slot, int depth) {
    const TimingScope scope(slot, "recursive", on_switch());
    if (slot != nullptr) {
        // The depth passed in counts down from 3, so the nesting after each entry is 4 - 3 = 1,
        // then 2, then 3.
        EXPECT_EQ(slot->total.nesting, 4 - depth);
    }
    if (depth > 1) recurse(slot, depth - 1);
}

TEST_F(TimingScopeTest, RecursionCountsEveryEntryAndTimesTheOutermost) {
    timing_switches().timing_on = true;
    TimingNode* slot = nullptr;
    recurse(slot, 3);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->calls, 3);
    // Each of the three exits takes one level off, and the timer stops when the outermost brings
    // it to zero.
    EXPECT_EQ(slot->total.nesting, 0);
    EXPECT_GE(slot->total.accumulated, 0.0F);
}

TEST_F(TimingScopeTest, ScopeMadeWhileOffStaysInertWhenTimingIsSwitchedOn) {
    TimingNode* slot = nullptr;
    TimingNode* const before = timing_state().current;
    {
        const TimingScope scope(slot, "late", on());
        // The scope was given the switch's value when it was made, so its destructor must not
        // leave a node that it never entered.
        timing_switches().timing_on = true;
    }
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(timing_state().current, before);
}

TEST_F(TimingScopeTest, ScopeIsLeftWhenAnExceptionPasses) {
    timing_switches().timing_on = true;
    TimingNode* slot = nullptr;
    TimingNode* const before = timing_state().current;
    try {
        const TimingScope scope(slot, "throws", on());
        // Unwinding destroys the scope before the handler runs, which is what restores the current
        // node.
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(timing_state().current, before);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->total.nesting, 0);
}

TEST_F(TimingScopeTest, ResetRestartsARunningTimer) {
    timing_switches().timing_on = true;
    TimingNode* slot = nullptr;
    {
        const TimingScope scope(slot, "reset", on());
        slot->reset();
        EXPECT_EQ(slot->calls, 0);
        // A reset clears the counts but keeps the nesting, because the open scope will still take
        // one level off when it ends.
        EXPECT_EQ(slot->total.nesting, 1);
        EXPECT_LE(slot->total.accumulated, 0.0F);
    }
    EXPECT_GE(slot->total.accumulated, 0.0F);
    TimingTimer stopped;
    stopped.accumulated = 3.0F;
    // With no scope open the clock value 10 must leave no trace: the time goes from 3 to plain
    // zero.
    stopped.reset(10.0F);
    EXPECT_EQ(stopped.accumulated, 0.0F);
}

}  // namespace
