// The helpers of the comparison library on a comparator database: the world,
// element names, the database marker, element copies and routine cells.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "checks/compare/cmlib/comparison_helpers.h"
#include "checks/compare/cmlib/routine_cells.h"
#include "checks/compare/comparison_area.h"
#include "database/project/mdblib/database_marker.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/design_fixture.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;

// Checks what the helpers leave behind as well as what they return: output arguments, the current
// element and the kernel error state. The fixture gives its tests a world and one unnamed item,
// with item_ current at the start. Those tests then use name() and DGOTO to reach the state a case
// needs. The two plain tests at the end use no fixture and work on memory elements and a two-word
// cell alone.
class ComparisonHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        start_comparator_database(dir_, junk_, schema_, master_, world_);
        // A fatal assertion inside the helper returns only from the helper, so SetUp has to stop
        // here before it creates an element on a database that did not start.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, name_code("SCITEM")));
        // The created element is the current one, so its reference is read before anything moves
        // away from it.
        item_ = current();
        ASSERT_EQ(db_last_error(), 0);
    }
    void TearDown() override { stop_kernel(master_, schema_, junk_); }

    static Ref current() {
        Ref r{};
        DGETF(name_code("REF"), r);
        return r;
    }
    static void name(const Ref& element, std::string_view text) {
        std::array<int32_t, 32> counted{};
        counted[0] = static_cast<int32_t>(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) counted[i + 1] = text[i];
        DDEFIN(element, counted, 31);
        ASSERT_EQ(KERGET(), 0);
    }

    TempDir dir_;
    int32_t junk_ = 0;
    int32_t schema_ = 0;
    int32_t master_ = 0;
    Ref world_{};
    Ref item_{};
};

TEST_F(ComparisonHelpers, TheWorldAndTheNamesOfElements) {
    int32_t status = -1;
    // Until the world carries its name it cannot be found.
    CMWRLD(status);
    EXPECT_EQ(status, 6);
    EXPECT_EQ(current(), item_);
    // name() asserts that the error word is 0, so an error left by the failed lookup must not
    // still stand there.
    KERSET(0);
    name(world_, "/*");
    CMWRLD(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(current(), world_);

    // CMWRLD has made the world current, and CMDNAM takes no element argument: it answers for the
    // current one.
    DGOTO(item_);
    std::array<char, 12> text{};
    int32_t length = -1;
    // An element without a name: false, and the no-name error is not left.
    EXPECT_FALSE(CMDNAM(text, length));
    EXPECT_EQ(KERGET(), 0);
    EXPECT_EQ(length, 0);
    name(item_, "/T1-C2");
    DGOTO(item_);
    EXPECT_TRUE(CMDNAM(text, length));
    EXPECT_EQ(std::string(text.data(), text.size()), "/T1-C2      ");
    EXPECT_EQ(length, 6);
    // A name longer than the field stops at the field.
    name(item_, "/A-VERY-LONG-ITEM-NAME");
    std::array<char, 5> small{};
    // The name has 22 characters, but the length counts the 5 stored and the call still succeeds.
    EXPECT_TRUE(CMDNAM(small, length));
    EXPECT_EQ(std::string(small.data(), small.size()), "/A-VE");
    EXPECT_EQ(length, 5);
}

TEST_F(ComparisonHelpers, WithoutAMarkerTheWordsAreZeroTheErrorClearedAndTheElementKept) {
    // No element "/**", then one without the marker attribute.
    for (const bool named : {false, true}) {
        if (named) name(world_, "/**");
        DGOTO(item_);
        // Nines and a zero status are the opposite of what is expected, so an output left
        // unwritten fails the test.
        std::array<int32_t, 4> marker{9, 9, 9, 9};
        int32_t status = 0;
        GTDBMK(marker, status);
        EXPECT_NE(status, 0) << named;
        EXPECT_EQ(marker, (std::array<int32_t, 4>{})) << named;
        EXPECT_EQ(KERGET(), 0) << named;
        EXPECT_EQ(db_last_error(), 0) << named;
        EXPECT_EQ(current(), item_) << named;
    }
}

TEST(ComparisonElementCopy, CopiesWordsStringsAndTypeIntoTheComparisonArea) {
    int32_t area = 0;
    HCRTAR(" ", area);
    ASSERT_GT(area, 0);
    int32_t element = 0;
    HCRTEL(area, 3, 2, element);
    HTYPEL(element, 41);
    const std::array<int32_t, 3> words{5, -6, 7};
    HPUTIA(element, 1, words, 3);
    HPUTS1(element, 1, "ABC", 3);
    // An empty string still takes its place: the copy must have two strings, the second of length
    // 0.
    HPUTS1(element, 2, "", 0);
    const int32_t copy = CMCPSP(element);
    ASSERT_NE(copy, 0);
    EXPECT_EQ(HQTYPE(copy), 41);
    std::array<int32_t, 3> copied{};
    HGETIA(copy, 1, copied, 3);
    EXPECT_EQ(copied, words);
    ASSERT_EQ(HQLNSA(copy), 2);
    EXPECT_EQ(HQNCS1(copy, 1), 3);
    EXPECT_EQ(HQNCS1(copy, 2), 0);
    HDLTEL(copy);
    HDLTAR(area);
    EXPECT_EQ(CMCPSP(0), 0);
}

int32_t add_three(int32_t& a, const std::string_view& b, std::array<int32_t, 2>& c) {
    c[0] = a + static_cast<int32_t>(b.size());
    return c[0] + c[1];
}

TEST(RoutineCells, ACellHoldsARoutineTheCallReaches) {
    std::array<int32_t, 2> cell{};
    // The cell is two plain words without a type, so the call below must name the same signature
    // as the store.
    put_routine_cell<decltype(add_three)>(cell, add_three);
    int32_t a = 4;
    const std::string_view b = "abc";
    std::array<int32_t, 2> c{0, 10};
    // 4 plus the length 3 puts 7 in c[0], and 7 + 10 returns 17. Finding 7 in c afterwards shows
    // that the array went by reference.
    EXPECT_EQ(CALLBK<decltype(add_three)>(cell, a, b, c), 17);
    EXPECT_EQ(c[0], 7);
}

}  // namespace
}  // namespace krv::testing
