// Text, names and references appended to the query buffer, and the text read
// back as characters, lines, counted texts and words.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "runtime/output/query_fixture.h"
#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "support/texts.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using QueryText = QueryTest;

std::vector<int32_t> codes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST_F(QueryText, TextAppends) {
    EXPECT_EQ(composed([] { QADCHS("    "); }), "    ");
    EXPECT_EQ(composed([] { QADCHS("ab  "); }), "ab");
    EXPECT_EQ(composed([] { QADCHN("ab  "); }), "ab  ");
    EXPECT_EQ(composed([] { QADCHL("abcdef", 3); }), "abc");
    EXPECT_EQ(composed([] { QADCHL("ab", 5); }), "ab");
    EXPECT_EQ(composed([] { QADAS1('x'); QADNL(); QADNC('-', 3); QADNC('+', 0); }), "x\n---");
    const std::vector<int32_t> word = codes("hello");
    EXPECT_EQ(composed([&] { QADASC(word, 4); }), "hell");
    EXPECT_EQ(composed([&] { QADASC(word, 99); }), "hello");
}

TEST_F(QueryText, SpacingToTheNextMultipleOfTheStep) {
    struct Case { int32_t step, column, blanks; };
    for (const Case& c : {Case{4, 1, 3}, Case{4, 4, 4}, Case{4, 6, 2}, Case{1, 7, 1}, Case{0, 5, 1}}) {
        int32_t column = 0;
        const std::string text = composed([&] { QADSPC(c.step, c.column, column); });
        EXPECT_EQ(text, std::string(static_cast<std::size_t>(c.blanks), ' ')) << c.step << " " << c.column;
        EXPECT_EQ(column, c.column + c.blanks);
    }
}

TEST_F(QueryText, QuotedLiteralForReinput) {
    const std::vector<int32_t> text = codes("it's $5 @x");
    EXPECT_EQ(composed([&] { QADASR(text, static_cast<int32_t>(text.size())); }), "'it''s $$5 $@x'");
    EXPECT_EQ(composed([&] { QADASR(text, 0); }), "''");
}

TEST_F(QueryText, NameCodesAndTheirMarkers) {
    EXPECT_EQ(composed([] { QADHS1(name_code("PIPE")); }), "PIPE");
    EXPECT_EQ(composed([] { QADHS1(0); }), "Unset");
    EXPECT_EQ(composed([] { QADHS1(5); }), "****");
    EXPECT_EQ(composed([] { QADHS1(kLastPlainNameCode + 7); }), "****");
}

TEST_F(QueryText, NameListsBreakAfterEveryFifthNameInTheDisplayModes) {
    const std::vector<int32_t> names = {name_code("A"), name_code("B"), name_code("C"),
                                        name_code("D"), name_code("E"), -name_code("F")};
    auto list = [&] { QADHSH(names, 6); };
    EXPECT_EQ(composed(list, 1), "A B C D E \nF ");
    EXPECT_EQ(composed(list, 3), "A B C D E $\nF ");
    EXPECT_EQ(composed(list, 2), "A B C D E F ");
    EXPECT_EQ(composed([&] { QADHSH(names, 5); }, 1), "A B C D E ");  // no break after the last
    EXPECT_EQ(composed([&] { QADHSH(names, 1); }), "A");
    // A user-defined attribute that is not defined.
    const std::vector<int32_t> keys = {pack_name_or_key(":AB"), name_code("NAME")};
    EXPECT_EQ(composed([&] { QADHSH(keys, 2); }), "**** NAME ");
    // Attributes without dictionary texts fall back to the code's own text.
    EXPECT_EQ(composed([&] { QADATT(names, 2); }), "A B ");
}

TEST_F(QueryText, ElementReferencesAndNames) {
    const std::array<int32_t, 2> element{12, 345};
    const std::array<int32_t, 2> null{0, 0};
    EXPECT_EQ(composed([&] { QADREF(element); }), "=12/345");
    EXPECT_EQ(composed([&] { QADREF(std::array<int32_t, 2>{-1, 2147483647}); }), "=-1/2147483647");
    // Forms 5 to 7 fall back to the reference when the element cannot be named.
    EXPECT_EQ(composed([&] { QADRFL(element, 5, 0, 0); }), "=12/345");
    EXPECT_EQ(composed([&] { QADRFL(null, 6, 0, 0); }), "=0/0");
    // Display modes: form 1 is the reference, others the name.
    EXPECT_EQ(composed([&] { QADRFL(null, 1, 0, 1); }, 1), "=0/0");
    EXPECT_EQ(composed([&] { QADRFF(null, 2, 1); }, 3), "Nulref");
    // Other modes: only forms 3 and 4 give the name, in the bare name form
    // here, whose text for the null reference is its reference.
    EXPECT_EQ(composed([&] { QADRFL(null, 2, 0, 0); }, 2), "=0/0");
    EXPECT_EQ(composed([&] { QADRFL(null, 3, 0, 0); }, 2), "=0/0");
    EXPECT_EQ(composed([&] { QADRFL(null, 4, 0, 0); }, 1), "=0/0");
}

TEST_F(QueryText, MessagesAreFollowedByABlankAndOnlyDisplayedInMode1) {
    // No message file is open: the text is empty.
    EXPECT_EQ(composed([] { QADMSG(7, 5); }), " ");
    EXPECT_EQ(composed([] { QADMSQ(7, 5); }, 1), " ");
    EXPECT_EQ(composed([] { QADMSQ(7, 5); }, 2), "");
}

TEST_F(QueryText, ExtractionIsBoundedByTheReceiver) {
    QADCHN("abcdef  ");
    std::array<int32_t, 4> small{};
    int32_t n = 10;
    QUXSTA(small, n);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(text_of(small), "abcd");
    n = 2;
    QUXSTA(small, n);
    EXPECT_EQ(n, 2);

    int32_t count = 0;
    QUXSTP(3, small, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(text_of(std::span(small).first(3)), "f  ");
    QUXSTP(99, small, count);
    EXPECT_EQ(count, 4);

    std::array<char, 12> field;
    int32_t length = 0;
    QUXSTR(field, length);
    EXPECT_EQ(std::string(field.data(), field.size()), "abcdef      ");
    EXPECT_EQ(length, 6);
    std::array<char, 3> narrow;
    QUXSTR(narrow, length);
    EXPECT_EQ(std::string(narrow.data(), 3), "abc");
    EXPECT_EQ(length, 3);
}

// Every line of the current level by QUGTLN, "$" kept as it comes.
std::vector<std::string> query_lines(int32_t max) {
    std::vector<std::string> lines;
    std::vector<int32_t> line(static_cast<std::size_t>(std::max(max, 1)));
    int32_t position = 0;
    for (int guard = 0; guard < 1000; ++guard) {
        int32_t count = 0;
        QUGTLN(max, line, count, position);
        if (count == 0) break;
        lines.push_back(text_of(std::span(line).first(static_cast<std::size_t>(count))));
    }
    return lines;
}

TEST_F(QueryText, LongLinesSplitWithAMarkInTheDisplayModes) {
    const std::string long_line(300, 'x');
    QADCHN(long_line);
    QUMODE(1);
    std::vector<std::string> lines = query_lines(256);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(255, 'x') + "$");
    EXPECT_EQ(lines[1].size(), 45u);
    QUMODE(2);
    lines = query_lines(256);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 256u);
    EXPECT_EQ(lines[1].size(), 44u);
}

TEST_F(QueryText, LinesEndAtNewLinesAndEmptyLinesAreOneBlank) {
    QADCHN("ab\n\ncd\n");
    EXPECT_EQ(query_lines(256), (std::vector<std::string>{"ab", " ", "cd"}));
    // A new line right at the limit still ends the line; nothing splits.
    QUREST(0);
    QADCHN("abcd\nef");
    EXPECT_EQ(query_lines(4), (std::vector<std::string>{"abcd", "ef"}));
}

TEST_F(QueryText, NewLinesAreFoundAtEveryPlaceInLongLines) {
    // Lines are scanned several codes at a time: a new line in any place of a
    // block, or in the last codes after the blocks, must end the line there.
    for (std::size_t before = 0; before < 40; ++before) {
        for (const std::size_t after : {std::size_t{0}, std::size_t{1}, std::size_t{9}}) {
            QUREST(0);
            QADCHN(std::string(before, 'a') + "\n" + std::string(after, 'b'));
            std::vector<std::string> expected{before == 0 ? " " : std::string(before, 'a')};
            if (after > 0) expected.push_back(std::string(after, 'b'));
            EXPECT_EQ(query_lines(256), expected) << before << " " << after;
        }
    }
}

TEST_F(QueryText, TinyLineLimitsStillMoveOn) {
    QADCHN("abc");
    EXPECT_EQ(query_lines(1), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(query_lines(0), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(QueryText, CountedCopyAsItIs) {
    QADCHN("hello\n");
    std::array<int32_t, 10> counted{};
    bool cut = true;
    QUGET(counted, 10, cut, 1);
    EXPECT_FALSE(cut);
    EXPECT_EQ(counted[0], 5);
    EXPECT_EQ(text_of(std::span(counted).subspan(1, 5)), "hello");

    QUGET(counted, 4, cut, 1);
    EXPECT_TRUE(cut);
    EXPECT_EQ(counted[0], 3);
    EXPECT_EQ(text_of(std::span(counted).subspan(1, 3)), "hel");

    // A capacity beyond the receiver is bounded by it.
    std::array<int32_t, 3> tiny{};
    QUGET(tiny, 50, cut, 1);
    EXPECT_TRUE(cut);
    EXPECT_EQ(tiny[0], 2);
}

TEST_F(QueryText, CountedCopyOfLinesJoinsAndSqueezes) {
    QADCHN("one   two\nthree\n\nfour");
    std::array<int32_t, 40> counted{};
    bool cut = true;
    QUGET(counted, 40, cut, 0);
    EXPECT_FALSE(cut);
    EXPECT_EQ(text_of(std::span(counted).subspan(1, static_cast<std::size_t>(counted[0]))),
              "one two three four");
    // Joining stops at the first line after which the next free word would
    // not stay below the capacity.
    QUGET(counted, 16, cut, 0);
    EXPECT_EQ(text_of(std::span(counted).subspan(1, static_cast<std::size_t>(counted[0]))), "one two");
    QUGET(counted, 17, cut, 0);
    EXPECT_EQ(text_of(std::span(counted).subspan(1, static_cast<std::size_t>(counted[0]))), "one two three");
}

TEST_F(QueryText, ColumnsAndFinalNewLine) {
    EXPECT_EQ(QUNQPS(), 1);
    QADCHN("abc");
    EXPECT_EQ(QUNQPS(), 4);
    QADNL();
    EXPECT_EQ(QUNQPS(), 1);
    QURMLF();
    EXPECT_EQ(current_level_text(), "abc ");
    QADCHN("\nxy");
    QUCOL(6);
    EXPECT_EQ(current_level_text(), "abc \nxy   ");
    QUCOL(2);
    EXPECT_EQ(current_level_text(), "abc \nxy   ");
}

TEST_F(QueryText, WordsOneAtATime) {
    QADCHN("  alpha\tbeta \n gammadelta  ");
    std::vector<std::string> words;
    std::array<char, 5> word;
    int32_t position = 0;
    for (int guard = 0; guard < 10; ++guard) {
        int32_t length = 0;
        QUXBYW(word, length, position);
        if (length == 0) break;
        words.emplace_back(word.data(), static_cast<std::size_t>(length));
        if (position == 0) break;
    }
    EXPECT_EQ(words, (std::vector<std::string>{"alpha", "beta", "gamma"}));  // cut to the field
    EXPECT_EQ(position, 0);
}

TEST_F(QueryText, WordsAcrossChunks) {
    std::string text;
    for (int i = 0; i < 100; ++i) text += "w" + std::to_string(i) + " ";
    QADCHN(text);
    std::array<char, 8> word;
    int32_t position = 0;
    int32_t length = 0;
    int found = 0;
    std::string last;
    do {
        QUXBYW(word, length, position);
        if (length == 0) break;
        last.assign(word.data(), static_cast<std::size_t>(length));
        ++found;
    } while (position != 0 && found < 1000);
    EXPECT_EQ(found, 100);
    EXPECT_EQ(last, "w99");
}

}  // namespace
}  // namespace krv::testing
