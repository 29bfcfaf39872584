// Long runs and large values: every record comes back, deep values are as
// safe as flat ones, and large arrays go through every operation.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "language/macro/engine_test.h"

namespace krv {
namespace {

// Puts the store under volume, depth and size, and checks that records are given back and values
// stay right. The first test repeats a cycle over several types and compares the count of live
// variables and of pool blocks before and after. The others build one very deep and one very wide
// array, then copy, compare and release them through the store's token calls. Releasing an outer
// array is relied on to release what it holds.
class Endurance : public testing::EngineTest {
protected:
    // One create, set, read and release of a variable of every type.
    static void cycle(ZEKLocalVariableStore& s) {
        for (const char* type : {"REAL", "STRING", "BOOLEAN", "ARRAY", "ERROR", ""}) {
            ZEKVariable* variable = s.CreateVariable("", type, false);
            const int32_t token = variable->token();
            double number = 0;
            std::string text;
            bool flag = false;
            switch (variable->typeCode()) {
                case zek_type::real:
                    s.setRealValue(token, true, 1.5);
                    s.getRealValue(token, number);
                    break;
                case zek_type::string:
                    // Forty characters need a buffer larger than the 6 and 16 character sizes, so
                    // the cycle also takes and returns a longer one.
                    s.setStringValue(token, true, "a text of some forty characters or so...");
                    s.getStringValue(token, text);
                    break;
                case zek_type::boolean:
                    s.setBoolValue(token, true, true);
                    s.getBoolValue(token, flag);
                    break;
                case zek_type::array: {
                    int32_t error = 0;
                    // The element is never released by name. The array's release has to take it
                    // along, or the live count would grow by one in each cycle.
                    s.insertElement(token, 1, s.CreateVariable("", "REAL", false)->token(), error);
                    s.getElement(token, 1);
                    break;
                }
                // ERROR and the empty type have no value to set here; they are only created and
                // released.
                default: break;
            }
            s.releaseToken(token);
        }
    }
};

TEST_F(Endurance, AMillionCyclesLeaveEveryRecordFreeAndThePoolAsItWas) {
    ZEKLocalVariableStore& s = store();
    const int32_t live = testing::live_variables();
    // These cycles let the pool grow to the size one cycle needs, so that the block count read
    // next is a steady one.
    for (int i = 0; i < 1'000; ++i) cycle(s);
    const int32_t blocks = zek_engine_data().variables.blocks();
    // Six variables a cycle make 166,666 cycles, or 999,996 variables, not counting the array
    // elements.
    for (int i = 0; i < 1'000'000 / 6; ++i) cycle(s);
    EXPECT_EQ(testing::live_variables(), live);
    EXPECT_EQ(zek_engine_data().variables.blocks(), blocks);
    EXPECT_EQ(s.temporaryCount(), 0);
}

// Arrays in arrays 100,000 deep: compared, copied and destroyed without
// recursion.
TEST_F(Endurance, ValuesNestedAHundredThousandDeep) {
    ZEKLocalVariableStore& s = store();
    constexpr int kDepth = 100'000;
    ZEKVariable* top = s.CreateVariable("", "ARRAY", true);
    ZEKVariable* level = top;
    for (int i = 0; i < kDepth; ++i) {
        ZEKVariable* next = s.CreateVariable("", "ARRAY", false);
        ASSERT_TRUE(level->append(next));
        level = next;
    }
    // After the loop level is the innermost array, 100,000 below top, so this is the only number
    // in the whole value.
    ASSERT_TRUE(level->append(real(1.0)));
    EXPECT_TRUE(top->VariableSet());
    ZEKVariable* copy = s.CreateVariable("", "", true);
    ASSERT_TRUE(s.copyValue(copy->token(), top->token()));
    EXPECT_TRUE(copy->isEqual(*top));
    EXPECT_TRUE(s.equalValues(copy->token(), top->token()));
    // Changes the original only. The copy differs afterwards just if it has its own records down
    // to the bottom and the comparison gets that far.
    level->element(1)->setReal(2.0);
    EXPECT_FALSE(copy->isEqual(*top)) << "the difference at the bottom is found";
    s.releaseToken(copy->token());
    s.releaseToken(top->token());
}

// A million elements at indices up to 99,999,000.
TEST_F(Endurance, AMillionElementsAreInsertedWalkedCopiedComparedAndCleared) {
    ZEKLocalVariableStore& s = store();
    constexpr int32_t kElements = 1'000'000;
    constexpr int32_t kStep = 99;
    ZEKVariable* array = s.CreateVariable("", "ARRAY", true);
    int32_t error = 0;
    for (int32_t i = 1; i <= kElements; ++i) {
        ZEKVariable* element = s.CreateVariable("", "REAL", false);
        element->setReal(i);
        // Indices run from 1,099 to 99,001,000 in steps of 99, so the array is sparse and its
        // highest index is far above its element count.
        ASSERT_TRUE(s.insertElement(array->token(), i * kStep + 1000, element->token(), error));
    }
    EXPECT_EQ(s.arrayHighestIndex(array->token()), kElements * kStep + 1000);
    // previous starts below any index used, so the first element passes the check for strictly
    // rising indices.
    int32_t index = 0, element = 0, status = 0, walked = 0, previous = -1;
    // The first flag is true to start the walk and false to go on; a status other than 0 ends it.
    s.nextElement(array->token(), true, false, index, element, status);
    while (status == 0) {
        ASSERT_GT(index, previous);
        previous = index;
        ++walked;
        s.nextElement(array->token(), false, false, index, element, status);
    }
    // Together with the rising indices, the full count shows that no element was skipped or given
    // twice.
    EXPECT_EQ(walked, kElements);
    ZEKVariable* copy = s.CreateVariable("", "", true);
    ASSERT_TRUE(s.copyValue(copy->token(), array->token()));
    EXPECT_TRUE(s.equalValues(copy->token(), array->token()));
    // Clearing empties the array but keeps the variable, which still answers by its token and
    // needs its own release below.
    s.clearArray(array->token());
    EXPECT_EQ(s.countSlots(array->token()), 0);
    s.releaseToken(copy->token());
    s.releaseToken(array->token());
}

}  // namespace
}  // namespace krv
