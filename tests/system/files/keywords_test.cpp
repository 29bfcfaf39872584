/*
 * Checks MNKEYS, which takes the next comma-separated item of a text, finds its keyword in a list
 * and reads the parameters that the list allows for it. Parse wraps one call and keeps the
 * position, so running the same object again moves on to the next item, while a fresh object
 * starts at the beginning. The status code lives outside Parse, in the keyword routines: run sets
 * it before each call and copies it afterwards. The last test leaves the parser out and turns the
 * codes into message texts.
 */
#include "system/files/keywords.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "system/text/fixed_text.h"

namespace krv {
namespace {

// One call of the parser with room for a few parameters of each kind.
struct Parse {
    bool ok = false;
    // Counts from 1 and is both input and output: MNKEYS moves it past the item it has read.
    int32_t position = 1;
    int32_t keyword = -1;
    int32_t count = -1;
    std::array<int32_t, 3> integers{};
    std::array<float, 3> reals{};
    // Two fields of 8 characters: a longer text parameter is cut to fit.
    std::array<std::array<char, 8>, 2> text_storage{};
    std::string status;

    Parse& run(std::string_view list, std::string_view text) {
        const std::array<std::span<char>, 2> texts = {text_storage[0], text_storage[1]};
        // The status outlasts a call, so it is set to AOK first; a code left by an earlier parse
        // could otherwise be taken for this one's result.
        set_keyword_status("AOK");
        ok = MNKEYS(list, text, position, keyword, count, integers, reals, texts);
        status = std::string(keyword_status_text());
        return *this;
    }
    // Short texts are padded with blanks in their field, which are taken off for comparing.
    std::string text(std::size_t i) const { return std::string(trim_right(view_of(text_storage[i]))); }
};

// Digits in front of a keyword give the least number of letters that must be typed. With 7FULLNAME
// the 7 letters of FULLNAM match, but the 6 of FULLNA don't. Letters beyond the keyword, as in
// DELETES, never match.
TEST(Keywords, LeastLettersAndExactKeywords) {
    struct Case {
        const char* list;
        const char* text;
        bool ok;
        int32_t keyword;
        const char* status;
    };
    // The keyword number is its place in the list, from 1. An unknown keyword gives 0, while a bad
    // parameter description after a match still gives the number of the matched keyword.
    const Case cases[] = {
        {"2KEEP,2DELETE", "DEL", true, 2, "AOK"},
        {"2KEEP,2DELETE", "D", false, 0, "KNR"},
        {"2KEEP,2DELETE", "DELETES", false, 0, "KNR"},
        {"2KEEP,2DELETE", "delete", false, 0, "KNR"},  // case is not folded
        {"2KEEP,2DELETE", "  KE  ", true, 1, "AOK"},
        {"PIPE,ST", "PIP", false, 0, "KNR"},  // no digits: the whole keyword
        {"PIPE,ST", "ST", true, 2, "AOK"},
        {"M.O.N.D.R.A.2.", "M.O.N.D.R.A.2.", true, 1, "AOK"},
        {"7FULLNAME,3SIZE", "FULLNAM", true, 1, "AOK"},
        {"7FULLNAME,3SIZE", "FULLNA", false, 0, "KNR"},
        {"3NODENAME,3VERSION,3USERNAME ", "USERN", true, 3, "AOK"},
        {"2A,,2B", "BB", false, 0, "IKS"},  // an empty entry before the match
        {"A 3", "A", false, 1, "IKS"},      // a repeat count without a kind
        {"A X", "A", false, 1, "IKS"},
        {"A 0I", "A", false, 1, "IKS"},
    };
    for (const Case& c : cases) {
        Parse p;
        p.run(c.list, c.text);
        EXPECT_EQ(p.ok, c.ok) << c.list << " / " << c.text;
        EXPECT_EQ(p.keyword, c.keyword) << c.list << " / " << c.text;
        EXPECT_EQ(p.status, c.status) << c.list << " / " << c.text;
    }
}

// A count before the kind makes the parameter optional and sets the maximum, so 1C accepts no text
// or one. A second text is refused with TMP.
TEST(Keywords, OptionalTextParameter) {
    Parse plain;
    plain.run("2LOCKED 1C", "LOCKED");
    EXPECT_TRUE(plain.ok);
    EXPECT_EQ(plain.keyword, 1);
    EXPECT_EQ(plain.count, 0);

    Parse one;
    one.run("2LOCKED 1C", "LO IFFAST");
    EXPECT_TRUE(one.ok);
    EXPECT_EQ(one.count, 1);
    EXPECT_EQ(one.text(0), "IFFAST");

    Parse two;
    two.run("2LOCKED 1C", "LOCKED IFFAST NOW");
    EXPECT_FALSE(two.ok);
    EXPECT_EQ(two.status, "TMP");
}

// OLD takes positions 1 to 3 and its comma 4, so the next call starts at 5, on the second comma.
// That empty item fails with NCS and moves on to 6, where READ begins.
TEST(Keywords, ItemsOneAfterAnother) {
    // OLD, then an empty item, then READ; then the end.
    const std::string_view list = "2OLD,2NEW,2READ";
    const std::string_view text = "OLD,,READ   ";
    Parse p;
    p.run(list, text);
    EXPECT_TRUE(p.ok);
    EXPECT_EQ(p.keyword, 1);
    EXPECT_EQ(p.position, 5);
    p.run(list, text);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.status, "NCS");
    EXPECT_EQ(p.position, 6);  // after the failing item: the caller may go on
    p.run(list, text);
    EXPECT_TRUE(p.ok);
    EXPECT_EQ(p.keyword, 3);
    // The end of the text is a success with keyword 0, so a loop over the items can tell it from a
    // failure.
    p.run(list, text);
    EXPECT_TRUE(p.ok);
    EXPECT_EQ(p.keyword, 0);

    for (std::string_view empty : {std::string_view(""), std::string_view("    ")}) {
        Parse e;
        e.run(list, empty);
        EXPECT_TRUE(e.ok);
        EXPECT_EQ(e.keyword, 0);
    }
    Parse zero;
    zero.position = 0;  // 0 or less counts as 1
    zero.run(list, "NEW");
    EXPECT_EQ(zero.keyword, 2);
    Parse blank_item;
    // The first run takes OLD and the second meets the blank item. Blanks between commas are an
    // error, unlike a text that is blank throughout.
    blank_item.run(list, "OLD,  ,NEW");
    blank_item.run(list, "OLD,  ,NEW");
    EXPECT_EQ(blank_item.status, "NCS");
}

TEST(Keywords, NumericAndTextParameters) {
    const std::string_view list = "2BLOCK I,SIZE 2I,SCALE R,NAME C,PAIR I R C";
    struct Case {
        const char* text;
        bool ok;
        const char* status;
    };
    // The code depends on where reading stops. In "BLOCK x" no integer is found, which gives INF;
    // in "BLOCK 12x" the 12 is read and the leftover x counts as one parameter too many, TMP. A
    // number too big for 32 bits also gives INF. BLOCK needs its integer, while SIZE takes up to
    // two.
    const Case cases[] = {
        {"BLOCK 120", true, "AOK"},
        {"BL", false, "NEP"},
        {"BLOCK x", false, "INF"},
        {"BLOCK 99999999999", false, "INF"},
        {"BLOCK 12x", false, "TMP"},
        {"BLOCK 1 2", false, "TMP"},
        {"SIZE", true, "AOK"},
        {"SIZE 1 2", true, "AOK"},
        {"SIZE 1 2 3", false, "TMP"},
        {"SIZE 1 y", false, "INF"},
        {"SCALE 1.5E", false, "RNF"},
        {"SCALE 2.5", true, "AOK"},
        {"NAME 'unterminated", false, "CNF"},
        {"PAIR 3 0.25 word", true, "AOK"},
        {"PAIR 3 0.25", false, "NEP"},
    };
    for (const Case& c : cases) {
        Parse p;
        p.run(list, c.text);
        EXPECT_EQ(p.ok, c.ok) << c.text;
        EXPECT_EQ(p.status, c.status) << c.text;
    }

    Parse block;
    block.run(list, "BLOCK   120  ");
    EXPECT_EQ(block.integers[0], 120);
    Parse size;
    size.run(list, "SIZE -4 7");
    EXPECT_EQ(size.count, 2);
    EXPECT_EQ(size.integers[0], -4);
    EXPECT_EQ(size.integers[1], 7);
    Parse pair;
    pair.run(list, "PAIR 3 0.25 word");
    EXPECT_EQ(pair.keyword, 5);
    EXPECT_EQ(pair.integers[0], 3);
    // 0.25 has an exact binary form, so comparing for equality works here.
    EXPECT_EQ(pair.reals[0], 0.25f);
    EXPECT_EQ(pair.text(0), "word");
}

// Inside quotes blanks belong to the text, and a doubled quote stands for one. A text of 11
// letters is cut to the 8 of the field without an error.
TEST(Keywords, QuotedTexts) {
    Parse quoted;
    quoted.run("NAME C,2UNDER C", "NAME 'it''s'");
    EXPECT_TRUE(quoted.ok);
    EXPECT_EQ(quoted.text(0), "it's");
    Parse blanks;
    blanks.run("NAME C", "NAME 'a b'");
    EXPECT_TRUE(blanks.ok);
    EXPECT_EQ(blanks.text(0), "a b");
    Parse longer;  // cut at the caller's field
    longer.run("NAME C", "NAME ABCDEFGHIJK");
    EXPECT_TRUE(longer.ok);
    EXPECT_EQ(longer.text(0), "ABCDEFGH");
}

// No spans are passed, so there is no place for the 5. The parser reports that as TMP, though the
// list allows the parameter.
TEST(Keywords, TooFewPlacesForParametersIsTooMany) {
    int32_t position = 1, keyword = 0;
    EXPECT_FALSE(MNKEYS("2BLOCK I", "BLOCK 5", position, keyword));
    EXPECT_EQ(keyword_status_text(), "TMP");
}

TEST(Keywords, StatusMessages) {
    std::array<char, 40> text{};
    // One buffer serves all cases, so each call must blank out the rest of the message before it:
    // AOK follows a longer text and may leave none of it behind.
    const std::pair<const char*, const char*> cases[] = {
        {"NCS", "NCS:Null command in string"},  {"KNR", "KNR:Keyword not recognised"},
        {"INF", "INF:Integer parameter not found"}, {"RNF", "RNF:Real parameter not found"},
        {"IKS", "IKS:Invalid KWDS string"},     {"TMP", "TMP:Too many parameters"},
        {"NEP", "NEP:Not enough parameters"},   {"CNF", "CNF:Char parameter not found"},
        {"NAN", "NAN:Not a number"},            {"OOR", "OOR:Out of range"},
        {"AOK", "AOK"},
    };
    for (const auto& [code, message] : cases) {
        set_keyword_status(code);
        MNKTXT(text);
        EXPECT_EQ(trim_right(view_of(text)), message);
        EXPECT_EQ(text.back(), ' ');
    }
}

}  // namespace
}  // namespace krv
