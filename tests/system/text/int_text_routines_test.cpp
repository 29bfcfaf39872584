/*
 * Checks text routines, among them ones that hold one character in each int32_t word. Some take
 * plain words with a length beside them; others take a counted text, whose first word is the
 * number of characters that follow. The helpers words_of and counted_words build these two shapes
 * from ordinary text, and text_of turns a result back.
 */
#include "system/text/int_text_routines.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "support/texts.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using testing::counted_words;
using testing::text_of;
using testing::words_of;

TEST(IntTextRoutines, SqueezeBlanks) {
    struct Case {
        std::string_view text, expected;
    };
    // Each run of blanks shrinks to one and blanks at the end go, in place, with the length
    // updated. "  a  b " goes from 7 characters to 4, and its leading run still leaves one blank.
    const std::vector<Case> cases = {
        {"  a  b ", " a b"}, {"a", "a"}, {"   ", ""}, {"ab  ", "ab"}, {"a b", "a b"},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> text = words_of(c.text);
        int32_t length = static_cast<int32_t>(text.size());
        UTSTRP(text, length);
        EXPECT_EQ(text_of(text, length), c.expected) << "'" << c.text << "'";
    }
    std::vector<int32_t> untouched = words_of("  ");
    int32_t length = 0;
    UTSTRP(untouched, length);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(untouched, words_of("  "));
}

TEST(IntTextRoutines, ReadInteger) {
    struct Case {
        std::string_view text;
        int32_t value;
    };
    // Results are held within plus and minus 2147483647, so even -2147483648 comes back one
    // higher. Only a minus sign and digits are accepted: a plus, a blank or a trailing letter
    // turns the whole result into 0.
    const std::vector<Case> cases = {
        {"-12", -12},        {"12x", 0},           {"99999999999", 2147483647},
        {"-99999999999", -2147483647}, {"", 0},   {"-", 0},
        {"+5", 0},           {"007", 7},           {"2147483647", 2147483647},
        {"-2147483648", -2147483647}, {" 1", 0},
    };
    for (const Case& c : cases) {
        int32_t value = -99;
        UTATOI(words_of(c.text), value);
        EXPECT_EQ(value, c.value) << "'" << c.text << "'";
    }
}

TEST(IntTextRoutines, UpperCaseOfACountedText) {
    // The "{" comes right after "z" in ASCII, so it checks the upper edge of the letter range.
    std::vector<int32_t> text = counted_words("aBz{1");
    UPCASE(text);
    EXPECT_EQ(text, counted_words("ABZ{1"));
    // A count beyond the words given stops at the words given.
    std::vector<int32_t> short_text{9, 'a', 'b'};
    UPCASE(short_text);
    EXPECT_EQ(short_text, (std::vector<int32_t>{9, 'A', 'B'}));
}

TEST(IntTextRoutines, NameCodeOfTheFirstFourCharacters) {
    EXPECT_EQ(UTHASS("PIPE"), name_code("PIPE"));
    EXPECT_EQ(UTHASS("PIPES"), name_code("PIPE"));
    EXPECT_EQ(UTHASS("AB"), name_code("AB"));
    EXPECT_EQ(UTHASS("pipe"), 0);
    EXPECT_EQ(UTHASS(""), 0);
}

TEST(IntTextRoutines, ReferenceFromText) {
    std::array<int32_t, 2> reference{-1, -1};
    bool flag = false;
    UTASRF(words_of("=12/345"), reference, flag);
    EXPECT_TRUE(flag);
    EXPECT_EQ(reference, (std::array<int32_t, 2>{12, 345}));

    for (std::string_view bad : {"=12", "=/45", "12/345", "=1/x", "=a/5", "=1/"}) {
        // "=12" fails only after a good first number, so the reset to -1 shows that no half-read
        // reference is stored.
        reference = {-1, -1};
        UTASRF(words_of(bad), reference, flag);
        EXPECT_FALSE(flag) << bad;
        EXPECT_EQ(reference, (std::array<int32_t, 2>{-1, -1})) << bad;
    }
}

TEST(IntTextRoutines, SplitAtACharacter) {
    std::vector<int32_t> first(10, -1);
    std::vector<int32_t> second(10, -1);
    int32_t status = -1;
    SPLITC(counted_words("abc/de"), '/', first, second, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::vector<int32_t>(first.begin(), first.begin() + 4), counted_words("abc"));
    // The separator stays with the second part, as its first character.
    EXPECT_EQ(std::vector<int32_t>(second.begin(), second.begin() + 4), counted_words("/de"));

    SPLITC(counted_words("abc"), '/', first, second, status);
    EXPECT_EQ(status, 0);
    // Without a separator both parts come back empty, and the status is still 0.
    EXPECT_EQ(first[0], 0);
    EXPECT_EQ(second[0], 0);

    // "abc" needs four words, its count and three characters, so three are too few. Status 1
    // stands for the first part and 2 for the second.
    std::vector<int32_t> tight(3);
    SPLITC(counted_words("abc/de"), '/', tight, second, status);
    EXPECT_EQ(status, 1);
    SPLITC(counted_words("abc/de"), '/', first, tight, status);
    EXPECT_EQ(status, 2);
    std::vector<int32_t> exact_first(4);
    std::vector<int32_t> exact_second(4);
    SPLITC(counted_words("abc/de"), '/', exact_first, exact_second, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(exact_second, counted_words("/de"));
}

}  // namespace
}  // namespace krv
