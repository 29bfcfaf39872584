#include "system/text/text_toolkit.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/output/streams_fixture.h"
#include "runtime/trace/trace_flags.h"
#include "support/texts.h"
#include "system/text/charset/char_modes.h"
#include "system/text/name_codes.h"
#include "tests/runtime/trace/trace_resets.h"

namespace krv {
namespace {

using testing::text_of;
using testing::words_of;

// Keeps the character mode of one test from leaking into the next.
class TextToolkit : public ::testing::Test {
protected:
    void TearDown() override { USMBYT(0); }
};

TEST_F(TextToolkit, TrimOptions) {
    struct Case {
        std::string_view options;
        std::string_view expected;
    };
    const std::vector<Case> cases = {
        {"LR", "a  b"}, {"M", " a b "}, {"LRM", "a b"}, {"lrm", "a b"}, {"L", "a  b  "},
        {"T", "  a  b"}, {"", "  a  b  "}, {"LX", "a  b  "},
    };
    const auto source = words_of("  a  b  ");
    for (const Case& c : cases) {
        std::vector<int32_t> result(20);
        int32_t length = -1;
        ASTRIM(source, c.options, ' ', result, length);
        EXPECT_EQ(text_of(result, length), c.expected) << "options " << c.options;
    }
    // Another trim character, and a result cut at the caller's room.
    std::vector<int32_t> result(3);
    int32_t length = 0;
    ASTRIM(words_of("--ab--cd"), "LM", '-', result, length);
    EXPECT_EQ(text_of(result, length), "ab-");
}

TEST_F(TextToolkit, SplitAtSeparatorAndWhiteSpace) {
    std::vector<int32_t> list(20);
    int32_t used = 0;
    int32_t status = -1;
    const std::vector<int32_t> comma{1, ','};
    ASSPLT(words_of("a,,b,"), comma, list, used, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(used, 6);
    EXPECT_EQ(std::vector<int32_t>(list.begin(), list.begin() + 6),
              (std::vector<int32_t>{1, 'a', 0, 1, 'b', 0}));

    const std::vector<int32_t> white{0};
    ASSPLT(words_of("a,,b,"), white, list, used, status);
    EXPECT_EQ(used, 6);  // one entry of five characters
    EXPECT_EQ(list[0], 5);

    ASSPLT(words_of(" a\t\n b "), white, list, used, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::vector<int32_t>(list.begin(), list.begin() + used),
              (std::vector<int32_t>{1, 'a', 1, 'b'}));
}

TEST_F(TextToolkit, SplitIntoFullListStopsAtTheLastEntryThatFits) {
    const std::vector<int32_t> comma{1, ','};
    int32_t used = 0;
    int32_t status = 0;
    // The closing empty entry needs two free words: six words are not enough.
    std::vector<int32_t> six(6);
    ASSPLT(words_of("a,,b,"), comma, six, used, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(used, 5);

    std::vector<int32_t> three(3);
    ASSPLT(words_of("ab,cd"), comma, three, used, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(used, 3);
}

TEST_F(TextToolkit, SplitInMultibyteEditionKeepsPairsWholeAndMaySplitAtOne) {
    USMBYT(2);
    // a, the pair 48 33, b, the pair 48 34, c: split at the pair 48 33.
    const auto text = words_of("a&~0! &b&~0\" &c");
    const auto separator_text = words_of("&~0! &");
    std::vector<int32_t> separator{static_cast<int32_t>(separator_text.size())};
    separator.insert(separator.end(), separator_text.begin(), separator_text.end());
    std::vector<int32_t> list(40);
    int32_t used = 0;
    int32_t status = 0;
    ASSPLT(text, separator, list, used, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(list[0], 1);
    EXPECT_EQ(list[1], 'a');
    const int32_t second = list[2];
    EXPECT_EQ(text_of(std::span(list).subspan(3), second), "b&~0\" &c");
}

TEST_F(TextToolkit, ReplaceFromFrontAndBack) {
    struct Case {
        std::string_view text, searched, replacement;
        int32_t start, count;
        std::string_view expected;
    };
    const std::vector<Case> cases = {
        {"abab", "b", "X", 2, 0, "abaX"},
        {"abab", "b", "X", -1, 1, "abaX"},
        {"abab", "b", "X", 0, 0, "aXaX"},
        {"abab", "b", "X", -1, 0, "aXaX"},
        {"abab", "b", "X", 1, 1, "aXab"},
        {"bbbb", "b", "X", 3, -2, "bXXb"},   // the two occurrences that end at the third
        {"bbbb", "b", "X", -3, 2, "bXXb"},   // the same counted from the back
        {"abcabc", "bc", "", 0, 0, "aa"},
        {"abab", "ab", "xyz", 0, 0, "xyzxyz"},
        {"aaab", "aab", "X", 0, 0, "aaab"},  // the scan does not back up
        {"ab", "abc", "X", 0, 0, "ab"},
        {"ab", "", "X", 0, 0, "ab"},
        {"abcb", "cb", "Z", -1, 1, "abZ"},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> result(32);
        int32_t length = -1;
        ASREPL(words_of(c.text), words_of(c.searched), words_of(c.replacement), c.start, c.count, result,
               length);
        EXPECT_EQ(text_of(result, length), c.expected)
            << c.text << " " << c.searched << " start " << c.start << " count " << c.count;
    }
}

TEST_F(TextToolkit, ReplaceIsCutAtItsWorkArea) {
    std::vector<int32_t> result(2000);
    int32_t length = 0;
    ASREPL(std::vector<int32_t>(600, 'a'), words_of("a"), words_of("bb"), 0, 0, result, length);
    EXPECT_EQ(length, static_cast<int32_t>(replace_work_area));
    EXPECT_EQ(result[0], 'b');
}

TEST_F(TextToolkit, FindAndCountDifferOnPartialMatches) {
    int32_t first = 0;
    int32_t last = 0;
    bool found = false;
    ASFIND(words_of("aaab"), words_of("aab"), first, last, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 4);
    int32_t count = -1;
    ASCOUN(words_of("aaab"), words_of("aab"), count);
    EXPECT_EQ(count, 0);

    ASFIND(words_of("abc"), {}, first, last, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 0);

    ASFIND(words_of("abc"), words_of("x"), first, last, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(last, 4);

    ASCOUN(words_of("aaaa"), words_of("aa"), count);
    EXPECT_EQ(count, 2);
    ASCOUN(words_of(""), words_of("a"), count);
    EXPECT_EQ(count, 0);
    ASCOUN(words_of("abc"), {}, count);
    EXPECT_EQ(count, 0);
}

TEST_F(TextToolkit, WildcardMatch) {
    struct Case {
        std::string_view text, pattern;
        bool matched;
    };
    const std::vector<Case> cases = {
        {"abc", "a*", true},    {"abc", "?b?", true},   {"abc", "a?", false},
        {"", "*", true},        {"", "?", false},       {"", "**", false},
        {"abc", "*", true},     {"abc", "a*c  ", true}, {"aXbYc", "a*b*c", true},
        {"abcbc", "*bc", true}, {"abc", "ABC", false},  {"abc", "abcd", false},
        {"abc", "", false},     {"a b", "a b", true},   {"ab", "a*?*b", false},
    };
    for (const Case& c : cases) {
        bool matched = !c.matched;
        int32_t status = -1;
        ASWILD(words_of(c.text), words_of(c.pattern), '*', '?', matched, status);
        EXPECT_EQ(matched, c.matched) << c.text << " ~ " << c.pattern;
        EXPECT_EQ(status, 0);
    }
    // Other wildcards, a character of code 0 ending the text, and the work area.
    bool matched = false;
    int32_t status = 0;
    ASWILD(words_of("abc"), words_of("a%"), '%', '_', matched, status);
    EXPECT_TRUE(matched);
    ASWILD(std::vector<int32_t>{'a', 0, 'b'}, words_of("a"), '*', '?', matched, status);
    EXPECT_TRUE(matched);
    std::vector<int32_t> long_text(300, 'a');
    long_text.push_back('z');
    ASWILD(long_text, words_of("*z"), '*', '?', matched, status);
    EXPECT_FALSE(matched);
    ASWILD(long_text, words_of("a*"), '*', '?', matched, status);
    EXPECT_TRUE(matched);
}

TEST_F(TextToolkit, RealTexts) {
    struct Case {
        float value;
        std::string_view format;
        std::string_view expected;
    };
    const std::vector<Case> cases = {
        {12.5F, "", "12.5"},     {3.0F, "", "3"},         {123456.0F, "", "123456"},
        {0.5F, "", "0.5"},       {-2.25F, "", "-2.25"},   {1000.0F, "", "1000"},
        {3.14159F, "D2", "3.14"}, {2.0F, "d0", "2"},       {2.5F, "D3", "2.500"},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> result(30);
        int32_t length = -1;
        int32_t status = -1;
        ASSTRG(c.value, words_of(c.format), result, length, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(text_of(result, length), c.expected) << c.value << " " << c.format;
    }
    for (std::string_view bad : {"X2", "D7", "D", "Dx", "D23"}) {
        std::vector<int32_t> result(30);
        int32_t length = -1;
        int32_t status = 0;
        ASSTRG(1.0F, words_of(bad), result, length, status);
        EXPECT_EQ(status, bad_number_format_error) << bad;
        EXPECT_EQ(length, 0) << bad;
    }
}

TEST_F(TextToolkit, Parts) {
    struct Case {
        std::string_view text, separator;
        int32_t part;
        std::string_view expected;
    };
    const std::vector<Case> cases = {
        {"a b  c", "", 2, "b"},   {"a b  c", "", -1, "c"}, {"a b  c", "", 4, ""},
        {"a b  c", "", 0, ""},    {"a b  c", "", -4, ""},  {"x,y", ",;", 2, "y"},
        {"x,,y", ",", 2, ""},     {"x,,y", ",", -1, "y"},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> result(20);
        int32_t length = -1;
        ASPART(words_of(c.text), c.part, words_of(c.separator), result, length);
        EXPECT_EQ(text_of(result, length), c.expected) << c.text << " part " << c.part;
    }
}

TEST_F(TextToolkit, PartsSplitEscapesAsPlainCharactersAndKeepTheMode) {
    USMBYT(2);
    std::vector<int32_t> result(20);
    int32_t length = 0;
    // The blank of the closing " &" separates, as it would in single-byte text.
    ASPART(words_of("&~0! &x"), 2, {}, result, length);
    EXPECT_EQ(text_of(result, length), "&x");
    EXPECT_EQ(UQMBYT(), 2);
}

TEST_F(TextToolkit, QuoteDoublesApostrophes) {
    std::vector<int32_t> result(6);
    int32_t length = -1;
    ASQUOT(words_of("it's"), result, length);
    EXPECT_EQ(text_of(result, length), "it''s");
    std::vector<int32_t> small(4);
    ASQUOT(words_of("it's"), small, length);
    EXPECT_EQ(length, 0);
}

TEST_F(TextToolkit, CompareExtractAndIndex) {
    EXPECT_TRUE(ASEQUL(words_of("ab"), words_of("ab")));
    EXPECT_FALSE(ASEQUL(words_of("ab "), words_of("ab")));
    EXPECT_FALSE(ASCOMP(words_of("ab "), words_of("ab"), 0));
    EXPECT_TRUE(ASCOMP(words_of("ab "), words_of("ab"), 1));
    EXPECT_TRUE(ASCOMP(words_of("   "), {}, 1));
    EXPECT_FALSE(ASCOMP(words_of("ab"), words_of("AB"), 1));

    std::vector<int32_t> result(10);
    int32_t length = -1;
    ASEXTR(words_of("abcdef"), -3, 2, result, length);
    EXPECT_EQ(text_of(result, length), "ab");
    ASEXTR(words_of("abcdef"), 5, 99, result, length);
    EXPECT_EQ(text_of(result, length), "ef");
    ASEXTR(words_of("abcdef"), 4, 3, result, length);
    EXPECT_EQ(length, 0);

    int32_t position = -1;
    ASINDX(words_of("abcabc"), 1, 'b', position);
    EXPECT_EQ(position, 2);
    ASINDX(words_of("abcabc"), -1, 'b', position);
    EXPECT_EQ(position, 5);
    ASINDX(words_of("abcabc"), 0, 'x', position);
    EXPECT_EQ(position, 0);
}

TEST_F(TextToolkit, DisplayColumnsNeverPartAPair) {
    std::vector<int32_t> result(10);
    int32_t length = -1;
    ASEX16(words_of("abcdef"), 2, 4, result, length);
    EXPECT_EQ(text_of(result, length), "bcd");
    ASEX16(words_of("abc"), 0, 99, result, length);
    EXPECT_EQ(text_of(result, length), "abc");
    ASEX16(words_of("abc"), 3, 2, result, length);
    EXPECT_EQ(length, 0);

    USMBYT(2);
    const std::vector<int32_t> codes{'A', 12321, 'B'};  // four columns
    ASEX16(codes, 2, 3, result, length);
    EXPECT_EQ(std::vector<int32_t>(result.begin(), result.begin() + length),
              std::vector<int32_t>{12321});
    ASEX16(codes, 1, 2, result, length);
    EXPECT_EQ(std::vector<int32_t>(result.begin(), result.begin() + length),
              std::vector<int32_t>{'A'});
    ASEX16(codes, 2, 4, result, length);
    EXPECT_EQ(std::vector<int32_t>(result.begin(), result.begin() + length),
              (std::vector<int32_t>{12321, 'B'}));
}

TEST_F(TextToolkit, ReferenceTexts) {
    const std::array<int32_t, 2> reference{12, 345};
    std::vector<int32_t> result(20);
    int32_t length = 0;
    UTRFAS(reference, result, length);
    EXPECT_EQ(text_of(result, length), "=12/345");

    std::array<char, 10> field{};
    UTRFCH(std::array<int32_t, 2>{-7, 0}, field, length);
    EXPECT_EQ(std::string_view(field.data(), field.size()), "=-7/0     ");
    EXPECT_EQ(length, 5);

    std::array<int32_t, 2> read{-1, -1};
    UTCHRF("=12/345   ", read);
    EXPECT_EQ(read, (std::array<int32_t, 2>{12, 345}));
    UTCHRF("=12", read);
    EXPECT_EQ(read, (std::array<int32_t, 2>{0, 0}));
    UTCHRF("=x/5", read);
    EXPECT_EQ(read, (std::array<int32_t, 2>{0, 5}));
    UTCHRF("#8/9", read);  // the first character is not looked at
    EXPECT_EQ(read, (std::array<int32_t, 2>{8, 9}));
}

TEST_F(TextToolkit, IntegersInAField) {
    struct Case {
        int32_t value, width;
        std::string_view field;
        int32_t length;
    };
    const std::vector<Case> cases = {
        {-12, 2, "**......", 0},
        {-12, 5, "-12.....", 3},
        {0, 1, "0.......", 1},
        {123, 3, "123.....", 3},
        {1234, 3, "***.....", 0},
        {INT_MIN, 8, "********", 0},
        {-2147483647, 8, "********", 0},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> field = words_of("........");
        int32_t length = -1;
        UTINTA(c.value, field, c.width, length);
        EXPECT_EQ(text_of(field, 8), c.field) << c.value;
        EXPECT_EQ(length, c.length) << c.value;
    }
    std::vector<int32_t> wide(11);
    int32_t length = 0;
    UTINTA(INT_MIN, wide, 11, length);
    EXPECT_EQ(text_of(wide, length), "-2147483648");
}

TEST_F(TextToolkit, PrefixMovesTheUsedCharactersRight) {
    std::array<char, 8> field{'a', 'b', 'c', ' ', ' ', ' ', ' ', ' '};
    int32_t used = 3;
    ASPRFX("XY", field, used);
    EXPECT_EQ(std::string_view(field.data(), 5), "XYabc");
    EXPECT_EQ(used, 5);

    std::array<char, 4> full{'a', 'b', 'c', 'd'};
    used = 4;
    ASPRFX("XY", full, used);
    EXPECT_EQ(std::string_view(full.data(), 4), "XYab");
    EXPECT_EQ(used, 4);

    used = 2;
    ASPRFX("LONGER", full, used);
    EXPECT_EQ(std::string_view(full.data(), 4), "LONG");
    EXPECT_EQ(used, 4);
}

TEST_F(TextToolkit, NameCodeWords) {
    std::array<int32_t, 5> text{};
    UTHSWD(0, text);
    EXPECT_EQ(text_of(text, 5), "word ");
    UTHSWD(-5, text);
    EXPECT_EQ(text_of(text, 5), "word ");
    UTHSWD(name_code("PIPE"), text);
    EXPECT_EQ(text_of(text, 5), "PIPE ");
    UTHSWD(985369, text);
    EXPECT_EQ(text_of(text, 5), "DRAWI");
    UTHSWD(900968, text);
    EXPECT_EQ(text_of(text, 5), "EXTRU");
    UTHSWD(name_code("ABCDEF"), text);  // a name longer than the field
    EXPECT_EQ(text_of(text, 5), "*****");
}

// Trace lines go to the debug stream, which the output set-up routes through
// the console; here it goes to a collector, from a tracer that has traced
// nothing yet.
class TextToolkitTrace : public testing::OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        testing::reset_tracer();
        collect(kDebugStream, debug);
    }
    void TearDown() override {
        MTRSFL(kQueryLibrariesFlag, 0);
        OutputTest::TearDown();
    }
    // The lines traced since the last call.
    std::string traced() {
        std::string text;
        for (const std::string& line : debug.lines) text += line + "\n";
        debug.lines.clear();
        return text;
    }
    testing::RegisteredCollector debug;
};

TEST_F(TextToolkitTrace, TracedRoutinesReportUnderFlagFive) {
    std::vector<int32_t> result(10);
    int32_t length = 0;
    int32_t status = 0;
    const std::vector<int32_t> white{0};
    MTRSFL(kQueryLibrariesFlag, 1);
    ASTRIM(words_of(" a "), "LR", ' ', result, length);
    ASSPLT(words_of("a b"), white, result, length, status);
    ASQUOT(words_of("a"), result, length);
    const std::string lines = traced();
    MTRSFL(kQueryLibrariesFlag, 0);
    EXPECT_NE(lines.find("ascii/ASTRIM"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("ASSPLT"), std::string::npos);
    EXPECT_EQ(lines.find("ASQUOT"), std::string::npos);

    ASTRIM(words_of(" a "), "LR", ' ', result, length);
    EXPECT_EQ(traced(), "");
}

}  // namespace
}  // namespace krv
