// The option record and the sheet-text table as entering the isometric
// sub-mode leaves them, entered once, twice and reset.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "command_trace.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/isometric_submode.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/symbols/symbol_store.h"
#include "system/text/name_codes.h"
#include "module/krvact/commands/module_commands.h"

namespace krv::testing {
namespace {

// Enters the isometric sub-mode with ISSMO before each test and leaves it with ISOEXI afterwards,
// inside the base fixture's own set-up and tear-down. Between the two, the tests read the live
// option record and sheet-text table through ISOOPT and ISOTXT. One test compares them with
// literal defaults. The other takes copies, spoils the live records, and expects a second entry or
// a TALVEF to bring the options back to the copy.
class IsoOptionRecord : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        int32_t step = 1;
        ISSMO(step);
    }
    void TearDown() override {
        int32_t step = 1;
        ISOEXI(step);
        CommandLineTest::TearDown();
    }
};

// An IsoKey holds one character code per integer. Blanks at the end are kept, so a three-letter
// key reads as "TEE " and must be compared with its blank.
std::string key_text(const IsoKey& key) {
    std::string text;
    for (int32_t c : key) text.push_back(static_cast<char>(c));
    return text;
}

TEST_F(IsoOptionRecord, EnteringTheSubModeGivesTheDefaults) {
    const IsoOptions& o = ISOOPT();
    struct IntegerCase {
        int32_t index;
        int32_t value;
    };
    for (const IntegerCase& c : {IntegerCase{1, 3275}, {4, 245}, {14, 2}, {22, 150}, {27, 245}, {40, 600},
                                 {42, 3}, {51, 1}, {52, 110}, {89, 2}, {100, 130}, {118, 160}, {2, 0}, {140, 0}}) {
        EXPECT_EQ(o.IOPT[static_cast<std::size_t>(c.index)], c.value) << "IOPT " << c.index;
    }
    struct RealCase {
        int32_t index;
        float value;
    };
    // Some reals share their index with an integer option, but not on one scale: index 4 is 245 as
    // an integer and 2.45 as a real, while index 1 is 3275 in both.
    for (const RealCase& c : {RealCase{4, 2.45F}, {27, 2.45F}, {10, 5.0F}, {11, 5.0F}, {12, 5.0F}, {13, 5.0F},
                              {1, 3275.0F}, {29, 100.0F}}) {
        EXPECT_FLOAT_EQ(o.ROPT[static_cast<std::size_t>(c.index)], c.value) << "ROPT " << c.index;
    }
    EXPECT_EQ(o.trueWord.text(), "TRUE");
    EXPECT_EQ(o.falseWord.text(), "FALSE");
    std::string delimiters;
    for (int32_t k = 1; k <= 5; ++k) delimiters.push_back(static_cast<char>(o.delimiterChars[static_cast<std::size_t>(k)]));
    EXPECT_EQ(delimiters, "@:+.&");
    EXPECT_EQ(o.delimiterKind, 2);
    EXPECT_EQ(o.materialTableState, -1);
    EXPECT_EQ(o.coordinateFlags[7], -1);
    EXPECT_FLOAT_EQ(o.angleTolerance, 0.001F);
    // Starts at 1 so that the 0 below can only come from GTLMES.
    int32_t level = 1;
    GTLMES(level);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(iso_symbol_store().words[kSymbolStateWord], -1);
    // The reset's own part: the bore format of millimetres, no current
    // element to take the world from, the detail lists made afresh.
    EXPECT_EQ(o.IOPT[75], 2);
    EXPECT_EQ(o.axesElementType, name_code("WORL"));
    EXPECT_EQ(o.axesElement, (std::array<int32_t, 2>{0, 0}));
    for (int32_t k = 8; k <= 14; ++k) EXPECT_NE(iso_shared().detailList[static_cast<std::size_t>(k)], 0) << k;

    const IsoSheetTexts& t = ISOTXT();
    EXPECT_EQ(t.slots[23].count, 0);
    EXPECT_EQ(t.slots[200].text(), "TRACED\n PIPE");
    // The count takes in the line break and the blank after it: 6 + 1 + 5 = 12.
    EXPECT_EQ(t.slots[200].count, 12);
    // Slot 213 below is just as wide: 40 characters in nine columns and eight bars between them.
    EXPECT_EQ(t.slots[212].count, 48);
    EXPECT_EQ(t.slots[213].text(), " NO |/FLD|PROC|  ID  |ACCEPT|NO | NO |   |ACCEPT");
    EXPECT_EQ(t.slots[211].text(), "   SITE\nCONNECTION");
    EXPECT_EQ(t.slots[188].text(), "P ");
    EXPECT_EQ(t.slots[69].text(), "DEC");
    EXPECT_EQ(t.slots[300].count, 0);
    EXPECT_EQ(key_text(t.componentTypes[0]), "BEND");
    EXPECT_EQ(key_text(t.componentTypes[13]), "TEE ");
    EXPECT_EQ(key_text(t.componentTypes[29]), "ALL ");
    EXPECT_EQ(key_text(t.spindleKeys[0]), "01SP");
    EXPECT_EQ(key_text(t.spindleKeys[12]), "13SP");
}

TEST_F(IsoOptionRecord, EnteringAgainOrResettingGivesTheSameRecords) {
    // These have to be copies, since ISOOPT and ISOTXT hand back the live records that the next
    // lines change.
    const auto once = std::make_unique<IsoOptions>(ISOOPT());
    const auto texts = std::make_unique<IsoSheetTexts>(ISOTXT());
    ISOOPT().IOPT[14] = 0;
    ISOOPT().ROPT[4] = 3.5F;
    ISOOPT().trueWord.assign("JA");
    ISOOPT().titleTextSet[3] = -1;
    ISOTXT().slots[23].assign("user");
    STLMES(-1);
    int32_t step = 1;
    // A second entry with no ISOEXI between. It must also empty slot 23 again, which TALVEF
    // further down does not do.
    ISSMO(step);
    EXPECT_TRUE(ISOOPT() == *once);
    EXPECT_TRUE(ISOTXT() == *texts);

    // The reset of the definitions leaves the sheet texts as they are.
    ISOOPT().IOPT[40] = 50;
    ISOOPT().fileSet[3] = -1;
    ISOTXT().slots[23].assign("user");
    TALVEF();
    EXPECT_TRUE(ISOOPT() == *once);
    EXPECT_EQ(ISOTXT().slots[23].text(), "user");
}

}  // namespace
}  // namespace krv::testing
