/*
 * Pins down the number form of short names and the way back to text. The packers HSHPK4 and
 * HSHPK6, the compile-time name_code and pack_name, and the string conversions of
 * DB_FortranInterface are held to the same codes, so a rule changed in one of them alone shows up
 * here. Names travel as arrays with one character in each word, which pk4, pk6 and decode build or
 * read back for the tests. Tables of fixed cases cover the edges, and two seeded random runs check
 * that packing and decoding undo each other.
 */
#include "system/text/name_codes.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "database/dictionary/fortran_interface.h"
#include "support/texts.h"

namespace krv {
namespace {

// A plain code is a base-27 number on top of 531441, with blank as 0, A as 1 and Z as 26, the
// first character in the lowest place. INDEX is 9 + 14*27 + 4*729 + 5*19683 + 24*531441 =
// 12856302, and adding 531441 gives 13387743.
static_assert(name_code("INDEX") == 13387743);
static_assert(name_code("CLAIM") == 7618377);
static_assert(name_code("A") == 531442);
static_assert(name_code(" A") == 531441 + 27);
static_assert(name_code("ZZZZZZ") == kLastPlainNameCode);
static_assert(name_code("AB") == name_code("AB    "));
static_assert(name_code("      ") == kBlankNameCode);
// After a colon the characters count in base 64 above the last plain code, each as its ASCII value
// less 32, so A is 33 and B is 34, again lowest place first.
static_assert(name_code(":AB") == kLastPlainNameCode + 33 + 34 * 64);
static_assert(pack_name("a1") == kNoNameCode);
static_assert(pack_name("ABCDEFGH") == pack_name("ABCDEF"));
static_assert(pack_name_or_key(": ") == kNoNameCode);  // would read as ZZZZZZ

int32_t pk4(std::string_view text, int32_t length) {
    // No case expects -99, so a packer that returned without writing its result would fail instead
    // of passing for the code 0.
    int32_t code = -99;
    HSHPK4(testing::words_of(text), length, code);
    return code;
}

int32_t pk6(std::string_view text, int32_t length) {
    int32_t code = -99;
    HSHPK6(testing::words_of(text), length, code);
    return code;
}

struct Decoded {
    std::string text;
    int32_t length = -99;
};

Decoded decode(int32_t code, std::size_t field_length) {
    std::vector<int32_t> field(field_length + 2, '#');  // the two extra words must stay untouched
    Decoded result;
    // The decoder is told the length without the two guard words, so a write past the field
    // replaces a '#' and shows in the compared text.
    HSHTXT(code, field, static_cast<int32_t>(field_length), result.length);
    for (int32_t w : field) result.text += static_cast<char>(w);
    return result;
}

TEST(NameCodes, PackersFollowTheRule) {
    struct Case {
        std::string_view text;
        int32_t length;
        int32_t code6;
        int32_t code4;
    };
    const Case cases[] = {
        {"A", 1, 531442, 531442},
        {"A ", 2, 531442, 531442},
        {"A     ", 6, 531442, 531442},
        {" A", 2, 531468, 531468},
        {"ZZZZZZ", 6, 387951929, name_code("ZZZZ")},
        {"INDEX", 5, 13387743, name_code("INDE")},
        {"   ", 3, kBlankNameCode, kBlankNameCode},
        {"AB", 0, 0, 0},
        {"AB", -4, 0, 0},
        {"a1", 2, 0, 0},
        {"sITE", 4, 0, 0},
        {"PIPEa", 5, 0, name_code("PIPE")},  // the fifth character is beyond HSHPK4's reach
        {"ABCDEFGH", 8, name_code("ABCDEF"), name_code("ABCD")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(pk6(c.text, c.length), c.code6);
        EXPECT_EQ(pk4(c.text, c.length), c.code4);
    }
    EXPECT_EQ(pk4("ABCDEF", 6), pk6("ABCD", 4));
}

TEST(NameCodes, PackingNeverReadsPastTheWordsGiven) {
    // A length beyond the array packs what is there, as if blank-padded.
    EXPECT_EQ(pk6("AB", 6), name_code("AB"));
    // No words with a length of 6 count as six blanks, which have a code of their own; a length of
    // 0 gives 0, as the table above shows.
    EXPECT_EQ(pk6("", 6), kBlankNameCode);
}

TEST(NameCodes, DecoderWritesNamesAndSubstitutes) {
    struct Case {
        int32_t code;
        std::size_t field;
        std::string_view text;  // the field, then the two guard words
        int32_t length;
    };
    const int32_t ab_key = kLastPlainNameCode + 33 + 34 * 64;
    // A name that does not fit turns the whole field into stars with length 0, so a shortened name
    // cannot be taken for another one; only the NULL for code 0 is cut, to NU in a field of 2. The
    // length runs to the last character that is not blank, so a leading blank counts and " A"
    // gives 2.
    const Case cases[] = {
        {531442, 6, "A     ##", 1},
        {531442, 10, "A         ##", 1},
        {531468, 6, " A    ##", 2},
        {name_code("ABCDE"), 4, "****##", 0},
        {name_code("ABCDZ"), 4, "****##", 0},
        {0, 6, "NULL  ##", 0},
        {0, 2, "NU##", 0},
        {0, 9, "NULL     ##", 0},
        {5, 6, "******##", 0},
        {-1, 6, "******##", 0},
        {kBlankNameCode, 6, "******##", 0},
        {ab_key, 6, ":AB   ##", 3},
        {ab_key, 2, "**##", 0},
        {ab_key, 3, ":AB##", 3},
        {ab_key + (1 << 24), 6, ":AB   ##", 3},  // bits above the 24 are not shown
        {name_code(":A B"), 5, ":A B ##", 4},
        {13387743, 0, "##", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Decoded d = decode(c.code, c.field);
        EXPECT_EQ(d.text, c.text);
        EXPECT_EQ(d.length, c.length);
    }
}

TEST(NameCodes, DecoderStaysInsideTheArrayGiven) {
    std::array<int32_t, 3> field{};
    int32_t length = -1;
    HSHTXT(name_code("INDEX"), field, 6, length);  // the field is shorter than said
    EXPECT_EQ(length, 0);
    EXPECT_EQ(field, (std::array<int32_t, 3>{'*', '*', '*'}));
}

TEST(NameCodes, RandomNamesRoundTrip) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> letter('A', 'Z');
    std::uniform_int_distribution<int> size(1, 6);
    for (int i = 0; i < 20000; ++i) {
        std::string name;
        for (int n = size(random); n > 0; --n) name += static_cast<char>(letter(random));
        const int32_t code = pk6(name, static_cast<int32_t>(name.size()));
        ASSERT_EQ(code, pack_name(name));
        const Decoded d = decode(code, 6);
        ASSERT_EQ(d.length, static_cast<int32_t>(name.size())) << name;
        ASSERT_EQ(d.text.substr(0, name.size()), name);
        ASSERT_EQ(DB_FortranInterface::hashValueToString(code), name);
    }
}

TEST(NameCodes, RandomCodesRoundTrip) {
    // Every code of the plain range is some name with blanks in it; decoding
    // and packing again gives the code back.
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> plain(kBlankNameCode + 1, kLastPlainNameCode);
    // Four characters of 6 bits fill the 24 bits. Key 0 is left out because a colon followed by
    // blanks has no code of its own.
    std::uniform_int_distribution<int32_t> key(1, (1 << 24) - 1);
    for (int i = 0; i < 20000; ++i) {
        const int32_t code = plain(random);
        std::array<int32_t, 6> field{};
        int32_t length = 0;
        HSHTXT(code, field, 6, length);
        ASSERT_GT(length, 0);
        int32_t again = 0;
        // The padding is packed along with the name: trailing blanks add 0 in the high places and
        // leave the code as it was.
        HSHPK6(field, 6, again);
        ASSERT_EQ(again, code);

        const int32_t key_code = kLastPlainNameCode + key(random);
        HSHTXT(key_code, field, 6, length);
        std::string text;
        for (int32_t w : field) text += static_cast<char>(w);
        // The colon and its four characters are all that a key can hold; the sixth word is
        // padding.
        ASSERT_EQ(pack_name_or_key(text.substr(0, 5)), key_code) << text;
    }
}

TEST(NameCodes, ObjectLayerConversions) {
    EXPECT_EQ(DB_FortranInterface::stringToHashValue(""), kBlankNameCode);
    EXPECT_EQ(DB_FortranInterface::stringToHashValue("sITE"), 0);
    EXPECT_EQ(DB_FortranInterface::stringToHashValue("ABCDEFGH"), DB_FortranInterface::stringToHashValue("ABCDEF"));
    EXPECT_EQ(DB_FortranInterface::stringToHashValue("PIPE"), name_code("PIPE"));
    EXPECT_EQ(DB_FortranInterface::stringToHashValue("A\xC9"), 0);  // a byte above 127
    // Where HSHTXT writes NULL or stars, the string form is empty. An empty string packs to the
    // blank code, so 0 and 5 do not survive a trip through text.
    EXPECT_EQ(DB_FortranInterface::hashValueToString(0), "");
    EXPECT_EQ(DB_FortranInterface::hashValueToString(5), "");
    EXPECT_EQ(DB_FortranInterface::hashValueToString(kBlankNameCode), "");
    EXPECT_EQ(DB_FortranInterface::hashValueToString(name_code("PIPE")), "PIPE");
    EXPECT_EQ(DB_FortranInterface::hashValueToString(name_code(" A")), " A");
    EXPECT_EQ(DB_FortranInterface::hashValueToString(name_code(":AB")), ":AB");
}

}  // namespace
}  // namespace krv
