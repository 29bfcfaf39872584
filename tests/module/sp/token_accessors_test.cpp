// The token accessors over tokens made current as the engine does it, and the
// value cells that actions leave for each other.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "module/sp/scanner.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "support/texts.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using testing::words_of;

// A word's value words: its count, then four letters to a word.
std::vector<int32_t> word_value(std::string_view letters) {
    // The braces make a one-element vector holding the letter count. "ABCDE" therefore becomes
    // three words: 5, the packed "ABCD", and "E" followed by three zero bytes.
    std::vector<int32_t> value{static_cast<int32_t>(letters.size())};
    for (std::size_t i = 0; i < letters.size(); i += 4) {
        uint32_t packed = 0;
        // The first letter ends in the highest byte, and positions past the end still shift in a
        // zero, so a short last group stays left-aligned.
        for (std::size_t k = 0; k < 4; ++k)
            packed = (packed << 8) | (i + k < letters.size() ? static_cast<unsigned char>(letters[i + k]) : 0u);
        value.push_back(static_cast<int32_t>(packed));
    }
    return value;
}

// The count passed on is the number of value words, not of letters, so an empty vector makes a
// token with count 0.
void make_current(int32_t token_class, const std::vector<int32_t>& value) {
    CICURT(token_class, static_cast<int32_t>(value.size()), value);
}

TEST(TokenAccessors, AWordReadsAsLettersTextAndNameCodes) {
    make_current(kClassWord, word_value("PIPES"));
    std::array<int32_t, 10> letters{};
    EXPECT_EQ(TKWRDA(letters), 5);
    EXPECT_EQ(testing::text_of(letters, 5), "PIPES");

    std::string short_field = "xyz";
    EXPECT_EQ(TKWRDT(short_field), 5) << "the whole length, whatever the field takes";
    EXPECT_EQ(short_field, "PIP");
    std::string long_field = "........";
    TKWRDT(long_field);
    EXPECT_EQ(long_field, "PIPES...") << "the rest of the field stays as it was";

    // Reading does not use up the token, so the same word serves every accessor here. TKWRDH gives
    // the code of the first four letters only, while TKWRD6 still carries the fifth.
    EXPECT_EQ(TKWRDH(), name_code("PIPE"));
    EXPECT_EQ(TKWRD6(), name_code("PIPES"));

    std::array<int32_t, 3> cut{};
    EXPECT_EQ(TKWRDA(cut), 5);
    EXPECT_EQ(testing::text_of(cut, 3), "PIP") << "the array's size is kept";
}

TEST(TokenAccessors, AWordTokenStoresWhatItemsCarry) {
    // The lengths cover a partly filled word, an exactly full one, and one letter spilling into a
    // second word.
    for (const std::string_view letters : {"A", "ABCD", "ABCDE", "ZONES"}) {
        make_current(kClassWord, word_value(letters));
        std::array<int32_t, kMaxTokenValueWords> words{};
        const int32_t count = token_value_words(kClassWord, words);
        EXPECT_EQ(std::vector<int32_t>(words.begin(), words.begin() + count), word_value(letters)) << letters;
    }
}

TEST(TokenAccessors, AWordItemOfTheLongestWordUnpacksWhole) {
    const std::string letters(120, 'Q');
    make_current(kClassWord, word_value(letters));
    std::array<int32_t, 130> out{};
    EXPECT_EQ(TKWRDA(out), 120);
    EXPECT_EQ(testing::text_of(out, 120), letters);

    // A count beyond the words the item carries takes only those.
    make_current(kClassWord, std::vector<int32_t>{9, word_value("ABCD")[1]});
    // The item claims 9 letters but carries one packed word, so 4 come back.
    EXPECT_EQ(TKWRDA(out), 4);
}

TEST(TokenAccessors, EachTextKindReadsItsOwnBuffer) {
    struct Case {
        int32_t token_class;
        std::string text;
        int32_t (*array)(std::span<int32_t>);
        int32_t (*field)(std::span<char>);
    };
    const Case cases[] = {
        {kClassSdigit, "-12", TKNUMA, TKNUMT},
        {kClassText, "it's", TKNUMA, TKNUMT},
        {kClassName, "/ZONE-1", TKNAMA, TKNAMT},
        {kClassUnderscoreName, "TAG", TKUNDA, TKUNDT},
        {kClassLocalVariable, "COUNT", TKVNMA, TKVNMT},
        {kClassGlobalVariable, "TOTAL", TKVNMA, TKVNMT},
        {kClassPointName, "NAME", TKDNMA, TKDNMT},
    };
    // All tokens are made current before any is read, so a kind that wrote into another kind's
    // buffer would show up in the second loop.
    for (const Case& c : cases) make_current(c.token_class, words_of(c.text));
    for (const Case& c : cases) {
        // Two pairs of classes share an accessor, and the later of each pair wins: "it's" replaces
        // "-12" and "TOTAL" replaces "COUNT".
        if (c.token_class == kClassSdigit || c.token_class == kClassLocalVariable) continue;  // overwritten
        std::array<int32_t, 20> array{};
        EXPECT_EQ(c.array(array), static_cast<int32_t>(c.text.size())) << c.text;
        EXPECT_EQ(testing::text_of(array, static_cast<int32_t>(c.text.size())), c.text);
        // The field must be at least as long as the longest text, or the unsigned subtraction
        // below would wrap. "/ZONE-1" has 7 letters, which leaves 3 marks untouched.
        std::string field(10, '#');
        c.field(field);
        EXPECT_EQ(field, c.text + std::string(10 - c.text.size(), '#'));
    }
}

TEST(TokenAccessors, AnEmptyNumberBlanksTheField) {
    make_current(kClassSdigit, {});
    // The field is longer than the blanking limit on purpose: of 300 marks, 256 turn to blanks and
    // 44 remain.
    std::string field(300, '#');
    EXPECT_EQ(TKNUMT(field), 0);
    EXPECT_EQ(field, std::string(256, ' ') + std::string(44, '#')) << "at most 256 characters are blanked";
}

TEST(TokenAccessors, PairsAndCodes) {
    make_current(kClassReference, {12, 345});
    make_current(kClassXfract, {-3, 8});
    make_current(kClassTime, {12, 30});
    make_current(kClassElementType, {name_code("ZONE")});
    make_current(38, {name_code("POS")});
    std::array<int32_t, 2> pair{};
    TKREFN(pair);
    EXPECT_EQ(pair, (std::array<int32_t, 2>{12, 345}));
    int32_t numerator = 0;
    int32_t denominator = 0;
    TKFRAC(numerator, denominator);
    EXPECT_EQ(numerator, -3);
    EXPECT_EQ(denominator, 8);
    TKTIME(pair);
    EXPECT_EQ(pair, (std::array<int32_t, 2>{12, 30}));
    EXPECT_EQ(TKTYPE(), name_code("ZONE"));
    EXPECT_EQ(TKTYP2(), name_code("ZONE"));
    EXPECT_EQ(TKATTR(), name_code("POS"));
    // The setters replace the stored codes directly, with no new token made current, and the
    // getters then return the new values.
    TKSTYP(name_code("SITE"));
    TKSATT(name_code("NAME"));
    EXPECT_EQ(TKTYPE(), name_code("SITE"));
    EXPECT_EQ(TKATTR(), name_code("NAME"));
}

// All five values are written before the first is read, so cells that shared storage would fail
// here.
TEST(TokenAccessors, ValueCellsHoldTheLastValueWritten) {
    TKSVLI(42);
    TKSVLR(2.5f);
    TKSSTV(-1.25f);
    TKSONO(-1);
    TKSSGN(-1.0f);
    EXPECT_EQ(TKVALI(), 42);
    EXPECT_FLOAT_EQ(TKVALR(), 2.5f);
    EXPECT_FLOAT_EQ(TKSETV(), -1.25f);
    EXPECT_EQ(TKONOF(), -1);
    EXPECT_FLOAT_EQ(TKSIGN(), -1.0f);
}

TEST(TokenAccessors, TheVariableRecordIsItsThirdWordLongPlusThree) {
    // The third word is 2, so the record is 2 + 3 = 5 words long and the trailing 99 is left out.
    TKVARS(std::vector<int32_t>{1, 2, 2, 7, 8, 99});
    std::array<int32_t, 8> record{};
    // The fill shows which places the copy leaves alone: the three past the record must still be
    // -1.
    record.fill(-1);
    EXPECT_EQ(TKVARI(record), 5);
    EXPECT_EQ(record, (std::array<int32_t, 8>{1, 2, 2, 7, 8, -1, -1, -1}));

    // The third word asks for 50 + 3 = 53 words, but only 3 are given.
    TKVARS(std::vector<int32_t>{1, 2, 50});
    EXPECT_EQ(TKVARI(record), 3) << "a record shorter than it says is kept as far as it goes";
    std::array<int32_t, 2> small{};
    TKVARS(std::vector<int32_t>{4, 5, 1, 6});
    // The result is the record's full length, 1 + 3 = 4, even though only two words fit the array.
    EXPECT_EQ(TKVARI(small), 4);
    EXPECT_EQ(small, (std::array<int32_t, 2>{4, 5}));
}

}  // namespace
}  // namespace krv
