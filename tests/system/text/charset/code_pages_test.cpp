/*
 * Drives the conversions between internal text and the local code pages, EUC and UTF-8. Internal
 * text has one code per cell, with double-byte characters as pairs between the opener "&~" and the
 * closer " &". The helpers run one converter on a field of chosen size and return the part in use;
 * they depend on the language settings in force, so a test sets its language first. Those settings
 * outlive a call, as does a lead byte waiting for its trail, so tests that change language call
 * reset() in between.
 */
#include "system/text/charset/code_pages.h"

#include <limits>
#include <string>
#include <vector>

#include "charset_fixture.h"
#include "support/texts.h"
#include "system/text/charset/code_page_tables.h"
#include "system/text/charset/escape_strings.h"

namespace krv::testing {
namespace {

using CodePages = CharsetTest;

// The field starts full of '#', so the check that only blanks follow the first n characters proves
// that the converter padded the rest itself.
std::string local_of(std::span<const int32_t> text, std::size_t room = 64) {
    std::string field(room, '#');
    int32_t n = CHMBIL(text, field);
    EXPECT_EQ(field.find_first_not_of(' ', static_cast<std::size_t>(n)), std::string::npos);
    return field.substr(0, static_cast<std::size_t>(n));
}

// The size of the vector is the capacity the converter sees. The count it answers then cuts the
// vector down before the codes are joined into a string.
std::string internal_of(std::string_view local, std::size_t capacity = 64) {
    std::vector<int32_t> text(capacity);
    text.resize(static_cast<std::size_t>(CHMBLI(local, text)));
    return byte_text(text);
}

// Unlike local_of, this does not look at the field beyond the answered count.
std::string utf8_of(std::span<const int32_t> text, std::size_t room = 64) {
    std::string field(room, '#');
    int32_t n = CHMBIU(text, field);
    return field.substr(0, static_cast<std::size_t>(n));
}

// Encodes one code point directly, to give the expected bytes for the text conversions. The error
// flag is dropped, so a refused value comes back as an empty string.
std::string utf8(int32_t value) {
    int32_t count = 0;
    std::array<char, 4> b{};
    bool error = false;
    CHUTF8(value, count, b, error);
    return std::string(b.data(), static_cast<std::size_t>(count));
}

TEST_F(CodePages, JapanesePairsAndShiftJis) {
    multibyte(USFMBJ, 87);
    struct Case {
        int row;
        int cell;
        int lead;
        int trail;
    };
    // Two rows share a lead byte: an odd row has trails from 64, an even one from 159. Rows 94 and
    // 95 show the lead jumping from 159 to 224, and cell 96 has trail 128 because 127 is skipped.
    for (Case c : {Case{48, 33, 136, 159}, {94, 33, 159, 159}, {95, 33, 224, 64}, {33, 33, 129, 64},
                   {33, 96, 129, 128}, {126, 126, 239, 252}}) {
        const std::vector<int32_t> text{'&', '~', c.row, c.cell, ' ', '&'};
        EXPECT_EQ(local_of(text), bytes_from({c.lead, c.trail})) << c.row << "," << c.cell;
    }
    EXPECT_EQ(internal_of(bytes_from({'A', 136, 159, 'B'})), "A&~0! &B");
    // A byte pair that is no Shift-JIS character would make a control code of
    // its cell or row (here a line end): it is dropped.
    EXPECT_EQ(internal_of(bytes_from({'A', 0xE9, 0x29, 'B'})), "AB");
    EXPECT_EQ(internal_of(bytes_from({'A', 0xB5, 0xA0, 'B'})), "AB");
    EXPECT_EQ(local_of(internal_text("A&~0! &B")), bytes_from({'A', 136, 159, 'B'}));
    EXPECT_EQ(utf8_of(internal_text("&~0! &")), utf8(0x4E9C));
}

TEST_F(CodePages, ChineseKoreanAndBig5) {
    multibyte(USFMBC, 58);
    // In this set a pair is the local bytes less 128, so 48, 33 stands for 176, 161. By the same
    // rule 160, 166 would become 32, 38, which is the closer itself.
    EXPECT_EQ(local_of(internal_text("&~0! &")), bytes_from({176, 161}));
    EXPECT_EQ(utf8_of(internal_text("&~0! &")), utf8(0x554A));
    // Neighbouring double-byte characters share one escape instead of opening one each.
    EXPECT_EQ(internal_of(bytes_from({'x', 176, 161, 176, 161, 'y'})), "x&~0!0! &y");
    // A pair that would read as the closer, or falls outside the escape's range, is dropped.
    EXPECT_EQ(internal_of(bytes_from({'A', 160, 166, 'B'})), "AB");
    EXPECT_EQ(internal_of(bytes_from({'A', 0x81, 0x40, 'B'})), "AB");

    reset();
    multibyte(USFMBK, 149);
    EXPECT_EQ(local_of(internal_text("&~0! &")), bytes_from({176, 161}));
    EXPECT_EQ(utf8_of(internal_text("&~0! &")), utf8(0xAC00));

    reset();
    multibyte(USFMBT, 84);
    const std::string big5 = bytes_from({0xA4, 0x40});  // the first ideograph
    // Big5 bytes stand in the escape unchanged, without the 128 taken off for the Chinese and
    // Korean sets above.
    EXPECT_EQ(internal_of(big5), "&~" + big5 + " &");
    EXPECT_EQ(local_of(internal_text("&~" + big5 + " &")), big5);
    EXPECT_EQ(utf8_of(internal_text("&~" + big5 + " &")), utf8(0x4E00));
}

TEST_F(CodePages, LocalToInternalWithinCapacity) {
    multibyte(USFMBJ, 87);
    const std::string two = bytes_from({136, 159, 136, 160});
    // Opener, two pairs and closer need 2 + 4 + 2 = 8 cells. With 7 or 6 only one pair fits, which
    // takes 6.
    EXPECT_EQ(internal_of(two, 8), "&~0!0\" &");
    EXPECT_EQ(internal_of(two, 7), "&~0! &");  // the last pair gives way to the closer
    EXPECT_EQ(internal_of(two, 6), "&~0! &");
    EXPECT_EQ(internal_of(two, 5), "");          // an opener needs room for a pair and a closer
    // The A and one complete escape fill all 7 cells, so the B is cut off.
    EXPECT_EQ(internal_of(bytes_from({'A', 136, 159, 'B'}), 7), "A&~0! &");
    EXPECT_EQ(internal_of(bytes_from({'A', 136}), 8), "A");  // a lead byte without its trail
}

// Every double-byte character of a local code page that has a place in an
// escape goes to internal text and back unchanged, and to UTF-8 as its table says.
void sweep(const code_page_tables::DoubleByteTable& table, bool (*set_flag)(bool), int32_t character_set,
           bool byte_range_only) {
    // One test runs several sweeps, so the fixture's own reset does not separate them.
    CharsetTest::reset();
    USMBYT(2);
    set_flag(true);
    USCSET(character_set);
    int checked = 0;
    for (int lead = 128; lead < 256; ++lead) {
        // A negative entry marks a lead byte and names its row of trails: -1 is row 0, -2 is row
        // 1. Other entries belong to single bytes or to no character and are passed over.
        int32_t entry = table.single[lead];
        if (entry >= 0 || entry == kNoCharacter) continue;
        for (int trail = table.first_trail; trail <= table.last_trail; ++trail) {
            const int width = table.last_trail - table.first_trail + 1;
            // The rows lie end to end, width cells each. With trails from 64 to 252 the width
            // would be 189, and entry -2 with trail 65 would read cell 189 + 1 = 190. A zero there
            // means the pair has no character.
            int32_t value = table.rows[(-entry - 1) * width + trail - table.first_trail];
            if (value == 0) continue;
            // For sets that take 128 off each byte, smaller bytes have no place in the escape, 255
            // would become 127, and 160, 166 would read as the closer.
            if (byte_range_only && (lead < 160 || trail < 160 || trail == 255 || (lead == 160 && trail == 166))) continue;
            const std::string local = bytes_from({lead, trail});
            const std::vector<int32_t> internal = internal_text(internal_of(local));
            // Two cells each for opener, pair and closer. A dropped character would give an empty
            // text here.
            ASSERT_EQ(internal.size(), 6u) << lead << " " << trail;
            ASSERT_EQ(local_of(internal), local) << lead << " " << trail;
            ASSERT_EQ(utf8_of(internal), utf8(value)) << lead << " " << trail;
            ++checked;
        }
    }
    // Without a lower limit, a table whose entries were all skipped would pass with nothing
    // compared.
    EXPECT_GT(checked, 5000);
}

TEST_F(CodePages, EveryDoubleByteCharacterRoundTrips) {
    // Shift-JIS is recomputed into rows and cells and Big5 is kept as it is, so these two sweep
    // all their trails. The other two are held to the bytes an escape can carry.
    sweep(code_page_tables::cp932, USFMBJ, 87, false);
    sweep(code_page_tables::cp936, USFMBC, 58, true);
    sweep(code_page_tables::cp949, USFMBK, 149, true);
    sweep(code_page_tables::cp950, USFMBT, 84, false);
}

TEST_F(CodePages, SingleByteLanguages) {
    USSBYT(1);
    USFSBR(true);
    USCSET(885905);
    std::vector<int32_t> text{'A', 173, 0xB0, 0xF0};  // soft hyphen, capital A, numero sign
    std::string local(6, '#');
    EXPECT_EQ(CHSBIL(text, local), 4);
    EXPECT_EQ(local, bytes_from({'A', 151, 0xC0, 0xB9, ' ', ' '}));
    EXPECT_EQ(text, (std::vector<int32_t>{'A', 151, 0xC0, 0xB9}));  // mapped in place

    std::vector<int32_t> back(8);
    // Only 151 leads back to the soft hyphen 173. The local bytes 152 and 173 have no counterpart
    // and both become 164.
    EXPECT_EQ(CHSBLI(bytes_from({151, 152, 173, 0xC0, 'z'}), back), 5);
    EXPECT_EQ(std::vector<int32_t>(back.begin(), back.begin() + 5), (std::vector<int32_t>{173, 164, 164, 0xB0, 'z'}));
    std::vector<int32_t> small(2);
    EXPECT_EQ(CHSBLI("abc", small), 2);

    reset();
    USSBYT(1);
    USFSBH(true);
    USCSET(885902);
    text = {0xA9, 0xB9, 0x8A};  // S caron, s caron in ISO 8859-2; a control code
    local.assign(3, '#');
    // Both 0xA9 and 0x8A come out as 0x8A, so this mapping cannot be undone for every code: the
    // way back answers 0xA9.
    EXPECT_EQ(CHSBIL(text, local), 3);
    EXPECT_EQ(local, bytes_from({0x8A, 0x9A, 0x8A}));
    EXPECT_EQ(CHSBLI(bytes_from({0x8A, 0x9A, 0x80}), back), 3);
    EXPECT_EQ(std::vector<int32_t>(back.begin(), back.begin() + 3), (std::vector<int32_t>{0xA9, 0xB9, 164}));

    // The default language copies.
    reset();
    text = {0xA9, 'b'};
    local.assign(1, '#');
    EXPECT_EQ(CHSBIL(text, local), 1);
    EXPECT_EQ(local, bytes_from({0xA9}));
}

TEST_F(CodePages, Utf8Encoding) {
    struct Case {
        int32_t value;
        std::string bytes;
    };
    // The values sit at both sides of each change of length: 127 and 128, 2047 and 2048, 65535 and
    // 65536. The last, 2097151, is the largest that fits the 21 bits of a four-byte form.
    for (const Case& c : {Case{0, std::string(1, '\0')}, {127, "\x7F"}, {128, "\xC2\x80"}, {2047, "\xDF\xBF"},
                          {2048, "\xE0\xA0\x80"}, {65535, "\xEF\xBF\xBF"}, {65536, "\xF0\x90\x80\x80"},
                          {2097151, "\xF7\xBF\xBF\xBF"}}) {
        EXPECT_EQ(utf8(c.value), c.bytes) << c.value;
    }
    for (int32_t bad : {-1, 2097152}) {
        // Starts at 7 so that the 0 expected after a refusal must have been written by the call.
        int32_t count = 7;
        std::array<char, 4> b{};
        bool error = false;
        CHUTF8(bad, count, b, error);
        EXPECT_TRUE(error);
        EXPECT_EQ(count, 0);
    }
}

TEST_F(CodePages, SingleByteUnicodeTables) {
    EXPECT_EQ(CHSBUN(200), 200);  // no table: ISO 8859-1
    // An accepted table stays in force for the lookups that follow, until the next accepted
    // choice.
    EXPECT_TRUE(CHSBCP(1252));
    EXPECT_EQ(CHSBUN(128), 0x20AC);
    EXPECT_EQ(CHSBUN(0x81), -1);
    EXPECT_EQ(CHSBUN(65), 65);
    EXPECT_EQ(CHSBUN(256), -1);
    EXPECT_EQ(CHSBUN(-1), -1);
    for (int32_t refused : {11, 12, 1259, 0, -2, 100}) {
        EXPECT_FALSE(CHSBCP(refused)) << refused;
        EXPECT_EQ(CHSBUN(128), 0x20AC);  // the selection stays
    }
    EXPECT_TRUE(CHSBCP(7));
    EXPECT_EQ(CHSBUN(164), -1);  // ISO 8859-7 of 1987
    EXPECT_EQ(CHSBUN(170), -1);
    EXPECT_EQ(CHSBUN(193), 0x0391);
    EXPECT_TRUE(CHSBCP(5));
    EXPECT_EQ(CHSBUN(0xF0), 0x2116);
    EXPECT_TRUE(CHSBCP(16));
    EXPECT_EQ(CHSBUN(0xA4), 0x20AC);
    EXPECT_TRUE(CHSBCP(1258));
    EXPECT_EQ(CHSBUN(0xCC), 0x0300);
    EXPECT_TRUE(CHSBCP(1));
    EXPECT_EQ(CHSBUN(164), 164);
}

TEST_F(CodePages, DoubleByteLookupsKeepTheLeadByte) {
    EXPECT_EQ(CHJPUN('A'), 'A');
    EXPECT_EQ(CHJPUN(0xB1), 0xFF71);  // half-width katakana
    // A lead byte answers -1 and is kept, and the next call is read as its trail: 0x88 and then
    // 0x9F together give 0x4E9C.
    EXPECT_EQ(CHJPUN(0x88), -1);
    EXPECT_EQ(CHJPUN(0x9F), 0x4E9C);
    EXPECT_EQ(CHJPUN(0x88), -1);
    EXPECT_EQ(CHJPUN(0x20), kNoCharacter);  // trail outside the row
    EXPECT_EQ(CHJPUN(0x20), 0x20);          // and the lead byte is gone
    for (int32_t undefined : {128, 160, 253, 254, 255}) EXPECT_EQ(CHJPUN(undefined), kNoCharacter);
    EXPECT_EQ(CHJPUN(0x88), -1);
    EXPECT_EQ(CHJPUN(300), kNoCharacter);  // out of range clears the lead byte
    // 'B' is 0x42, a possible trail byte, so it would not come back as itself if 0x88 were still
    // waiting.
    EXPECT_EQ(CHJPUN('B'), 'B');
    EXPECT_EQ(CHCNUN(128), 0x20AC);
    EXPECT_EQ(CHKRUN(0xB0), -1);
    EXPECT_EQ(CHKRUN(0xA1), 0xAC00);
    EXPECT_EQ(CHTWUN(0xC6), -1);
    EXPECT_EQ(CHTWUN(0xA1), kNoCharacter);  // 0xC6A1..0xC6FE left undefined
    // The undefined pair has used up its lead byte, so 0xA4 is taken as a new lead and not as a
    // trail.
    EXPECT_EQ(CHTWUN(0xA4), -1);
    EXPECT_EQ(CHTWUN(0x40), 0x4E00);
}

TEST_F(CodePages, Utf8OfMixedTextAndItsFaults) {
    // A single-byte code page for the characters outside escapes.
    USSBYT(1);
    USCSET(885905);
    EXPECT_EQ(utf8_of(std::vector<int32_t>{'A', 0xB0}), "A" + utf8(0x0410));
    USCSET(885902);
    EXPECT_EQ(utf8_of(std::vector<int32_t>{0xA9}), utf8(0x0160));
    // With a character set that has no table, the code passes through as its own Unicode value and
    // a line is written.
    std::string out = console_of(2, [] {
        USCSET(1);
        EXPECT_EQ(utf8_of(std::vector<int32_t>{0xA9}), utf8(0xA9));
    });
    EXPECT_NE(out.find(" **** CHMBIU: Unknown singlebyte\n"), std::string::npos);

    reset();
    multibyte(USFMBC, 58);
    out = console_of(1, [] {
        EXPECT_EQ(utf8_of(std::vector<int32_t>{'A', 300, 'B'}), "AB");
        // The text stops after the opener and half a pair, which gives the last two of the three
        // lines expected below. The first comes from the code 300, which is left out of the
        // result.
        EXPECT_EQ(utf8_of(internal_text("&~0")), "");
    });
    EXPECT_EQ(out,
              " **** CHMBIU: Invalid character in singlebyte string\n"
              " **** CHMBIU: string ended whilst in FECS\n"
              " **** CHMBIU: Input string ends mid-multibyte\n");
    EXPECT_EQ(CHCNUN('A'), 'A');  // no lead byte left waiting from the cut-off text

    // A field too small for a character's bytes takes none of them.
    EXPECT_EQ(utf8_of(internal_text("A&~0! &"), 3), "A");
}

TEST_F(CodePages, EucAndByteTextForms) {
    multibyte(USFMBJ, 87);
    std::string field(6, '#');
    // EUC adds 128 to each half of the pair, 48, 33 to 176, 161, where the local form of the same
    // character is 136, 159.
    EXPECT_EQ(CHMBIE(internal_text("A&~0! &B"), field), 4);
    EXPECT_EQ(field, bytes_from({'A', 176, 161, 'B', ' ', ' '}));
    field.assign(2, '#');
    EXPECT_EQ(CHMBIE(internal_text("A&~0! &B"), field), 1);  // a pair goes whole or not at all
    EXPECT_EQ(field, "A ");

    field.assign(5, '#');
    // The second argument limits how much of the input is read: 20 covers all eight characters,
    // while 1 below leaves only the A.
    EXPECT_EQ(CHMBBL("A&~0! &B", 20, field), 4);
    EXPECT_EQ(field, bytes_from({'A', 136, 159, 'B', ' '}));
    EXPECT_EQ(CHMBBL("A&~0! &B", 1, field), 1);
    EXPECT_EQ(field, "A    ");
    field.assign(3, '#');
    EXPECT_EQ(CHMBIL({}, field), 0);
    EXPECT_EQ(field, "   ");
}

TEST_F(CodePages, WordsThatAreNoBytesDoNoHarm) {
    const int32_t big = std::numeric_limits<int32_t>::max();
    const int32_t small = std::numeric_limits<int32_t>::min();
    // Extreme values stand outside the escape and as halves of both pairs, where adding to or
    // subtracting from them could overflow an int32_t.
    const std::vector<int32_t> text{big, '&', '~', big, small, small, big, ' ', '&', small};
    std::string field(32, '#');
    for (bool (*set_flag)(bool) : {USFMBJ, USFMBC, USFMBT}) {
        reset();
        multibyte(set_flag, 87);
        // Two single characters and two pairs make 2 + 4 = 6 bytes, whatever the bytes are. CHMBT6
        // below counts characters instead, giving 4.
        EXPECT_EQ(CHMBIL(text, field), 6);
        EXPECT_EQ(CHMBIE(text, field), 6);
        CHMBIU(text, field);
        std::vector<int32_t> codes(10);
        EXPECT_EQ(CHMBT6(text, codes), 4);
    }
}

TEST_F(CodePages, DiagnosticLinesAtLevelTwo) {
    multibyte(USFMBJ, 87);
    std::string out = console_of(2, [] { local_of(internal_text("A&~0! &B")); });
    EXPECT_EQ(out,
              "CHMBIL: UQMBYT is 2, UQFMBJ() - Japanese - is TRUE\n"
              "Input (Internal format) : 8 chars : A&~0! &B\n"
              "Output (Local format) : 4 chars : A<136><159>B\n"
              " or (hex) : A<88><9F>B\n");
    // Level 1 reports faults only, so a conversion that succeeds stays silent.
    EXPECT_EQ(console_of(1, [] { local_of(internal_text("A&~0! &B")); }), "");

    reset();
    USSBYT(1);
    USFSBH(true);
    // Plain letters convert to themselves, and the report then shows a short mark in place of the
    // repeated text.
    out = console_of(2, [] {
        std::vector<int32_t> text = internal_text("Abc");
        std::string local(3, ' ');
        CHSBIL(text, local);
    });
    EXPECT_EQ(out,
              "CHSBIL: UQSBYT is 1, UQFSBH() - Hungarian - is TRUE\n"
              "Input (Internal format) : 3 chars : Abc\n"
              "Output (Local format) : 3 chars : <same>\n");
}

}  // namespace
}  // namespace krv::testing
