// Font files bound to font ids, their inquiry and the current-font slots.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/kernel/fonts/kernel_fonts.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/text_fixture.h"
#include "support/temp_dir.h"
#include "system/files/file_records.h"

namespace krv::testing {
namespace {

using Errors = std::vector<std::pair<int32_t, int32_t>>;

// Fixture for binding font files to ids. bind() hands a file token to GKFNLD, copy() makes altered
// fonts in a temporary folder, and record_of() and query_text() read back what the kernel kept.
// queued_errors() empties the queue as it reads, so a check sees just what was queued since the
// check before it. In its pairs the second number is 1 where the call still succeeded and 2 where
// it failed.
class FontFiles : public KernelTest {
protected:
    // Closes what copy() and the tests opened before the base fixture takes the kernel down and
    // before dir_ is destroyed. The token from font_token() is not in the list, so it stays open
    // here.
    void TearDown() override {
        for (int32_t& token : opened_) FHLOSE(token, "KEEP");
        KernelTest::TearDown();
    }

    // expected is held against the number in the file, so a copy whose word 21 was changed needs
    // the same number here.
    bool bind(int32_t id, int32_t token, int32_t expected = kStrokeFontNumber, float line_width = 0.0f,
              int32_t filled = 0) {
        // The line width travels as the third real; inquiry item -7 answers it later.
        const std::array<float, 3> reals{1.0f, 0.0f, line_width};
        return GKFNLD(id, token, expected, filled, reals, kinds_, per_set_, encoding_);
    }

    // A copy of the stroke font under a name, its header words changed, cut
    // to a number of bytes when given; opened as the callers open fonts.
    int32_t copy(const std::string& name, const std::vector<std::pair<int32_t, int32_t>>& header = {},
                 std::size_t bytes = 0) {
        // The shared stroke font is only read from; header changes and cuts are made to the copy.
        const std::string path = dir_.file(name);
        std::filesystem::copy_file(stroke_font_path(), path, std::filesystem::copy_options::overwrite_existing);
        if (!header.empty()) {
            int32_t token = 0;
            EXPECT_TRUE(FHFIND(path, "OLD,MODIFY", "DB,BL 32", token)) << FLSTXT();
            std::array<int32_t, 32> record{};
            EXPECT_TRUE(FHRREC(token, 1, record, 32));
            // Header words are counted from 1, so {21, n} changes record[20]. A word outside 1 to
            // 32 would index past the record.
            for (const auto& [word, value] : header) record[static_cast<std::size_t>(word - 1)] = value;
            EXPECT_TRUE(FHWREC(token, 1, record, 32));
            FHLOSE(token, "KEEP");
        }
        // The cut comes after the header is written back, because that step needs a whole first
        // record to read and write.
        if (bytes > 0) std::filesystem::resize_file(path, bytes);
        int32_t token = 0;
        EXPECT_TRUE(FHFIND(path, "OLD,RE", "DB,BL 32", token)) << FLSTXT();
        // Kept so that TearDown closes it; a test need not close the token it gets.
        opened_.push_back(token);
        return token;
    }

    // Answers a copy of the 13-word record, or an empty list when the id has none, which tests use
    // to show that nothing was bound. Indexes count from 0: word 3 is the font number, 5 the
    // filling flag, and 9 to 11 name the elements that fonts of one file share. Being a copy, it
    // still holds the old element names after a rebind.
    std::vector<int32_t> record_of(int32_t id) const {
        int32_t position = 0;
        if (!GKRFND(font_state().font_table, 0, 1, id, position)) return {};
        std::vector<int32_t> words(13);
        HGETIA(font_state().font_table, position, words, 13);
        return words;
    }

    std::string query_text(int32_t id, int32_t item, int32_t argument = 0) {
        int32_t element = 0;
        // A fresh element receives the text one code to a word. It is deleted again once the codes
        // are copied out, so counts of live elements do not shift.
        HCRTEL(kernel_state().area, 0, 0, element);
        int32_t value = 0;
        float real = 0;
        EXPECT_TRUE(GKFNQY(id, item, argument, "CPS", element, value, real)) << item;
        std::string text;
        for (const int32_t code : HQIXIR(element)) text += static_cast<char>(code);
        // For text items the value answered is the length of the text.
        EXPECT_EQ(value, static_cast<int32_t>(text.size()));
        HDLTEL(element);
        return text;
    }

    TempDir dir_;
    std::vector<int32_t> opened_;
    // Filled by GKFNLD: index 0 for the font bound, index 1 for its extension font. A 0 in
    // kinds_[1] goes with no extension record.
    std::array<int32_t, 2> kinds_{}, per_set_{}, encoding_{};
};

// One call makes two records, under the id and under its negative. The extension record carries
// the negated font number and names the same three elements as the font.
TEST_F(FontFiles, BindingMakesTheFontAndItsExtensionFont) {
    ASSERT_TRUE(bind(1, font_token()));
    EXPECT_EQ(kinds_, (std::array<int32_t, 2>{1, 1}));
    EXPECT_EQ(per_set_, (std::array<int32_t, 2>{1, 1}));
    EXPECT_EQ(encoding_, (std::array<int32_t, 2>{0, 0}));
    const std::vector<int32_t> font = record_of(1);
    const std::vector<int32_t> extension = record_of(-1);
    ASSERT_EQ(font.size(), 13u);
    ASSERT_EQ(extension.size(), 13u);
    EXPECT_EQ(font[3], kStrokeFontNumber);
    EXPECT_EQ(extension[3], -kStrokeFontNumber);
    for (int32_t w = 9; w <= 11; ++w) EXPECT_EQ(extension[w], font[w]) << w;
    EXPECT_EQ(HQLNIR(font[10]), 225);  // the per-character table, codes 32 to 256
    EXPECT_EQ(HGETI1(font[11], 1), 226);
    EXPECT_TRUE(queued_errors().empty());

    // Another id on the same file shares its elements.
    const int32_t before = live_elements();
    ASSERT_TRUE(bind(2, font_token()));
    EXPECT_EQ(record_of(2)[9], font[9]);
    EXPECT_EQ(live_elements(), before);
    // A number that is not the file's fails.
    EXPECT_FALSE(bind(3, font_token(), kStrokeFontNumber + 1));
    EXPECT_EQ(queued_errors(), (Errors{{'P', 2}}));
    EXPECT_TRUE(record_of(3).empty());
    // kFontNumberUnset as the expected number lets the bind pass without naming the file's number.
    EXPECT_TRUE(bind(4, font_token(), kFontNumberUnset));
}

TEST_F(FontFiles, ExtensionFontsNeedTheirFont) {
    // Id 5 is not bound yet, so its extension font is refused with 132.
    EXPECT_FALSE(bind(-5, font_token()));
    EXPECT_EQ(queued_errors(), (Errors{{132, 2}}));
    ASSERT_TRUE(bind(5, copy("f0100400001.gfb", {{8, 127}})));  // no upper half: no extension record
    EXPECT_EQ(kinds_[1], 0);
    EXPECT_TRUE(record_of(-5).empty());
    // The call refused at the start now passes, since font 5 exists. The extension may come from
    // another file than its font: here font 5 is the copy and -5 the shared file.
    ASSERT_TRUE(bind(-5, font_token()));  // bound explicitly
    EXPECT_EQ(record_of(-5)[3], -kStrokeFontNumber);
}

// Elements live as long as some record names them. Fonts 1 and 2 and their extension records -1
// and -2 share one set, so the first rebind must leave it alone and the second, which takes away
// the last names, must free it.
TEST_F(FontFiles, RebindingFreesElementsNoRecordNames) {
    ASSERT_TRUE(bind(1, font_token()));
    ASSERT_TRUE(bind(2, font_token()));
    // Read before the rebind, which replaces record 1 and with it the only handy source of the old
    // element names.
    const std::vector<int32_t> old = record_of(1);
    // Word 21 holds the font number; a new one makes the copy a different font from the shared
    // file.
    const int32_t other = copy("f0100400002.gfb", {{21, 100400002}});
    ASSERT_TRUE(bind(1, other, 100400002));
    EXPECT_TRUE(HQEXST(old[9]));  // font 2 still names them
    ASSERT_TRUE(bind(2, other, 100400002));
    EXPECT_FALSE(HQEXST(old[9]));
    EXPECT_FALSE(HQEXST(old[10]));
    EXPECT_FALSE(HQEXST(old[11]));
}

TEST_F(FontFiles, DamagedFilesFailWithTheFileLayersStatus) {
    // Counted before the cases, so elements built partway through a failed load and left behind
    // would show.
    const int32_t elements = live_elements();
    // Each case names the header words to change and the length to cut to, 0 meaning no cut. With
    // records of 32 four-byte words, 100 bytes end inside record 1 and 600 inside record 5.
    // Opening still succeeds for these files; it is the bind that must fail.
    const struct {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> header;
        std::size_t bytes;
        const char* text;
    } cases[] = {
        {"short.gfb", {}, 100, "CPS - "},
        {"table.gfb", {}, 600, "CPS - "},
        {"range.gfb", {{8, 70000}}, 0, "CPS - URL: user-data record length"},
        {"codes.gfb", {{7, 300}, {9, 40}, {8, 40}}, 0, "CPS - URL: user-data record length"},
        {"table19.gfb", {{19, 1}}, 0, "CPS - URL: user-data record length"},
        {"cell.gfb", {{3, -8}}, 0, "CPS - URL: user-data record length"},
        {"sets.gfb", {{22, -1}}, 0, "CPS - URL: user-data record length"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(bind(7, copy(c.name, c.header, c.bytes), 0)) << c.name;
        EXPECT_EQ(queued_errors(), (Errors{{'B', 2}})) << c.name;
        // rfind with position 0 looks at the beginning alone, so this is a prefix test.
        EXPECT_EQ(queued_text(1).rfind(c.text, 0), 0u) << queued_text(1);
        // "CPS - " is 6 characters, so a status must follow it. The two cut files need this check,
        // as their expected text is just the prefix.
        EXPECT_GT(queued_text(1).size(), 6u);
        EXPECT_EQ(live_elements(), elements) << c.name;
        EXPECT_TRUE(record_of(7).empty());
    }
}

TEST_F(FontFiles, WarningsForFillingAndWideLines) {
    // Asking for filling gives warning 'r', yet the font is bound, with the flag stored as 0.
    ASSERT_TRUE(bind(1, font_token(), kStrokeFontNumber, 0.0f, 1));
    EXPECT_EQ(queued_errors(), (Errors{{'r', 1}}));
    EXPECT_EQ(record_of(1)[5], 0);
    // A width of 0.5 is warned about and 0.04 is not; both binds succeed, and rebinding id 1
    // replaces the earlier record.
    ASSERT_TRUE(bind(1, font_token(), kStrokeFontNumber, 0.5f));
    EXPECT_EQ(queued_errors(), (Errors{{130, 1}}));
    ASSERT_TRUE(bind(1, font_token(), kStrokeFontNumber, 0.04f));
    EXPECT_TRUE(queued_errors().empty());
}

// Positive items answer the header word of that number: 21 is the font number, 3 the body height
// of 24, also for the extension font. Negative items are answers of other kinds, given as text in
// the element, as a whole number or as a real.
TEST_F(FontFiles, InquiryItems) {
    ASSERT_TRUE(bind(1, font_token(), kStrokeFontNumber, 0.02f));
    int32_t value = 0;
    float real = 0;
    EXPECT_TRUE(GKFNQY(1, 21, 0, "CPS", kernel_state().scratch, value, real));
    EXPECT_EQ(value, kStrokeFontNumber);
    EXPECT_TRUE(GKFNQY(-1, 3, 0, "CPS", kernel_state().scratch, value, real));
    EXPECT_EQ(value, 24);
    EXPECT_EQ(query_text(1, -6), "OLB00001");
    EXPECT_EQ(query_text(1, -1, 1), "SANS STROKE");
    // The path comes back resolved, so the expected one is made canonical too.
    EXPECT_EQ(query_text(1, -5), std::filesystem::canonical(stroke_font_path()).string());
    EXPECT_TRUE(GKFNQY(1, -4, 0, "CPS", kernel_state().scratch, value, real));
    // 1 for a file named after its font number; DescriptionCodes gets 0 for plain.font.gfb.
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(GKFNQY(1, -3, 0, "CPS", kernel_state().scratch, value, real));
    EXPECT_EQ(value, font_token());
    EXPECT_TRUE(GKFNQY(1, -7, 0, "CPS", kernel_state().scratch, value, real));
    EXPECT_FLOAT_EQ(real, 0.02f);
    EXPECT_TRUE(GKFNQY(1, -8, 0, "CPS", kernel_state().scratch, value, real));
    EXPECT_FLOAT_EQ(real, 1.0f);
    EXPECT_TRUE(GKFNQY(1, -10, 0, "CPS", kernel_state().scratch, value, real));
    EXPECT_EQ(value, 0);
    // A user-data text found by its beginning.
    HLENIR(kernel_state().scratch, 0);
    // For item -2 the element is input: it holds the beginning to look for, so it is emptied first
    // or older codes would join the search. The value is the length of the text found, 11 for
    // "SANS STROKE".
    kestro_append_bytes(kernel_state().scratch, "SANS");
    EXPECT_TRUE(GKFNQY(1, -2, 0, "CPS", kernel_state().scratch, value, real));
    EXPECT_EQ(value, 11);
    // An item past the 32 header words, user-data numbers 2 and 0 where 1 is the one that answers,
    // and an unknown negative item all give 127.
    for (const auto& [item, argument] : std::vector<std::pair<int32_t, int32_t>>{{99, 0}, {-1, 2}, {-1, 0}, {-11, 0}}) {
        EXPECT_FALSE(GKFNQY(1, item, argument, "CPS", kernel_state().scratch, value, real));
        EXPECT_EQ(queued_errors(), (Errors{{127, 2}})) << item;
    }
    HLENIR(kernel_state().scratch, 0);
    kestro_append_bytes(kernel_state().scratch, "NONE");
    EXPECT_FALSE(GKFNQY(1, -2, 0, "CPS", kernel_state().scratch, value, real));
    EXPECT_EQ(queued_errors(), (Errors{{127, 2}}));
    // Font 9 is not bound. The caller name passed in comes back as the error text.
    EXPECT_FALSE(GKFNQY(9, 1, 0, "XYZ", kernel_state().scratch, value, real));
    EXPECT_EQ(queued_errors(), (Errors{{'A', 2}}));
    EXPECT_EQ(queued_text(1), "XYZ");
}

// A font folder as deep as a checkout may be: the path is answered whole and
// the description still comes from the file's own name.
TEST_F(FontFiles, AFontInADeepFolderAnswersItsWholePathAndItsOwnDescription) {
    // The folder name adds 32 characters and a separator a round until the folder alone reaches
    // 200.
    std::filesystem::path folder = dir_.path();
    while (folder.string().size() < 200) folder /= "a-folder-with-a-rather-long-name";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / std::filesystem::path(stroke_font_path()).filename();
    std::filesystem::copy_file(stroke_font_path(), path);
    int32_t token = 0;
    ASSERT_TRUE(FHFIND(path.string(), "OLD,RE", "DB,BL 32", token)) << FLSTXT();
    // Listed before the bind is asserted, so the file is closed even if that assertion ends the
    // test.
    opened_.push_back(token);
    ASSERT_TRUE(bind(1, token));
    EXPECT_EQ(query_text(1, -5), std::filesystem::canonical(path).string());
    EXPECT_EQ(query_text(1, -6), "OLB00001");
}

TEST_F(FontFiles, ABadUserDataLengthIsAReadError) {
    // The copy is already open for reading when a second token damages it. The damage must be done
    // before the inquiry, as user data is read from the file at that moment; the bind itself does
    // not notice it.
    const int32_t token = copy("f0100400001.gfb");
    // Record 25 is the first user-data record of the stroke font.
    {
        int32_t writer = 0;
        ASSERT_TRUE(FHFIND(dir_.file("f0100400001.gfb"), "OLD,MODIFY", "DB,BL 32", writer));
        std::array<int32_t, 32> record{};
        // The first word of a user-data record is its length; 40 is refused.
        record[0] = 40;
        ASSERT_TRUE(FHWREC(writer, font_user_data_record(224, 1), record, 32));
        FHLOSE(writer, "KEEP");
    }
    ASSERT_TRUE(bind(1, token));
    int32_t value = 0;
    float real = 0;
    EXPECT_FALSE(GKFNQY(1, -1, 1, "CPS", kernel_state().scratch, value, real));
    EXPECT_EQ(queued_errors(), (Errors{{'B', 2}}));
    EXPECT_EQ(queued_text(1), "CPS - URL: user-data record length");
}

TEST_F(FontFiles, DescriptionCodes) {
    // The file name and header word 21 carry the same number. The code ends in its last five
    // digits, 67890, as 100400001 gives 00001.
    ASSERT_TRUE(bind(1, copy("f1234567890.gfb", {{21, 1234567890}}), 1234567890));
    EXPECT_EQ(query_text(1, -6), "OJZ67890");
    // A name outside the pattern is described by its part before the first period, filled with
    // blanks to eight characters.
    ASSERT_TRUE(bind(2, copy("plain.font.gfb"), 0));
    EXPECT_EQ(query_text(2, -6), "plain   ");  // eight characters
    int32_t value = 0;
    float real = 0;
    EXPECT_TRUE(GKFNQY(2, -4, 0, "CPS", kernel_state().scratch, value, real));
    EXPECT_EQ(value, 0);
    // The line width changes the code of the same file, which is OLB00001 when bound with 0.02.
    ASSERT_TRUE(bind(3, font_token(), kStrokeFontNumber, 0.1f));
    EXPECT_EQ(query_text(3, -6), "FLB16901");
    ASSERT_TRUE(bind(4, copy("f0100400001.gfb", {{22, 2}})));  // two characters a set
    // With two characters a set the answer is two eight-character codes joined by a period.
    EXPECT_EQ(query_text(4, -6, 1), "FLB16901.ELB00001");
}

// A name is an f, the number as ten digits with leading zeros, a period and a three-letter ending.
// The folder, trailing blanks and the sign of the number do not count; nine digits, a longer
// ending, another number or another first letter fail.
TEST(FontNames, TheFileNamePattern) {
    EXPECT_TRUE(GKFNNM("f0100400001.gfb", 100400001));
    EXPECT_TRUE(GKFNNM("/fonts/f0100400001.dta   ", -100400001));
    EXPECT_FALSE(GKFNNM("f100400001.gfb", 100400001));
    EXPECT_FALSE(GKFNNM("f0100400001.gfbx", 100400001));
    EXPECT_FALSE(GKFNNM("f0100400002.gfb", 100400001));
    EXPECT_FALSE(GKFNNM("g0100400001.gfb", 100400001));
    EXPECT_EQ(font_file_name(100400001), "f0100400001.gfb");
}

class CurrentFonts : public FontTest {};

TEST_F(CurrentFonts, LoadsTheSlotsAndTheirExtensionFonts) {
    // Starts at -1 so that the 0 expected below must have been written by the call.
    int32_t code = -1;
    ASSERT_TRUE(GKFNCU(std::array<int32_t, 4>{1, 0, 0, 0}, code));
    EXPECT_EQ(code, 0);
    const FontState& s = font_state();
    EXPECT_EQ(s.slots[0].id, 1);
    // The extension font of slot 0 goes into slot 4, after the four slots for the fonts asked for.
    EXPECT_EQ(s.slots[4].id, -1);
    EXPECT_FALSE(s.slots[1].loaded());
    EXPECT_FLOAT_EQ(s.slots[0].body_height, 24);
    EXPECT_FLOAT_EQ(s.slots[0].depth, -8);
    EXPECT_FLOAT_EQ(s.slots[0].mid_line, 8);
    EXPECT_EQ(s.slots[0].default_code, 256);
    // Widths and kerning are kept relative to the body height of 24, which makes fonts of
    // different sizes comparable.
    EXPECT_FLOAT_EQ(s.largest_width_ratio, 20.0f / 24.0f);
    EXPECT_FLOAT_EQ(s.largest_kerning_ratio, 2.0f / 24.0f);
    EXPECT_EQ(s.slots[0].glyph_word('I'), 6);
    // Code 127 lies between the first code 32 and the last 256 but has no glyph, which reads as
    // -1.
    EXPECT_EQ(s.slots[0].glyph_word(127), -1);

    // Id 9 is not bound: the call still succeeds, and code 65 reports that another font took its
    // place.
    ASSERT_TRUE(GKFNCU(std::array<int32_t, 4>{9, 0, 0, 0}, code));
    EXPECT_EQ(code, 65);
    EXPECT_EQ(s.slots[0].id, 1);
    EXPECT_EQ(s.slots[0].first_code, 32);  // the first font in its place
    ASSERT_TRUE(GKFNCU(std::array<int32_t, 4>{0, 0, 0, 0}, code));
    for (const FontSlot& slot : s.slots) EXPECT_FALSE(slot.loaded());
    // With no records left there is no first font to fall back on, so the call fails with 64
    // instead of 65.
    HLENIR(s.font_table, 0);
    EXPECT_FALSE(GKFNCU(std::array<int32_t, 4>{1, 0, 0, 0}, code));
    EXPECT_EQ(code, 64);
}

TEST_F(CurrentFonts, ALineWidthWidensTheKerningAndTheWidths) {
    ASSERT_TRUE(bind(1, 0.5f));
    // Drops the warning that a width of 0.5 raises.
    queued_errors();
    int32_t code = 0;
    ASSERT_TRUE(GKFNCU(std::array<int32_t, 4>{1, 0, 0, 0}, code));
    const FontSlot& slot = font_state().slots[0];
    // t = round(20 - 0.5 x 24 + 0.5) = 9.
    EXPECT_FLOAT_EQ(slot.kern_start, 2 - 9);
    EXPECT_FLOAT_EQ(slot.kern_end, 2 + 9);
    EXPECT_FLOAT_EQ(slot.largest_width, 12);
    EXPECT_FLOAT_EQ(slot.smallest_width, 12);
    EXPECT_FLOAT_EQ(slot.line_width, 0.5f);
}

// The same font in both slots must give ratios of exactly 1 and the middle line of slot 0.
TEST_F(CurrentFonts, ASecondSlotIsSizedAgainstTheFirst) {
    int32_t code = 0;
    ASSERT_TRUE(GKFNCU(std::array<int32_t, 4>{1, 1, 0, 0}, code));
    const FontState& s = font_state();
    EXPECT_FLOAT_EQ(s.slots[1].size_ratio, 1.0f);
    EXPECT_FLOAT_EQ(s.slots[1].mid_line, 8.0f);
    EXPECT_FLOAT_EQ(s.slots[1].expansion_ratio, 1.0f);
}

}  // namespace
}  // namespace krv::testing
