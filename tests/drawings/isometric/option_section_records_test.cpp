// The option section's own records: sheet-text positions, the drawing tables
// and their columns, the material list's user columns and the symbol keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_trace.h"
#include "drawings/isometric/extraction/option_section_records.h"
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

class OptionSection : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        saved_ = ISOOPT();
        ISSARE();
        reset_transfer_section(kWholeFileSection);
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
        entry.words[2] = -table;
        entry.words[3] = kind;
        for (int32_t w = 4; w <= 19; ++w) entry.words[static_cast<std::size_t>(w)] = w * 10;
        return entry;
    }
    static void columns(int32_t table, int32_t count) {
        std::vector<IsoTableColumn> list;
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
    EXPECT_EQ(r[0], (std::vector<int32_t>{5010, 170, 40, 50, 10000 * 60 + 70, 101, 102, 103, 104, 105, 106, 107, 108, 109}));

    reset_transfer_section(kWholeFileSection);
    columns(kBendTable, 10);
    TXTABL(kBendTable);
    r = records();
    ASSERT_EQ(r.size(), 2U);
    EXPECT_EQ(r[1], (std::vector<int32_t>{5010, 110, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    const auto texts = section_texts(kWholeFileSection);
    ASSERT_EQ(texts.size(), 10U);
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
    EXPECT_EQ(r[0], (std::vector<int32_t>{5040, 170, 40, 50, 600070, 180, 3, 101, 0, 0, 0, 0, 0, 0}));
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
    inactive.words[1] = 0;
    store_user_positions({text, inactive, box(kBendTable, 5010)});
    iso_shared().equipmentTrim = -1;
    TXPREC();
    const std::vector<std::vector<int32_t>> r = records();
    ASSERT_EQ(r.size(), 1U);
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
    EXPECT_EQ(r[0], (std::vector<int32_t>{1000, 128, 67, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(section_texts(kWholeFileSection), (std::vector<std::pair<int32_t, std::string>>{{-1000, "WEIGHT"}}));

    reset_transfer_section(kWholeFileSection);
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
    ended[0] = 999;
    SYDREC(ended);
    r = records();
    ASSERT_EQ(r.size(), 2U);
    EXPECT_EQ(r[0], (std::vector<int32_t>{501, pack_key("VALV"), pack_key("FLAN"), pack_key("GASK"), 1, 2, 3, 4, 5, 6, 7, 0, 0, 0}));
    EXPECT_EQ(r[1], (std::vector<int32_t>{502, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 0}));
}

}  // namespace
}  // namespace krv::testing
