// The option section's own records: sheet-text positions, the drawing tables
// and their columns, the material list's user columns and the symbol keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "command_trace.h"
#include "drawings/isometric/extraction/generation_run.h"
#include "drawings/isometric/extraction/option_dump.h"
#include "drawings/isometric/extraction/option_section_records.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "drawings/isometric/options/user_material_table.h"
#include "system/memory/memory_areas.h"
#include "transfer_section_texts.h"

namespace krv::testing {
namespace {

// Checks what the option writers put into the section kWholeFileSection. A test fills the shared
// records with positions, table columns or options, calls a writer such as TXTABL, TXPREC or
// MATABL, and reads the section back as 14-word records and as texts. Set-up empties the section,
// and a test that writes twice empties it again in between, because the writers add to what is
// there. The options are saved first and put back last, as they outlive a test. OptionDump builds
// on this fixture to run DUMPOP, which writes the header, texts and symbol keys in one go.
class OptionSection : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        saved_ = ISOOPT();
        ISSARE();
        reset_transfer_section(kWholeFileSection);
        // With these three settings the bend table reports nothing. The test of the table checks
        // clears two of them to raise its messages.
        ISOOPT().IOPT[24] = 10;  // the material list's bend setting
        ISOOPT().bendRadiusFlags = {-1, 0, 0};
        ISOOPT().bendFileSet = -1;
    }
    void TearDown() override {
        ISSEXI();
        iso_shared() = IsoSharedRecord{};
        iso_user_material_table() = IsoUserMaterialTable{};
        ISOOPT() = saved_;
        CommandLineTest::TearDown();
    }
    // The 14-word records of section 1.
    static std::vector<std::vector<int32_t>> records() {
        std::vector<std::vector<int32_t>> out;
        const std::span<int32_t> words = HQIXIR(ISOSEC(kWholeFileSection));
        // Texts and records lie mixed in the section. A negative word opens a text, whose next
        // word counts the words that follow, so a count of 6 moves 8 words on. Any other word
        // opens a record of exactly 14 words, so a writer that left a shorter one would shift
        // everything after it.
        for (std::size_t at = 0; at < words.size();) {
            if (words[at] < 0) {
                at += 2 + static_cast<std::size_t>(words[at + 1]);
                continue;
            }
            out.emplace_back(words.begin() + static_cast<std::ptrdiff_t>(at), words.begin() + static_cast<std::ptrdiff_t>(at) + 14);
            at += 14;
        }
        return out;
    }
    static IsoUserPosition box(int32_t table, int32_t kind) {
        IsoUserPosition entry;
        entry.words[1] = 1;
        // A table entry carries its table number negated here, and word 1 marks it as active.
        entry.words[2] = -table;
        entry.words[3] = kind;
        // Each word holds ten times its own position, so an expected 170 shows at once that it
        // came from word 17.
        for (int32_t w = 4; w <= 19; ++w) entry.words[static_cast<std::size_t>(w)] = w * 10;
        return entry;
    }
    static void columns(int32_t table, int32_t count) {
        std::vector<IsoTableColumn> list;
        // Column c gets the number 100 + c and the heading "H" with c, so both its place and its
        // text can be told apart in the output.
        for (int32_t c = 1; c <= count; ++c) list.push_back({100 + c, 0, 0, 0, "H" + std::to_string(c), ""});
        store_table_columns(table, list);
    }
    IsoOptions saved_;
};

TEST_F(OptionSection, TableColumnsGoOnInRecordsOfThirteen) {
    store_user_positions({box(kBendTable, 5010)});
    columns(kBendTable, 9);
    TXTABL(kBendTable);
    EXPECT_EQ(reported_lines(), "");
    std::vector<std::vector<int32_t>> r = records();
    ASSERT_EQ(r.size(), 1U);
    // Words 17, 4 and 5 come first, then words 6 and 7 packed into one as 60 * 10000 + 70 =
    // 600070. That leaves room for nine column numbers: 5 + 9 = 14.
    EXPECT_EQ(r[0], (std::vector<int32_t>{5010, 170, 40, 50, 10000 * 60 + 70, 101, 102, 103, 104, 105, 106, 107, 108, 109}));

    reset_transfer_section(kWholeFileSection);
    columns(kBendTable, 10);
    TXTABL(kBendTable);
    r = records();
    ASSERT_EQ(r.size(), 2U);
    // The tenth column opens a second record. It repeats the kind but not the position words, so
    // up to 13 columns fit after it.
    EXPECT_EQ(r[1], (std::vector<int32_t>{5010, 110, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    const auto texts = section_texts(kWholeFileSection);
    ASSERT_EQ(texts.size(), 10U);
    // Each heading becomes a text of its own, under the negated kind of the table's records.
    EXPECT_EQ(texts[0], (std::pair<int32_t, std::string>{-5010, "H1"}));
    EXPECT_EQ(texts[9], (std::pair<int32_t, std::string>{-5010, "H10"}));
}

TEST_F(OptionSection, TableChecksStopTheRunButTheRecordsAreWritten) {
    ISOOPT().IOPT[24] = 0;
    ISOOPT().bendRadiusFlags[0] = 0;
    store_user_positions({box(kBendTable, 5010), box(kWeldTable, 5040)});
    TXTABL(kBendTable);
    TXTABL(kWeldTable);  // weld numbers off, no columns
    const std::string lines = reported_lines();
    // The numbers are looked for anywhere in the joined output, so neither their order nor the
    // table that raised each one is checked.
    for (const char* number : {"532", "689", "616", "569"}) {
        EXPECT_NE(lines.find(std::string("(33,") + number + ")"), std::string::npos) << number << "\n" << lines;
    }
    EXPECT_NE(iso_shared().runStopped, 0);
    EXPECT_EQ(records().size(), 2U);
}

TEST_F(OptionSection, WeldAndDetailPlotTablesPlaceTheirOwnWords) {
    IsoUserPosition weld = box(kWeldTable, 5040);
    weld.words[19] = -1;
    IsoUserPosition plot = box(kDetailPlotTable, 5060);
    plot.words[17] = 5;
    store_user_positions({weld, plot});
    columns(kWeldTable, 1);
    iso_shared().weldNumbersOn = -1;
    ISOOPT().weldFileSet = -1;
    ISOOPT().weldFileCount = 3;
    TXTABL(kWeldTable);
    TXTABL(kDetailPlotTable);
    const std::vector<std::vector<int32_t>> r = records();
    ASSERT_EQ(r.size(), 2U);
    // The 3 is the weldFileCount set above, and the single column number 101 follows it.
    EXPECT_EQ(r[0], (std::vector<int32_t>{5040, 170, 40, 50, 600070, 180, 3, 101, 0, 0, 0, 0, 0, 0}));
    // This table takes only words 17 and 9 and the packed pair 6 and 7. The places where the weld
    // record holds words 4 and 5 stay 0.
    EXPECT_EQ(r[1], (std::vector<int32_t>{5060, 5, 0, 0, 600070, 0, 90, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_NE(iso_shared().plotNumberWanted, 0);
}

TEST_F(OptionSection, SheetTextPositionsOnePerActiveText) {
    IsoUserPosition text;
    text.words[1] = 1;
    text.words[2] = kSystemAttributeEntry;
    text.words[3] = -25;
    for (int32_t w = 4; w <= 19; ++w) text.words[static_cast<std::size_t>(w)] = w;
    text.text = "DESC";
    IsoUserPosition inactive = text;
    // A copy that differs only in its active word. Neither it nor the bend table's box may leave a
    // record, so three stored entries give one.
    inactive.words[1] = 0;
    store_user_positions({text, inactive, box(kBendTable, 5010)});
    iso_shared().equipmentTrim = -1;
    TXPREC();
    const std::vector<std::vector<int32_t>> r = records();
    ASSERT_EQ(r.size(), 1U);
    // Here each word holds its own position, which shows the packing: words 6 and 7 give 6 * 10000
    // + 7 = 60007, and words 10, 11 and 12 give 10 * 1000000 + 11 * 1000 + 12 = 10011012. With
    // equipmentTrim set, the kind -25 comes out as -29.
    EXPECT_EQ(r[0], (std::vector<int32_t>{3, -29, 4, 5, 60007, 8, 9, 10011012, 130, 17, 18, 19, 4, 0}));
}

TEST_F(OptionSection, MaterialColumnsAndSymbolKeys) {
    IsoUserMaterialTable& table = iso_user_material_table();
    table.count = 2;
    table.columns[1] = {12, 7, {}};
    table.columns[1].heading.assign("WEIGHT  ");
    table.columns[2] = {6, 7, {}};
    MATABL();
    std::vector<std::vector<int32_t>> r = records();
    ASSERT_EQ(r.size(), 1U);
    // One word per column: 6 and 7 give 6 * 10 + 7 = 67. The column with a heading gives 12 * 10 +
    // 8 = 128, one more than its 7 would make.
    EXPECT_EQ(r[0], (std::vector<int32_t>{1000, 128, 67, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The heading loses its blanks at the end, and the column without a heading writes no text.
    EXPECT_EQ(section_texts(kWholeFileSection), (std::vector<std::pair<int32_t, std::string>>{{-1000, "WEIGHT"}}));

    reset_transfer_section(kWholeFileSection);
    // Filled with blanks, as the three keys start at 1, 6 and 11 and leave places 5 and 10 unused.
    // The seven numbers follow at 15 to 21.
    std::vector<int32_t> definition(25, ' ');
    const std::string keys = "VALV" "FLAN" "GASK";
    for (std::size_t i = 0; i < 4; ++i) {
        definition[1 + i] = keys[i];
        definition[6 + i] = keys[4 + i];
        definition[11 + i] = keys[8 + i];
    }
    for (std::size_t k = 0; k < 7; ++k) definition[15 + k] = static_cast<int32_t>(k) + 1;
    SYPREC(definition);
    const std::vector<int32_t> library(12, 42);
    SYDREC(library);
    std::vector<int32_t> ended(12, 0);
    // A list that starts with 999 adds no record, so the three calls leave two.
    ended[0] = 999;
    SYDREC(ended);
    r = records();
    ASSERT_EQ(r.size(), 2U);
    EXPECT_EQ(r[0], (std::vector<int32_t>{501, pack_key("VALV"), pack_key("FLAN"), pack_key("GASK"), 1, 2, 3, 4, 5, 6, 7, 0, 0, 0}));
    EXPECT_EQ(r[1], (std::vector<int32_t>{502, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 0}));
}

// The kinds of the text records from the option texts on.
std::vector<int32_t> text_kinds() {
    std::vector<int32_t> kinds;
    for (const auto& [kind, text] : section_texts(kWholeFileSection)) kinds.push_back(kind);
    return kinds;
}

// Saves the sheet texts and the symbol store as well, because its set-up changes both, and
// restores them before the base tear-down.
class OptionDump : public OptionSection {
protected:
    void SetUp() override {
        OptionSection::SetUp();
        saved_texts_ = ISOTXT();
        saved_symbols_ = std::make_unique<IsoSymbolStore>(iso_symbol_store());
        DATINI();
        FNTNAM();
        IsoOptions& o = ISOOPT();
        o.outputNameSet = -1;
        o.outputName.assign("/%MUVOWK%/p1");
        o.messageFileName.assign("/%MUVOWK%/iso.msg");
        o.IOPT[24] = 0;
        o.bendFileSet = 0;
        // Each option holds its own number, so a word of the dump names the option it came from.
        // The loop also writes options 24 and 53, so their zeros have to follow it.
        for (int32_t k = 1; k <= kIsoOptions; ++k) o.IOPT[static_cast<std::size_t>(k)] = k;
        o.IOPT[24] = 0;
        o.IOPT[53] = 0;
        o.userSheetTextSet[1] = -1;
        o.userSheetText[1].assign("USER 201");
        STLMES(-1);
        // A spindle key defined after a plain one goes first.
        IsoSymbolStore& store = iso_symbol_store();
        auto define = [&store](int32_t n, std::string_view key, int32_t first, int32_t last) {
            // Definition n starts at word 25 * n + 1, which is 26 for the first and 51 for the
            // second. The key's letters sit at offsets 1 to 4, and offsets 22 and 23 hold the
            // first and last library entry.
            int32_t* d = &store.words[static_cast<std::size_t>(25 * n + 1)];
            for (std::size_t i = 0; i < 4; ++i) d[1 + i] = key[i];
            d[22] = first;
            d[23] = last;
        };
        define(1, "VALV", 1, 13);
        // The last entry lies before the first, so this key has an empty range and adds no library
        // words to the dump.
        define(2, "03SP", 5, 4);
        STNSKY(2);
        for (int32_t n = 1; n <= 13; ++n) store.library[static_cast<std::size_t>(n)] = 100 + n;
    }
    void TearDown() override {
        STLMES(0);
        ISOTXT() = saved_texts_;
        iso_symbol_store() = *saved_symbols_;
        OptionSection::TearDown();
    }
    IsoSheetTexts saved_texts_;
    std::unique_ptr<IsoSymbolStore> saved_symbols_;
};

TEST_F(OptionDump, NoOutputNameStopsTheRunWithNothingWritten) {
    ISOOPT().outputNameSet = 0;
    DUMPOP();
    EXPECT_NE(reported_lines().find("(33,148)"), std::string::npos);
    EXPECT_NE(iso_shared().runStopped, 0);
    // The name is tested before anything is written, so the section is still as empty as set-up
    // left it.
    EXPECT_EQ(HQLNIR(ISOSEC(kWholeFileSection)), 0);
}

TEST_F(OptionDump, HeaderBannerFilesTextsAndSymbolKeysInOrder) {
    DUMPOP();
    const std::span<int32_t> words = HQIXIR(ISOSEC(kWholeFileSection));
    // The dump opens with the 140 options, where word i holds option i + 1.
    ASSERT_GE(words.size(), 140U);
    // The output format stacks one drawing in the dump only.
    EXPECT_EQ(words[35], 1);
    EXPECT_EQ(words[36], 0);
    EXPECT_EQ(words[30], 31);
    EXPECT_EQ(ISOOPT().IOPT[36], 36);
    // Reading starts behind the 140 header words.
    const auto texts = section_texts(kWholeFileSection, 140);
    ASSERT_GE(texts.size(), 3U);
    EXPECT_EQ(texts[0], (std::pair<int32_t, std::string>{-5, "SOLTIRA MUVO Mk11.3"}));
    EXPECT_EQ(texts[1], (std::pair<int32_t, std::string>{-102, "/%MUVOWK%/p1"}));
    // No system database here: no symbol file, so the run stops after the dump.
    EXPECT_NE(iso_shared().runStopped, 0);
    EXPECT_EQ(text_kinds(), (std::vector<int32_t>{-5, -102, -105, -122, -201}));
    std::vector<int32_t> kinds;
    for (const auto& r : records()) kinds.push_back(r[0]);
    // The first ten are not kinds: records() cuts the 140 header words into runs of 14, which
    // begin with options 1, 15 and so on up to 127.
    EXPECT_EQ(kinds, (std::vector<int32_t>{1, 15, 29, 43, 57, 71, 85, 99, 113, 127, 501, 501, 502, 502}));
    const std::vector<std::vector<int32_t>> r = records();
    EXPECT_EQ(r[10][1], pack_key("03SP"));
    EXPECT_EQ(r[12][1], 101);
    // VALV's range 1 to 13 gives the values 101 to 113. Twelve fill the record before this one,
    // and the thirteenth needs a record of its own.
    EXPECT_EQ(r[13], (std::vector<int32_t>{502, 113, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(OptionDump, AnEquipmentTrimHasNoPlaceholderTablesOrKeys) {
    iso_shared().equipmentTrim = -1;
    DUMPOP();
    EXPECT_EQ(text_kinds(), (std::vector<int32_t>{-5, -102, -105, -201}));
    // These ten are the header alone, with no 501 or 502 record behind it.
    EXPECT_EQ(records().size(), 10U);
}

}  // namespace
}  // namespace krv::testing
