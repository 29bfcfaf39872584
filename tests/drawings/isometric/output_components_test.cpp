// The output components, the user material table and the dynamic detail
// parameters: what the commands of the sub-mode's grammar keep, what they
// refuse, and how the queries report it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "command_trace.h"
#include "isometric_grammar.h"
#include "database/dictionary/attribute_operand.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/option_queries.h"
#include "drawings/isometric/options/output_components.h"
#include "drawings/isometric/options/user_material_table.h"
#include "language/macro/valact/value_actions.h"
#include "query/query_actions.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

// Types commands of the sub-mode's grammar and checks three things: the reply, the record the
// command filled, and what the matching Q command prints. Set-up creates the two areas and stores
// their numbers in iso_shared before any command runs. The records are global, so reset() clears
// them on both sides of a test. A command that says ATTRIBUTE takes its attribute from the shared
// operand, so attribute() has to be called before it.
class OutputComponents : public IsometricCommandTest {
protected:
    void SetUp() override {
        IsometricCommandTest::SetUp();
        DATINI();
        iso_option_defaults();
        for (IsoArea a : {IsoArea::OutputComps, IsoArea::UserMaterialList}) {
            int32_t area = 0;
            HCRTAR(" ", area);
            iso_shared().area(a) = area;
        }
        reset();
    }
    void TearDown() override {
        attribute_operand() = AttributeOperand{};
        // Clears the list numbers before the areas are deleted, so that none is left over for the
        // next test.
        reset();
        for (IsoArea a : {IsoArea::OutputComps, IsoArea::UserMaterialList}) {
            HDLTAR(iso_shared().area(a));
            iso_shared().area(a) = 0;
        }
        IsometricCommandTest::TearDown();
    }
    static void reset() {
        iso_output_components() = IsoOutputComponents{};
        iso_shared().outputComponentLists.fill(0);
        iso_shared().userMatColumnLists.fill(0);
        iso_user_material_table() = IsoUserMaterialTable{};
        iso_dynamic_details() = IsoDynamicDetails{};
    }
    // The attribute the next <ATT> token names, as its syntax leaves it.
    static void attribute(std::string_view name) {
        // Starts from an empty operand, so nothing of the attribute named before it stays behind.
        attribute_operand() = AttributeOperand{};
        attribute_operand().key = pack_name(name);
        attribute_operand().type = 4;
    }
};

TEST_F(OutputComponents, ComponentsKeepTheirAttributesUntilRemoved) {
    attribute("NAME");
    // One command serves both components: each gets number 3, mode TWO and the attribute.
    EXPECT_EQ(command("OUTCOMP VALV FLAN NUMBER 3 ATTRIBUTE NAME MODE TWO"), "");
    const IsoOutputComponents& c = iso_output_components();
    EXPECT_EQ(c.table[20][0], 1);  // VALV used
    EXPECT_EQ(c.table[20][1], 3);
    EXPECT_EQ(c.table[20][2], 2);
    ASSERT_EQ(component_attributes(9).size(), 1U);  // FLAN
    EXPECT_EQ(component_attributes(9)[0].text, "NAME");
    EXPECT_NE(c.outputComponentsOn, 0);
    // The reply follows the table's rows, so FLAN in row 9 comes before VALV in row 20 although it
    // was typed second. TWO appears twice, once after the number and once after the attribute.
    EXPECT_EQ(command("Q OUTCOMP"), "OUTCOMP FLAN NUMBER 3 TWO NAME TWO\nOUTCOMP VALV NUMBER 3 TWO NAME TWO\n");
    // Both components use number 3, yet it is listed once.
    EXPECT_EQ(command("Q OUTCOMP NUMBERS"), "NUMBER 3\n");

    attribute("NAME");
    EXPECT_EQ(command("OUTCOMP VALV NUMBER 3 ATTRIBUTE NAME REMOVE NUMBER"), "");
    EXPECT_EQ(c.table[20][0], 0);  // its list emptied and its number gone: the component goes
    EXPECT_EQ(c.table[9][0], 1);
    EXPECT_EQ(command("OUTCOMP OFF"), "");
    // FLAN was still in use before the switch, but the reply names no component.
    EXPECT_EQ(command("Q OUTCOMP"), "OUTCOMP OFF\n");
    EXPECT_EQ(c.outputComponentsOn, 0);
}

TEST_F(OutputComponents, TheFiftyFirstPendingAttributeIsRefused) {
    for (int32_t n = 1; n <= 50; ++n) EXPECT_TRUE(add_pending_component_attribute({n, 0, 0, 0, "A" + std::to_string(n)}));
    // The list is full here, yet a repeat is accepted: it needs no new place, and the size stays
    // at 50.
    EXPECT_TRUE(add_pending_component_attribute({7, 0, 0, 0, "A7"}));  // already pending
    EXPECT_FALSE(add_pending_component_attribute({51, 0, 0, 0, "A51"}));
    EXPECT_EQ(iso_output_components().pending.size(), 50U);
    // The message is looked for in both outputs joined, so the test does not depend on which one
    // carries it.
    EXPECT_NE((printed_requests() + reported_lines()).find("(33:421)"), std::string::npos);

    int32_t step = 5;
    DIRECN(step);
    step = 28;
    COMPON(step);
    // Both fields were 0 after reset(), so this shows that steps 5 and 28 set nothing.
    EXPECT_EQ(iso_output_components().directionOption, 0);
    EXPECT_EQ(iso_output_components().componentKind, 0);
}

TEST_F(OutputComponents, AMaterialColumnFillsTheColumnsBeforeIt) {
    attribute("NAME");
    EXPECT_EQ(command("MATTABLE COLUMN 3 KIND FOUR HEADING 'QTY' WIDTH 6 ATTRIBUTE NAME FOR VALV"), "");
    const IsoUserMaterialTable& t = iso_user_material_table();
    // Only column 3 was typed. Columns 1 and 2 are filled with width 4 and kind 7 so that the
    // table has no gap, and the count becomes 3.
    for (int c : {1, 2}) {
        EXPECT_EQ(t.columns[static_cast<std::size_t>(c)].width, 4) << c;
        EXPECT_EQ(t.columns[static_cast<std::size_t>(c)].kind, 7) << c;
    }
    EXPECT_EQ(t.columns[3].heading.text(), "QTY");
    EXPECT_EQ(t.count, 3);
    // The width typed with KIND FOUR is kept here as well as in the column's output.
    EXPECT_EQ(t.kind4Width, 6);
    EXPECT_NE(iso_shared().userMatColumnLists[3], 0);
    const std::string widths = command("Q ISO MATTABLE 1 ISO COUNT 3 ISO MATTABLEWIDTHS");
    EXPECT_NE(widths.find("QTY                  [6] FOR VALV"), std::string::npos) << widths;
    EXPECT_NE(command("MATTABLE COLUMN 21").find("(33,573)"), std::string::npos);
    // The refused column 21 must not raise the count or fill the columns up to it.
    EXPECT_EQ(t.count, 3);
}

TEST_F(OutputComponents, DynamicDetailsRefuseAnAngleOutOfRange) {
    attribute("NAME");
    EXPECT_EQ(command("DYNDETAIL PIPE /P2 ATTRIBUTE NAME X 10 Y 20 ANGLE 45"), "");
    attribute("NAME");
    // Names the same pipe and attribute with an angle of 181. The refusal must leave the first
    // command's entry as it was, still the only one and still at 45.
    const std::string refused = command("DYNDETAIL PIPE /P2 ATTRIBUTE NAME ANGLE 181");
    EXPECT_NE(refused.find("(33:728)"), std::string::npos) << refused;
    const IsoDynamicDetails& d = iso_dynamic_details();
    ASSERT_EQ(d.pipes.size(), 1U);
    // The name is kept without its slash, which the query puts back.
    EXPECT_EQ(d.pipes[0].name, "P2");
    ASSERT_EQ(d.pipes[0].entries.size(), 1U);
    EXPECT_EQ(d.pipes[0].entries[0].angle, 45);
    // No size was typed, so the 25 is the value an entry gets by default.
    EXPECT_EQ(command("Q DYNDETAIL"), "DYNDETAIL PIPE /P2\nATTRIBUTE NAME X 10 Y 20 SIZE 25 ANGLE 45\n");
    EXPECT_EQ(command("DYNDETAIL CLEAR"), "");
    EXPECT_EQ(command("Q DYNDETAIL"), "No dynamic details are defined\n");
}

}  // namespace
}  // namespace krv::testing
