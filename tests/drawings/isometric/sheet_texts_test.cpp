// The texts, attribute values and tables placed on the isometric sheet: the
// slots they take, the sizes and columns corrected, and the commands and
// report of the sub-mode's grammar.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "command_trace.h"
#include "isometric_grammar.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/option_queries.h"
#include "drawings/isometric/options/output_components.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "language/macro/valact/value_actions.h"
#include "module/sp/token_accessors.h"
#include "query/query_actions.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

// Each test starts with cleared sheet text words and its own memory area for the user positions.
// The tests then reach the same state by two routes: directly, through numbered TXTPOS steps
// around the pending values, or through whole commands whose replies are compared. Either way the
// results are read back from the user position list, the table columns or the words themselves.
class SheetTexts : public IsometricCommandTest {
protected:
    void SetUp() override {
        IsometricCommandTest::SetUp();
        iso_sheet_text_words() = IsoSheetTextWords{};
        iso_attribute_texts().clear();
        iso_shared().userPosList = 0;
        iso_shared().boxColumnList.fill(0);
        // HCRTAR fills area_ with the handle of the new area, so it must run before the handle is
        // put into the shared record.
        HCRTAR(" ", area_);
        iso_shared().area(IsoArea::UserPositions) = area_;
    }
    void TearDown() override {
        IsoSharedRecord& shared = iso_shared();
        // The shared record outlives the test, so its list and area handles are zeroed before
        // HDLTAR deletes the area they refer to.
        shared.userPosList = 0;
        shared.boxColumnList.fill(0);
        shared.area(IsoArea::UserPositions) = 0;
        HDLTAR(area_);
        iso_sheet_text_words() = IsoSheetTextWords{};
        IsometricCommandTest::TearDown();
    }
    static void step(int32_t n) { TXTPOS(n); }
    // Places one free text: the pending text and slot are filled in after step 1 and before step
    // 14, which takes them up.
    static void free_text(const std::string& text) {
        step(1);
        iso_sheet_text_words().pending.freeText = text;
        iso_sheet_text_words().pending.slot = 1;
        step(14);
    }
    int32_t area_ = 0;
};

TEST_F(SheetTexts, FreeTextsShareASlotAndAHundredIsTheLimit) {
    free_text("A");
    free_text("A");
    std::vector<IsoUserPosition> list = user_positions();
    ASSERT_EQ(list.size(), 2U);
    // The list holds the slot negated, so slot 2600 reads as -2600.
    EXPECT_EQ(list[0].words[3], -2600);
    EXPECT_EQ(list[1].words[3], -2600);  // the same text takes the same slot
    EXPECT_EQ(list[0].words[2], kFreeTextEntry);

    // "A" already holds slot 2600, so T1 to T99 take 2601 to 2699 and use up the hundred.
    for (int i = 1; i < 100; ++i) free_text("T" + std::to_string(i));
    EXPECT_EQ(iso_sheet_text_words().textCounter, 2699);
    // Reading the output also empties it, so the later search sees only what follows.
    printed_requests();
    reported_lines();
    const std::size_t before = user_positions().size();
    // Removing a text gives no slot back: only deleting them all resets the counter.
    iso_sheet_text_words().pending.freeText = "T5";
    step(5);
    free_text("T100");
    EXPECT_EQ(user_positions().size(), before);
    EXPECT_NE((printed_requests() + reported_lines()).find("100 text"), std::string::npos);

    iso_sheet_text_words().pending.deletionKind = 0;
    step(4);
    EXPECT_TRUE(user_positions().empty());
    EXPECT_EQ(iso_sheet_text_words().textCounter, kFreeTextCounter);
}

TEST_F(SheetTexts, CharacterSizesAreKeptWithinTheirLimits) {
    struct Case {
        float size;
        int32_t height;
        bool message;
    };
    // Heights are hundredths of the size: 3.5 gives 350. 120 is cut to 9900 and 1 raised to 140,
    // each with a message, while zero gives 210 silently.
    for (const Case& c : {Case{0.0F, 210, false}, Case{120.0F, 9900, true}, Case{1.0F, 140, true}, Case{3.5F, 350, false}}) {
        TKSVLR(c.size);
        int32_t s = 1;
        CHSIZE(s);
        EXPECT_EQ(iso_sheet_text_words().pending.charHeight, c.height) << c.size;
        EXPECT_EQ((printed_requests() + reported_lines()).empty(), !c.message) << c.size;
    }
}

TEST_F(SheetTexts, TableColumnsFillTheGapAndFitTheirHeadings) {
    EXPECT_EQ(command("TEXT BOX TWO AT 10 20"), "");
    // Column 5 is asked for while the table has no columns, so columns 1 to 4 are made empty with
    // width 4. Width 3 cannot hold the 8 characters of REVISION and becomes 8.
    const std::string said = command("TABLE TWO COLUMN 5 HEADING 'REVISION' WIDTH 3");
    EXPECT_NE(said.find("(33:595) The width 3 is below the heading's 8 characters"), std::string::npos) << said;
    EXPECT_NE(said.find("(33:599) The revision table's column 4 is made empty"), std::string::npos) << said;
    const std::vector<IsoTableColumn> columns = table_columns(2);
    ASSERT_EQ(columns.size(), 5U);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(columns[static_cast<std::size_t>(c)].width, 4);
    EXPECT_EQ(columns[4].width, 8);  // widened to its heading
    EXPECT_EQ(columns[4].heading, "REVISION");
    // Box THREE was never placed, so its table is refused.
    EXPECT_NE(command("TABLE THREE COLUMN 1 WIDTH 4").find("system table is not placed"), std::string::npos);

    const std::string report = command("Q TEXTS BOX TWO");
    EXPECT_NE(report.find("BOX TWO AT X 10 Y 20"), std::string::npos) << report;
    EXPECT_NE(report.find("\nTABLE BOX TWO COLUMN 1 HEADING NOHEADING NOATTRIBUTE WIDTH 4\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\nTABLE BOX TWO COLUMN 5 HEADING 'REVISION' NOATTRIBUTE WIDTH 8\n"), std::string::npos) << report;
}

TEST_F(SheetTexts, TheCommandPlacesAndReportsAFreeText) {
    EXPECT_EQ(command("TEXT FREE 'NOTE' AT 100 50 CHARSIZE 3.5 ALIGN LEFT ANGLE 90"), "");
    const std::vector<IsoUserPosition> list = user_positions();
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0].text, "NOTE");
    // Positions and character size are held in hundredths, 100 as 10000 and 3.5 as 350, but the
    // angle stays in whole degrees.
    EXPECT_EQ(list[0].words[4], 10000);
    EXPECT_EQ(list[0].words[7], 350);
    EXPECT_EQ(list[0].words[13], 90);
    EXPECT_EQ(list[0].words[18], 1);
    EXPECT_EQ(command("Q TEXTS"), "TEXT FREE 'NOTE' AT X 100 Y 50 ALIGN LEFT OFFSET X 0 Y 0 CHARSIZE 3.5 ANGLE 90\n");
    // A refused angle must leave nothing behind: the list still holds only NOTE.
    EXPECT_NE(command("TEXT ITEM 'X' ANGLE 400").find("0 to 360"), std::string::npos);
    EXPECT_EQ(user_positions().size(), 1U);
}

}  // namespace
}  // namespace krv::testing
