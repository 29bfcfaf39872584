// Array copies and the small utilities of the copy library.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "runtime/trace/trace_flags.h"
#include "system/files/keywords.h"
#include "system/memory/kestro_output_fixture.h"
#include "system/text/array_utilities.h"

namespace krv::testing {
namespace {

// Twelve different values, 1 to 12, so that an element left out or put in the wrong place shows in
// the comparison.
TEST(ArrayCopies, FixedSizeValues) {
    std::array<int32_t, 2> reference{};
    FCOPY(reference, std::array<int32_t, 2>{5, -6});
    EXPECT_EQ(reference, (std::array<int32_t, 2>{5, -6}));
    std::array<float, 3> vector{};
    VCOPY(vector, std::array<float, 3>{1.5F, 2, 3});
    EXPECT_EQ(vector, (std::array<float, 3>{1.5F, 2, 3}));
    std::array<float, 9> matrix{};
    std::array<float, 9> identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    MCOPY(matrix, identity);
    EXPECT_EQ(matrix, identity);
    std::array<float, 12> source{};
    std::iota(source.begin(), source.end(), 1.0F);
    std::array<float, 12> transformation{};
    MTCOPY(source, transformation);  // the source comes first
    EXPECT_EQ(transformation, source);
}

TEST(ArrayCopies, CountedListsAndWordRuns) {
    std::vector<int32_t> list = {3, 7, 8, 9, 99};
    std::vector<int32_t> copy(6, -1);
    // The first word, 3, counts the words after it, so four words move: the 99 stays behind and
    // the last two cells of the copy keep their -1.
    NCOPY(copy, list);
    EXPECT_EQ(copy, (std::vector<int32_t>{3, 7, 8, 9, -1, -1}));
    std::vector<int32_t> empty_list = {0, 1};
    NCOPY(copy, empty_list);  // the count word only
    EXPECT_EQ(copy, (std::vector<int32_t>{0, 7, 8, 9, -1, -1}));
    std::vector<int32_t> too_long = {50, 1, 2};
    std::vector<int32_t> small(2, -1);
    // The count word claims 50 more words, but the source holds three and the destination two, so
    // the shorter one ends the copy.
    NCOPY(small, too_long);  // as far as the arrays reach
    EXPECT_EQ(small, (std::vector<int32_t>{50, 1}));

    std::vector<int32_t> words(4, 0);
    IWCOPY(words, std::vector<int32_t>{1, 2, 3, 4}, 3);
    EXPECT_EQ(words, (std::vector<int32_t>{1, 2, 3, 0}));
    // A count of 5 against a source of one word moves that word alone. The negative count after it
    // moves nothing, so word 0 ends as 9, not 8.
    IWCOPY(words, std::vector<int32_t>{9}, 5);
    IWCOPY(words, std::vector<int32_t>{8}, -1);
    EXPECT_EQ(words, (std::vector<int32_t>{9, 2, 3, 0}));
}

// A copy within one array, up or down, moves the words as a whole: nothing
// is smeared by words already overwritten.
TEST(ArrayCopies, OverlappingRangesCopyAsIfThroughATemporary) {
    std::vector<int32_t> up = {1, 2, 3, 4, 5, 0};
    // The destination starts one word above the source, so a plain forward loop would carry the
    // first 1 into every cell.
    IWCOPY(std::span(up).subspan(1), up, 5);
    EXPECT_EQ(up, (std::vector<int32_t>{1, 1, 2, 3, 4, 5}));
    std::vector<int32_t> down = {0, 1, 2, 3, 4, 5};
    // With the destination below the source it is a backward loop that would smear, filling the
    // array with 5. The last cell is not written and keeps its 5.
    IWCOPY(down, std::span(down).subspan(1), 5);
    EXPECT_EQ(down, (std::vector<int32_t>{1, 2, 3, 4, 5, 5}));

    std::vector<int32_t> counted = {2, 10, 20, 0};
    // The count word travels with its two words, so three words land in cells 1 to 3.
    NCOPY(std::span(counted).subspan(1), counted);
    EXPECT_EQ(counted, (std::vector<int32_t>{2, 2, 10, 20}));

    std::vector<int32_t> stack = {1, 2, 3, 0, 0, 0};
    int32_t index = 2;
    int32_t truncated = -1;
    // Cell 2 is both the last source word and the first one written. Read too late it would hold
    // 1, and cell 4 would end as 1 instead of 3.
    TCOPY(stack, 3, stack, index, 6, truncated);  // appends its own first three words after word 2
    EXPECT_EQ(stack, (std::vector<int32_t>{1, 2, 1, 2, 3, 0}));
    EXPECT_EQ(index, 5);
    EXPECT_EQ(truncated, 0);

    std::array<float, 12> shifted{};
    std::iota(shifted.begin(), shifted.end(), 0.0F);
    std::array<float, 24> both{};
    std::copy(shifted.begin(), shifted.end(), both.begin());
    // The ranges share nine elements. A forward loop would repeat the first three values, leaving
    // 2.0 in element 14 instead of 11.0.
    MTCOPY(std::span<const float, 12>(both.data(), 12), std::span<float, 12>(both.data() + 3, 12));
    EXPECT_EQ(both[3], 0.0F);
    EXPECT_EQ(both[14], 11.0F);

    std::vector<int32_t> swapped = {0x11223344, 0x55667788, 0};
    // The bytes change places within each half word: 0x11223344 becomes 0x22114433. Word 1 is
    // overwritten by the first result, so its old value must be read before that.
    BYTSWP(swapped, std::span(swapped).subspan(1), 2);
    EXPECT_EQ(swapped, (std::vector<int32_t>{0x11223344, 0x22114433, 0x66558877}));
    BYTSWP(swapped, swapped, 1);  // in place
    EXPECT_EQ(swapped[0], 0x22114433);

    std::string text = "ABCdef";
    // The destination has room for five characters, so the final f of the source is dropped.
    LOWCPY(std::span(text).subspan(1), text);
    EXPECT_EQ(text, "Aabcde");
}

// One TCOPY call and what it must leave behind: n words offered, index words already in place, and
// size as the limit the caller states. The call writes index_after and truncated back through its
// reference arguments.
struct BoundedCase {
    int32_t n, index, size;
    std::vector<int32_t> expected;
    int32_t index_after, truncated;
};

TEST(ArrayCopies, BoundedAppendTruncatesAtTheSize) {
    const std::vector<int32_t> source = {1, 2, 3, 4, 5};
    // In the first row two of five words fit between index 8 and size 10, so index ends at 10 with
    // truncated set. An index beyond the size or below zero stays as it is and nothing is written.
    // Offering no words to a full destination is no truncation.
    for (const BoundedCase& c : {
             BoundedCase{5, 8, 10, {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0}, 10, 1},
             BoundedCase{5, 11, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 11, 1},
             BoundedCase{3, 0, 10, {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 0},
             BoundedCase{2, 10, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10, 1},
             BoundedCase{0, 10, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 10, 0},
             BoundedCase{5, 9, 40, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3}, 12, 1},  // the array is smaller
             BoundedCase{2, -3, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -3, 1},
         }) {
        // Twelve cells, two more than the size of 10 used in most rows, so that a write past the
        // stated size would show.
        std::vector<int32_t> destination(12, 0);
        int32_t index = c.index;
        // Neither 0 nor 1, so a call that failed to set the word would be noticed.
        int32_t truncated = -1;
        TCOPY(source, c.n, destination, index, c.size, truncated);
        EXPECT_EQ(destination, c.expected) << c.n << " " << c.index << " " << c.size;
        EXPECT_EQ(index, c.index_after);
        EXPECT_EQ(truncated, c.truncated);
    }
}

TEST(SmallUtilities, ClearingABit) {
    std::array<int32_t, 2> set = {-1, -1};
    // Bits count from 1 at the low end of word 0, so 32 is the top bit of that word and 33 the
    // lowest of the next.
    int32_t bit = 32;
    BITCLR(set, bit, 1);
    EXPECT_EQ(set[0], 0x7fffffff);
    bit = 1;
    BITCLR(set, bit, 1);
    EXPECT_EQ(set[0], 0x7ffffffe);
    EXPECT_EQ(bit, 1);
    for (int32_t outside : {33, 0, -5}) {
        // The bit number is also the answer: it stays when the bit was cleared and becomes -1 when
        // it lies outside 1 to 32, the range of one word. It must therefore be set again before
        // each call.
        bit = outside;
        BITCLR(set, bit, 1);
        EXPECT_EQ(bit, -1);
    }
    bit = 33;
    BITCLR(set, bit, 5);  // a count beyond the array counts only its words
    EXPECT_EQ(set[1], -2);
    // Two words hold 64 bits, so 65 is refused although the count of 5 would allow 160.
    bit = 65;
    BITCLR(set, bit, 5);
    EXPECT_EQ(bit, -1);
}

TEST(SmallUtilities, LowerCasingCopy) {
    std::array<char, 10> field{};
    // Eight characters go into a field of ten, and blanks fill the rest. The hyphen and the byte
    // 0xC4 are not letters A to Z and stay.
    LOWCPY(field, "ABC-xyz\xC4");
    EXPECT_EQ(std::string(field.data(), field.size()), "abc-xyz\xC4  ");
    std::array<char, 3> small{};
    EXPECT_EQ(LOWCPY(small, "WXYZ").data(), small.data());
    EXPECT_EQ(std::string(small.data(), 3), "wxy");
}

TEST(SmallUtilities, MinimalStandardGenerator) {
    int32_t seed = 1;
    EXPECT_EQ(RNDNUM(seed), 16807);
    EXPECT_EQ(seed, 16807);
    seed = 1;
    for (int i = 0; i < 10000; ++i) RNDNUM(seed);
    EXPECT_EQ(seed, 1043618065);  // the generator's published check value
    // The step is seed * 16807 modulo 2147483647. This seed is -1 in that arithmetic, so the
    // result is 2147483647 - 16807 = 2147466840.
    seed = 2147483646;
    EXPECT_EQ(RNDNUM(seed), 2147466840);
    // Zero would stay zero under multiplication for ever, so such a seed must still lead to a
    // number from 1 to 2147483646.
    for (int32_t unset : {0, -1}) {
        seed = unset;
        const int32_t number = RNDNUM(seed);
        EXPECT_GE(number, 1);
        EXPECT_LT(number, 2147483647);
        EXPECT_EQ(seed, number);
    }
}

TEST(SmallUtilities, RandomIntegersStayInTheirRange) {
    int32_t seed = 1;
    EXPECT_EQ(RNDINT(4, 4, seed), 4);
    std::set<int32_t> seen;
    for (int i = 0; i < 600; ++i) {
        // The bounds are given in falling order here, and the values must still lie from 1 to 6.
        const int32_t value = RNDINT(6, 1, seed);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 6);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 6U);
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // The first two ranges are wider than an int32_t can express, so b - a would overflow. The
    // next two hold 2147483647 values each, one more than the generator has different numbers.
    for (auto [a, b] : {std::pair{kMin, kMax}, std::pair{-10, kMax}, std::pair{0, 2147483646},
                        std::pair{1, kMax}, std::pair{-1000, 1000}}) {
        for (int i = 0; i < 200; ++i) {
            const int32_t value = RNDINT(a, b, seed);
            ASSERT_GE(value, a);
            ASSERT_LE(value, b);
        }
    }
}

TEST(SmallUtilities, KeywordStatusOrdinal) {
    for (auto [code, ordinal] : {std::pair{"AOK", 0}, std::pair{"NCS", 1}, std::pair{"CNF", 8},
                                 std::pair{"OOR", 10}, std::pair{"XYZ", -1}}) {
        set_keyword_status(code);
        EXPECT_EQ(KWSTAT(), ordinal) << code;
    }
    // KWSTAT takes no argument and reads a status that outlives the test, so it goes back to the
    // code with ordinal 0.
    set_keyword_status("AOK");
}

TEST(SmallUtilities, GFormReal) {
    std::array<char, 12> text{};
    // Six significant digits leave two decimals after 1234. The answer, 7, is the length of the
    // text at the start of the field.
    int32_t n = SYFMTG(1234.5F, 6, "M", text);
    EXPECT_EQ(std::string(text.data(), static_cast<std::size_t>(n)), "1234.50");
    n = SYFMTG(1234.5F, 6, "RIGHT", text);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(std::string(text.data(), text.size()), "     1234.50");
    std::array<char, 3> small{};
    // The seven characters do not fit into three, so the field is filled with asterisks. The
    // answer is then 1 with "M" but the whole width, 3, with "L".
    EXPECT_EQ(SYFMTG(1234.5F, 6, "M", small), 1);  // did not fit
    EXPECT_EQ(std::string(small.data(), 3), "***");
    EXPECT_EQ(SYFMTG(1234.5F, 6, "L", small), 3);
}

// Gathers what is written to the debug stream while a test runs. The trace flag outlives the test,
// so TearDown clears it before the base fixture is taken down.
class TruncationReport : public KestroOutputTest {
protected:
    void SetUp() override {
        KestroOutputTest::SetUp();
        collect(kDebugStream, debug);
    }
    void TearDown() override {
        MTRSFL(kModelBuildingFlag, 0);
        KestroOutputTest::TearDown();
    }
    RegisteredCollector debug;
};

TEST_F(TruncationReport, WrittenOnDebugWhenFlag42HasBitValue2) {
    const std::vector<int32_t> source = {1, 2, 3};
    std::vector<int32_t> destination(2);
    int32_t index = 0;
    int32_t truncated = 0;
    MTRSFL(kModelBuildingFlag, 1);
    // Three words into two cells is a truncation, yet level 1 lacks the bit of value 2 and no line
    // may appear.
    TCOPY(source, 3, destination, index, 2, truncated);
    EXPECT_TRUE(debug.lines.empty());
    MTRSFL(kModelBuildingFlag, 3);
    index = 0;
    TCOPY(source, 2, destination, index, 2, truncated);  // fits
    EXPECT_TRUE(debug.lines.empty());
    // The call before left index at 2, so the destination is already full and none of the three
    // words fits.
    TCOPY(source, 3, destination, index, 2, truncated);
    EXPECT_EQ(debug.lines, std::vector<std::string>{"Data truncation has occurred"});
}

}  // namespace
}  // namespace krv::testing
