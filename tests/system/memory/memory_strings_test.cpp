// Strings of an element: storing, inserting, removing, sorted searches,
// in-place access, and strings used as word vectors.
#include <algorithm>
#include <array>
#include <clocale>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "support/latin1_locale.h"
#include "system/memory/kestro_fixture.h"
#include "system/memory/kestro_records.h"

namespace krv::testing {
namespace {

using namespace kestro_error;
namespace routine = kestro_routine;

// Each test gets area 1 with one empty element in it. Tests that need a second element make it
// with element(1), relying on that number.
class MemoryStrings : public KestroTest {
protected:
    void SetUp() override {
        // The base's SetUp comes first: it starts the manager afresh, and an element made before
        // it would be gone.
        KestroTest::SetUp();
        e_ = element(area(), 0, 0);
    }
    // Reads the strings in order, each at its stored length, so padding blanks show up in the
    // comparison.
    std::vector<std::string> all() {
        std::vector<std::string> strings;
        for (int32_t i = 1; i <= HQLNSA(e_); ++i) strings.push_back(string_at(e_, i));
        return strings;
    }
    using Strings = std::vector<std::string>;
    int32_t e_ = 0;
};

TEST_F(MemoryStrings, PutPadsToNcharsAndAppendsAtZeroOrCountPlusOne) {
    HPUTS1(e_, 0, "abc", 10);
    // The array has one string, so 2 is the place just after it and the call appends. Only the
    // first three characters of the text are taken, giving "sec".
    HPUTS1(e_, 2, "second", 3);
    HPUTS1(e_, 1, "x", 1);
    HPUTS1(e_, 0, "", 0);
    expect_no_report();
    EXPECT_EQ(all(), (Strings{"x", "sec", ""}));
    HPUTS1(e_, 1, "abc", 10);
    EXPECT_EQ(string_at(e_, 1), "abc       ");
    // With three strings stored, 4 would still append, but 5 would leave a gap.
    HPUTS1(e_, 5, "a", 1);
    expect_report(routine::HPUTS1, EOD);
    // Negative numbers count back from the end, so -3 is the first string and -4 lies before it.
    HPUTS1(e_, -4, "a", 1);
    expect_report(routine::HPUTS1, BOD);
    HPUTS1(e_, 1, "a", -1);
    expect_report(routine::HPUTS1, NCH);
    HPUTS1(e_, 1, "a", 65536);
    expect_report(routine::HPUTS1, SVL);
    // 65535 is the longest string allowed; one more was refused just above, although the text
    // itself had one character.
    HPUTS1(e_, 1, std::string(65535, 'z'), 65535);
    expect_no_report();
    EXPECT_EQ(HQNCS1(e_, 1), 65535);
}

TEST_F(MemoryStrings, GetCopiesAtMostTheTextsLengthAndLeavesTheRest) {
    HPUTS1(e_, 0, "abcdef", 6);
    // The dashes show which places were written and which were left alone.
    std::array<char, 4> narrow = {'-', '-', '-', '-'};
    int32_t n = -1;
    HGETS1(e_, 1, narrow, n);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(std::string(narrow.data(), 4), "abcd");
    std::array<char, 8> wide = {'-', '-', '-', '-', '-', '-', '-', '-'};
    HGETS1(e_, -1, wide, n);
    EXPECT_EQ(n, 6);
    EXPECT_EQ(std::string(wide.data(), 8), "abcdef--");
    // On failure the count is set to 0, replacing the 6 of the call before.
    HGETS1(e_, 2, wide, n);
    EXPECT_EQ(n, 0);
    expect_report(routine::HGETS1, EOD);
    // Zero means the end only when writing; there is no string to read there.
    EXPECT_EQ(HQNCS1(e_, 0), 0);
    expect_report(routine::HQNCS1, EOD);
}

TEST_F(MemoryStrings, InsertRemoveAndResizeTheArray) {
    for (const char* text : {"a", "b", "c"}) HPUTS1(e_, 0, text, 1);
    // The new string goes in front of the numbered one, giving a, x, b, c; number 0 then appends.
    HADDS1(e_, 2, "x", 1);
    HADDS1(e_, 0, "end", 3);
    HADDS1(e_, 1, "first", 5);
    EXPECT_EQ(all(), (Strings{"first", "a", "x", "b", "c", "end"}));
    // A negative count removes that many strings from the given place on: "a" and "x" go.
    HEXTSA(e_, 2, -2);
    EXPECT_EQ(all(), (Strings{"first", "b", "c", "end"}));
    // A positive count puts empty strings in front of the given place, here the last string.
    HEXTSA(e_, -1, 2);
    EXPECT_EQ(all(), (Strings{"first", "b", "c", "", "", "end"}));
    HLENSA(e_, 2);
    EXPECT_EQ(all(), (Strings{"first", "b"}));
    HLENSA(e_, 4);
    EXPECT_EQ(all(), (Strings{"first", "b", "", ""}));
    expect_no_report();
    // Removing three from place 3 would need a fifth string, and there are four.
    HEXTSA(e_, 3, -3);
    expect_report(routine::HEXTSA, EOD);
    HLENSA(e_, -1);
    expect_report(routine::HLENSA, NS);
    HADDS1(e_, 7, "x", 1);
    expect_report(routine::HADDS1, EOD);
    // The three refused calls changed nothing.
    EXPECT_EQ(HQLNSA(e_), 4);
}

TEST_F(MemoryStrings, SortedSearchOrdersByLengthThenSignedBytes) {
    std::setlocale(LC_CTYPE, "C");
    // This order is sorted for a case-blind search, where "AB" counts as "ab" and follows "aa".
    for (const char* text : {"B", "aa", "AB"}) HPUTS1(e_, 0, text, static_cast<int32_t>(std::strlen(text)));
    struct Case {
        std::string_view key;
        int32_t nchars;
        bool ignore_case;
        bool found;
        int32_t pos;
    };
    // The position is that of the match, or else the place where the key would be inserted. "c"
    // goes after "B" but before the longer strings, at 2; "abc" is longer than all, at 4. "a" with
    // a length of 2 is searched as "a" and a blank, which orders before "aa", at 2.
    for (const Case c : {Case{"ab", 2, true, true, 3}, Case{"c", 1, true, false, 2},
                         Case{"b", 1, true, true, 1}, Case{"abc", 3, true, false, 4},
                         Case{"a", 2, true, false, 2}}) {
        int32_t pos = -1;
        const bool found = c.ignore_case ? HCHIS1(e_, c.key, c.nchars, pos)
                                         : HCHPS1(e_, c.key, c.nchars, pos);
        EXPECT_EQ(found, c.found) << c.key;
        EXPECT_EQ(pos, c.pos) << c.key;
    }
    const int32_t exact = element(1);
    for (const char* text : {"B", "AB", "aa"}) HPUTS1(exact, 0, text, static_cast<int32_t>(std::strlen(text)));
    // Capitals order before small letters here: "Ab" falls between "AB" and "aa", at 3, and "ab"
    // after "aa", at 4.
    for (const Case c : {Case{"AB", 2, false, true, 2}, Case{"ab", 2, false, false, 4},
                         Case{"Ab", 2, false, false, 3}, Case{"A", 1, false, false, 1}}) {
        int32_t pos = -1;
        EXPECT_EQ(HCHPS1(exact, c.key, c.nchars, pos), c.found) << c.key;
        EXPECT_EQ(pos, c.pos) << c.key;
    }
    // Bytes 128-255 order before 0-127.
    const int32_t high = element(1);
    // As a signed byte this is -23, so it belongs before "a", which is 97.
    HPUTS1(high, 0, "\xE9", 1);
    HPUTS1(high, 0, "a", 1);
    int32_t pos = 0;
    EXPECT_TRUE(HCHPS1(high, "a", 1, pos));
    EXPECT_EQ(pos, 2);
    expect_no_report();
    HCHIS1(e_, "a", -1, pos);
    expect_report(routine::HCHIS1, NCH);
}

// Only A to Z fold: a host that switches to a locale of its own must not
// change which strings a case-blind search finds.
TEST_F(MemoryStrings, CaseBlindSearchFoldsOnlyAToZWhateverTheLocale) {
    const Latin1Locale latin1;
    if (!latin1.active()) GTEST_SKIP() << "no ISO 8859-1 locale can be built here";
    HPUTS1(e_, 0, "\xE4", 1);  // a with diaeresis
    HPUTS1(e_, 0, "b", 1);
    int32_t pos = -1;
    // A fold that followed the locale would turn this byte into the stored one and find it.
    EXPECT_FALSE(HCHIS1(e_, "\xC4", 1, pos));  // its capital is another byte
    EXPECT_TRUE(HCHIS1(e_, "\xE4", 1, pos));
    EXPECT_EQ(pos, 1);
    EXPECT_TRUE(HCHIS1(e_, "B", 1, pos));
    EXPECT_EQ(pos, 2);
    expect_no_report();
}

// The word-at-a-time compares answer as the byte-at-a-time ones: strings
// sharing long prefixes, differing in a byte at every place of a word, with
// the bytes around A to Z and a to z and those of 128 and above.
TEST_F(MemoryStrings, WordwiseSearchesAnswerAsBytewiseOnes) {
    // The explicit length of 16 covers the bytes of the literal, and the zero byte is added by
    // itself since it would end a plain C string.
    const std::string alphabet = std::string("@AMZ[`amz{ \x7F\x80\xC4\xE4\xFF", 16) + std::string(1, '\0');
    // The fixed seed gives the same strings and keys on each run.
    std::mt19937 random(165);
    std::vector<std::string> stored;
    // The lengths lie on, just below and just above multiples of four and eight, where whole words
    // end and single bytes are left over.
    for (const std::size_t length : {1U, 2U, 3U, 4U, 5U, 7U, 8U, 9U, 15U, 16U, 17U, 24U}) {
        const std::string prefix(length, 'Q');
        for (std::size_t at = 0; at < length; ++at) {
            for (const char c : alphabet) {
                std::string text = prefix;
                text[at] = c;
                // The bytes after the chosen place are random, so a compare that looks past the
                // first difference can come to a wrong order.
                for (std::size_t i = at + 1; i < length; ++i) text[i] = alphabet[random() % alphabet.size()];
                stored.push_back(text);
            }
        }
    }
    // In the exact search's order, each string once.
    const auto before = [](const std::string& a, const std::string& b) {
        if (a.size() != b.size()) return a.size() < b.size();
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) return static_cast<signed char>(a[i]) < static_cast<signed char>(b[i]);
        }
        return false;
    };
    std::sort(stored.begin(), stored.end(), before);
    // Removing duplicates needs the sorted order, and leaves each string with one possible
    // position for the last check.
    stored.erase(std::unique(stored.begin(), stored.end()), stored.end());
    for (const std::string& text : stored) HPUTS1(e_, 0, text, static_cast<int32_t>(text.size()));
    std::vector<std::string> keys = stored;
    // Each stored string gives two more keys: one with about half of its letters switched in case,
    // and that one again with its last byte replaced.
    for (const std::string& text : stored) {
        std::string other = text;
        for (char& c : other) {
            if (random() % 2 != 0) continue;
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        keys.push_back(other);
        other.back() = alphabet[random() % alphabet.size()];
        keys.push_back(other);
    }
    struct Answer {
        bool found;
        int32_t pos;
        bool operator==(const Answer&) const = default;
    };
    const auto search = [&](const std::string& key, bool fold, bool wordwise) {
        // The switch is shared by the whole process, so it is set for this one search and then put
        // back to the wordwise way.
        kestro_set_wordwise_compares(wordwise);
        Answer answer{false, -1};
        const auto n = static_cast<int32_t>(key.size());
        answer.found = fold ? HCHIS1(e_, key, n, answer.pos) : HCHPS1(e_, key, n, answer.pos);
        kestro_set_wordwise_compares(true);
        return answer;
    };
    int32_t differing = 0;
    for (const std::string& key : keys) {
        for (const bool fold : {false, true}) {
            // The strings are sorted for the exact search, not for the case-blind one, so the
            // case-blind answers are only held against each other and not against a known
            // position.
            if (!(search(key, fold, true) == search(key, fold, false))) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // The exact search is also checked for being right, not just for agreeing: index i must be
        // found as string i + 1.
        EXPECT_EQ(search(stored[i], false, true), (Answer{true, static_cast<int32_t>(i + 1)})) << i;
    }
    expect_no_report();
}

TEST_F(MemoryStrings, InPlaceAccessViewsTheCharactersAndRefusesAnEmptyString) {
    HPUTS1(e_, 0, "hello", 5);
    HPUTS1(e_, 0, "", 0);
    int32_t n = -1;
    std::span<char> chars = HQCXS1(e_, 1, n);
    EXPECT_EQ(n, 5);
    ASSERT_EQ(chars.size(), 5U);
    // The span refers to the stored characters themselves, so this changes the string without a
    // put.
    chars[0] = 'j';
    EXPECT_EQ(string_at(e_, 1), "jello");
    chars = HQCXS1(e_, 2, n);
    EXPECT_TRUE(chars.empty());
    EXPECT_EQ(n, 0);
    expect_report(routine::HQCXS1, NCR);
    HQCXS1(e_, 3, n);
    expect_report(routine::HQCXS1, EOD);
    // Replacing a string from a view of itself keeps the text.
    chars = HQCXS1(e_, 1, n);
    // The text to store lies inside the string being replaced, which grows from 5 to 40
    // characters, so the old characters must be read before their storage is given up.
    HPUTS1(e_, 1, std::string_view(chars.data(), chars.size()), 40);
    EXPECT_EQ(string_at(e_, 1), "jello" + std::string(35, ' '));
}

TEST_F(MemoryStrings, VectorsAddressWholeWordsOfAString) {
    HPUTS1(e_, 0, "abcdefghij", 10);  // two whole words and two bytes
    EXPECT_EQ(HQSIZV(e_, 1), 2);
    const std::array<int32_t, 3> values = {7, -8, 9};
    // The words land at bytes 8 to 19, over the two loose bytes "ij", and the string grows to 20
    // bytes or five words.
    HPUTIV(e_, 1, 3, values, 3);  // starts just after the last whole word
    EXPECT_EQ(HQNCS1(e_, 1), 20);
    EXPECT_EQ(HQSIZV(e_, 1), 5);
    std::array<int32_t, 3> back{};
    // Counted from the end of five words, -3 is word 3.
    HGETIV(e_, 1, -3, back, 3);
    EXPECT_EQ(back, values);
    EXPECT_EQ(string_at(e_, 1).substr(0, 8), "abcdefgh");
    expect_no_report();
    // Words 4 to 6 are asked for and there are five. Reading must stay within the string, while
    // writing may start one past its end, at 6, but not at 7 as below.
    HGETIV(e_, 1, 4, back, 3);
    expect_report(routine::HGETIV, EOV);
    HGETIV(e_, 1, -6, back, 1);
    expect_report(routine::HGETIV, BOV);
    HPUTIV(e_, 1, 7, values, 1);
    expect_report(routine::HPUTIV, EOV);
    // A missing string is not created here, unlike with HPUTS1, which would append at count plus
    // one.
    HPUTIV(e_, 2, 1, values, 1);
    expect_report(routine::HPUTIV, EOD);
    // Four words are asked for, but the receiver holds three.
    HGETIV(e_, 1, 1, back, 4);
    expect_report(routine::HGETIV, NWD);
    // 16384 words make 65536 bytes, one more than a string may hold.
    std::vector<int32_t> many(16384, 1);
    HPUTIV(e_, 1, 1, many, 16384);
    expect_report(routine::HPUTIV, SVL);
}

}  // namespace
}  // namespace krv::testing
