// ARRAY variables: appending, moves, the walk in index order, the highest
// index, set states, comparison and deep copies at any depth.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <vector>

#include "language/macro/engine_test.h"

namespace krv {
namespace {

// Each test builds its arrays with array_of, which keeps a pointer to every one in arrays_ so that
// TearDown can release them. contents reads an array back through nextDefinedIndex into a
// std::map, so one comparison shows wrong values, wrong indices, lost elements and extra ones
// together.
class Arrays : public testing::EngineTest {
protected:
    // The arrays go first because the loop still needs store(), which the base class's TearDown
    // may take down. An element that a test takes out with remove or replace is no longer reached
    // through its array, so the test destroys it itself.
    void TearDown() override {
        for (ZEKVariable* array : arrays_) store().releaseToken(array->token());
        EngineTest::TearDown();
    }
    // A global array of set REALs: index to value.
    ZEKVariable* array_of(const std::map<int32_t, double>& elements) {
        ZEKVariable* array = store().CreateVariable("", "ARRAY", true);
        arrays_.push_back(array);
        // Map keys are unique, so insertAt never finds its index occupied here and moves nothing:
        // every value stays at the index the test wrote. The map also sorts them, so {{1500, 3},
        // {5, 2}, {2, 1}} is inserted as 2, 5, 1500.
        for (const auto& [index, value] : elements) array->insertAt(index, global_real(value));
        return array;
    }
    // Elements are global variables (append makes them so itself).
    static ZEKVariable* global_real(double value) {
        ZEKVariable* element = real(value);
        store().setScopeGlobal(element->token());
        return element;
    }
    // Reads every element with realValue, so it suits arrays of REALs only. The walk reports its
    // end as -1, so an element stored at index -1 would end the loop early.
    static std::map<int32_t, double> contents(const ZEKVariable* array) {
        std::map<int32_t, double> found;
        ZEKVariable* element = nullptr;
        for (int32_t index = array->nextDefinedIndex(std::numeric_limits<int32_t>::min(), &element); index != -1;
             index = array->nextDefinedIndex(index, &element)) {
            found[index] = element->realValue();
        }
        return found;
    }

private:
    std::vector<ZEKVariable*> arrays_;
};

TEST_F(Arrays, AppendGoesAboveTheHighestIndex) {
    // An empty array answers -1 as its highest index, yet its first appended element lands at 1,
    // not at -1 + 1 = 0.
    ZEKVariable* empty = array_of({});
    EXPECT_EQ(empty->highestIndex(), -1);
    ASSERT_TRUE(empty->append(real(1.0)));
    EXPECT_NE(empty->element(1), nullptr);
    // The new index comes from the highest index, not from the count: three elements with 7 on top
    // give 8, and the free indices 3 to 6 stay free.
    ZEKVariable* gaps = array_of({{1, 1}, {2, 2}, {7, 7}});
    // The element comes from real, not global_real, so the last check of this test shows that
    // append itself made it global.
    ASSERT_TRUE(gaps->append(real(8.0)));
    EXPECT_EQ(gaps->element(8)->realValue(), 8.0);
    EXPECT_EQ(gaps->element(8)->owner(), gaps);
    EXPECT_TRUE(ZEKVariableStore::inGlobalTokenTable(gaps->element(8)->token())) << "elements are global";
}

TEST_F(Arrays, InsertAtMovesTheRunAboveItUp) {
    ZEKVariable* array = array_of({{1, 1}, {2, 2}, {3, 3}, {5, 5}});
    ZEKVariable* old_two = array->element(2);
    // Index 2 is taken, so the run 2, 3 moves to 3, 4. The run ends at the free index 4, which is
    // why the element at 5 stays where it is.
    ASSERT_TRUE(array->insertAt(2, global_real(20.0)));
    EXPECT_EQ(contents(array), (std::map<int32_t, double>{{1, 1}, {2, 20}, {3, 2}, {4, 3}, {5, 5}}));
    EXPECT_EQ(array->element(3), old_two) << "the same variable, one index higher";
    EXPECT_EQ(old_two->owner(), array);

    ZEKVariable* gap = array_of({{1, 1}, {2, 2}, {3, 3}});
    // With no element to insert, the call only opens a gap: 2 and 3 move to 3 and 4, and index 2
    // is left undefined.
    ASSERT_TRUE(gap->insertAt(2, nullptr));
    EXPECT_EQ(contents(gap), (std::map<int32_t, double>{{1, 1}, {3, 2}, {4, 3}}));

    // An element that belongs to another array changes nothing.
    EXPECT_FALSE(gap->insertAt(1, array->element(1)));
    // Index 1 was occupied, so an accepted insert would have moved it. The unchanged contents show
    // that a refused element leaves no half-done move behind.
    EXPECT_EQ(contents(gap), (std::map<int32_t, double>{{1, 1}, {3, 2}, {4, 3}}));
}

TEST_F(Arrays, RemovalLeavesAGapThatShuffleDownCloses) {
    ZEKVariable* array = array_of({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    // remove hands the variable over without an owner, and the caller has to destroy it.
    ZEKVariable* three = array->remove(3);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->owner(), nullptr);
    ZEKVariableStore::destroyVariable(three);
    // Everything from index 4 up moves down by 1: 4 goes to 3 and 5 to 4, which fills the gap. The
    // target indices must be free, so the second call, which would put 2 onto 1, is refused with
    // an error.
    ASSERT_TRUE(array->shuffleDown(4, 1));
    EXPECT_EQ(contents(array), (std::map<int32_t, double>{{1, 1}, {2, 2}, {3, 4}, {4, 5}}));
    EXPECT_FALSE(array->shuffleDown(2, 1)) << "index 1 is in use";
    EXPECT_TRUE(raised("Array Processing internal error."));
}

TEST_F(Arrays, TheWalkInIndexOrderRanksNegativeIndicesLast) {
    ZEKVariable* array = array_of({{1500, 3}, {5, 2}, {2, 1}});
    std::vector<int32_t> seen;
    // The search begins one above the index passed in, so starting from 0 would skip an element
    // stored at 0.
    for (int32_t index = array->nextDefinedIndex(0); index != -1; index = array->nextDefinedIndex(index)) {
        seen.push_back(index);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{2, 5, 1500}));
    ZEKVariable* negative = array_of({{-4, 1}, {3, 2}});
    EXPECT_EQ(negative->nextDefinedIndex(-1), 3) << "a walk from -1 never reaches a negative index";
    // As an answer -1 means that nothing follows, but as an argument it starts a search at 0.
    // Passing the end answer back in would therefore begin again at 3, so a loop must test for -1
    // before the next call.
    EXPECT_EQ(negative->nextDefinedIndex(3), -1);
    EXPECT_EQ(negative->nextDefinedIndex(-5), -4) << "index + 1 is taken when it is used";
}

TEST_F(Arrays, TheHighestIndexFollowsRemovalsAndReplacements) {
    std::map<int32_t, double> ten;
    for (int32_t i = 1; i <= 10; ++i) ten[i] = i;
    ZEKVariable* array = array_of(ten);
    ZEKVariableStore::destroyVariable(array->remove(10));
    // replace returns the variable it displaced, which is destroyed here. Only the removal of 10
    // changes the highest index, to 9, and so the next append lands on 10 again.
    ZEKVariableStore::destroyVariable(array->replace(3, global_real(33.0)));
    EXPECT_EQ(array->highestIndex(), 9);
    ASSERT_TRUE(array->append(real(10.0)));
    EXPECT_EQ(array->element(10)->realValue(), 10.0);
    EXPECT_EQ(array->element(3)->realValue(), 33.0);
}

TEST_F(Arrays, IndexArithmeticStopsAtTheLargestIndex) {
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    ZEKVariable* array = array_of({{kLargest - 1, 1}, {kLargest, 2}});
    ZEKVariable* element = real(3.0);
    // The new element would need index 2147483648, which int32_t can't hold. The insert below
    // fails for the same reason, since it would push the element at the top one higher. A refused
    // element keeps no owner, so the same variable serves both attempts.
    EXPECT_FALSE(array->append(element));
    EXPECT_TRUE(raised("an index would pass 2147483647"));
    EXPECT_FALSE(array->insertAt(kLargest - 1, element));
    EXPECT_EQ(contents(array), (std::map<int32_t, double>{{kLargest - 1, 1}, {kLargest, 2}})) << "nothing moved";
    EXPECT_EQ(element->owner(), nullptr);
    EXPECT_EQ(array->nextDefinedIndex(kLargest), -1);
    // A distance of -1 turns the move downward into one upward, which would carry the top element
    // past the largest index.
    EXPECT_FALSE(array->shuffleDown(kLargest - 1, -1));
}

TEST_F(Arrays, AnArrayIsSetWhenOneOfItsElementsIs) {
    ZEKVariable* array = array_of({{1, 1}, {2, 2}});
    // Clearing the flags leaves both elements in place: the array then counts as not set, just
    // like an empty one, though its indices are still defined. That is why the two counts at the
    // end differ, 1 set out of 2.
    array->element(1)->setSetFlag(false);
    array->element(2)->setSetFlag(false);
    EXPECT_FALSE(array->VariableSet());
    EXPECT_FALSE(array_of({})->VariableSet());
    array->element(2)->setSetFlag(true);
    EXPECT_TRUE(array->VariableSet());
    EXPECT_EQ(array->numberOfSetElements(), 1);
    EXPECT_EQ(array->numberOfElements(), 2);
}

TEST_F(Arrays, EqualArraysHaveTheSameIndicesAndEqualElements) {
    ZEKVariable* a = array_of({{1, 1}, {1025, 2}});
    ZEKVariable* b = array_of({{1025, 2}, {1, 1}});
    EXPECT_TRUE(a->isEqual(*b));
    ZEKVariable* extra = array_of({{1, 1}, {1025, 2}, {7, 0}});
    // An element that isn't set still occupies its index, so it counts in the comparison: three
    // used indices against two.
    extra->element(7)->setSetFlag(false);
    EXPECT_FALSE(a->isEqual(*extra)) << "the number of used indices differs";
    EXPECT_FALSE(a->isEqual(*array_of({{1, 1}, {1026, 2}})));
}

TEST_F(Arrays, ADeepCopyMakesItsVariablesInTableOrderDepthFirst) {
    ZEKVariable* inner = array_of({{1, 11}});
    ZEKVariable* outer = array_of({{2, 2}});
    store().setScopeGlobal(inner->token());
    ASSERT_TRUE(outer->insertAt(1, inner));

    ZEKVariable* copy = temporary("");
    // Read after copy has its own token and directly before the clone. A variable made in between
    // would shift the three tokens expected below.
    const int32_t first = ZEKVariableStore::nextToken() + 1;
    copy->cloneTypeAndValue(*outer, store());
    // Element 1 (the inner array) is made, then its element, then element 2.
    EXPECT_EQ(copy->element(1)->token(), first);
    EXPECT_EQ(copy->element(1)->element(1)->token(), first + 1);
    EXPECT_EQ(copy->element(2)->token(), first + 2);
    EXPECT_TRUE(copy->isEqual(*outer));
    EXPECT_NE(copy->element(1), inner) << "nothing is shared";
    EXPECT_EQ(copy->iterationIndex(), -1);
}

}  // namespace
}  // namespace krv
