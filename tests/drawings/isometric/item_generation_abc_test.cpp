// Material items of the sample's /ISO-P1: numbers shared by equal items and
// given in first-seen order, the code and description texts of new items
// only, identity by reference, the reset at a pipe start; the record code of
// a component-file run, the scale percentage and implied weld letters.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/lookup_tables/lookup_table.h"
#include "drawings/isometric/extraction/definitions_reset.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/item_store.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"
#include "transfer_section_texts.h"

namespace krv::testing {
namespace {

std::array<int32_t, 2> specification_of(std::string_view component) {
    std::array<int32_t, 2> specification{};
    go_to_reference(sample_element(component));
    read_reference(name_code("SPRE"), specification);
    db_clear_error();
    return specification;
}

// The item of each component in turn, as the handlers ask for it.
std::string items_of(const std::vector<std::string_view>& components) {
    std::string line;
    for (std::string_view component : components) {
        const std::array<int32_t, 2> specification = specification_of(component);
        go_to_reference(sample_element(component));
        IsoItemData data;
        GENITM(specification, 0, data);
        line += std::to_string(data.item) + " ";
    }
    return line;
}

std::string material_texts() {
    std::string line;
    for (const auto& [kind, text] : section_texts(kMaterialTextSection)) line += std::to_string(kind) + "=" + text + "|";
    return line;
}

void start_pipe() {
    reset_transfer_section(kMaterialTextSection);
    reset_transfer_section(kPipeSection);
    iso_shared().pipeFailed = 0;
    start_pipe_items();
}

int item_checks() {
    ISSARE();
    DATINI();
    // The host starts the kernel's reference table with the module; the
    // check's process starts it here, in frames enough for no page to swap.
    int32_t started = 0;
    DTSTRT(64, 64, 0, started);
    IsoOptions& options = ISOOPT();
    // The sample's component names hold no "/", so the item codes are the
    // names as they stand.
    options.optionTrace[0] = -1;
    // No maximum item-code length is checked (an earlier check may have left one).
    options.materialTableState = 0;
    options.drawingTextOn = -1;
    options.drawingTextStyle = 1;
    options.itemCodeModes[0] = -1;
    options.materialTextStyle = 1;
    iso_walk().skipSpecCheck = -1;
    check_output_line("--- checks");

    // Both gaskets share their item; numbers run in first-seen order; only
    // new items write their code and description.
    start_pipe();
    check_output_line(items_of({"/ISO-G0", "/ISO-FL1", "/ISO-G1", "/ISO-EL1", "/ISO-FL2"}));
    check_output_line(material_texts());
    check_output_line("failed " + std::to_string(iso_shared().pipeFailed));
    IsoItemData data;
    go_to_reference(sample_element("/ISO-V1"));
    GENIT1(specification_of("/ISO-V1"), 0, data);
    std::string key;
    for (int32_t c : data.key) key.push_back(static_cast<char>(c));
    check_output_line("valve key " + key + " material " + std::to_string(data.material == pack_key("CS  ")));

    // A new pipe starts again from 1: the reference table of the last pipe
    // is emptied too, so the flange is not known by its old number.
    start_pipe();
    check_output_line(items_of({"/ISO-FL1", "/ISO-G0"}));

    // Without identity by reference, equal code and description share a
    // number even across specification components: the delimiter cuts both
    // codes to "A1". With it, each new component gets its own.
    options.drawingTextOn = 0;
    options.itemCodeModes[0] = 0;
    options.delimiterKind = 1;
    options.delimiterChars[1] = '-';
    start_pipe();
    check_output_line(items_of({"/ISO-G0", "/ISO-FL1", "/ISO-G1"}));
    options.itemCodeFlag = -1;
    start_pipe();
    check_output_line(items_of({"/ISO-G0", "/ISO-FL1", "/ISO-G1"}));
    check_output_line(material_texts());

    // The default item code keeps what follows the first "/": a name
    // without one fails the pipe.
    options.itemCodeFlag = 0;
    options.optionTrace[0] = 0;
    start_pipe();
    const std::string items = items_of({"/ISO-G0"});
    check_output_line(items + "failed " + std::to_string(iso_shared().pipeFailed));
    check_output_line("--- end");
    return 0;
}

class ItemGeneration : public ProjectCommands {};

TEST_F(ItemGeneration, EqualItemsShareANumberInFirstSeenOrderWithinOnePipe) {
    const Outcome outcome = check_on_design(item_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "1 2 1 3 2 \n"
              "-20=A1-GASK-100|-21=GASKETFlat ring gasket, 3 mm, DN100|"
              "-20=A1-FLAN-100|-21=FLANGE WNWeld-neck flange, raised face, DN100|"
              "-20=A1-ELBO-100-LR|-21=ELBOW 90 LR BWElbow 90 deg long radius, butt weld, DN100|\n"
              "failed 0\n"
              "valve key VVFL material 1\n"
              "1 2 \n"
              "1 1 1 \n"
              "1 2 1 \n"
              "-20=A1|-21=|-20=A1|-21=|\n"
              "(33:248) The name A1 holds no \"/\": the pipe cannot be drawn\n"
              "1 failed -1\n"
              "--- end\n");
}

TEST(ItemRecordCode, ASpoolCodeAddsTheComponentSpecificationUnlessItIsSanitary) {
    struct Case {
        const char* spool;
        const char* expected;
    };
    for (const Case& c : {Case{"", "A1-GASK"}, Case{"SANX", "A1-GASK*SANX*"}, Case{"S1", "A1-GASK*S1*A1"}}) {
        EXPECT_EQ(item_record_code("A1-GASK", "*", c.spool, "A1"), c.expected) << c.spool;
    }
    EXPECT_EQ(item_record_code(std::string(130, 'X'), "*", "S1", "A1").size(), kItemCodeChars);
}

TEST(ScalePercentage, OneHundredIsNoScalingAndAValueOutsideIsOneHundred) {
    EXPECT_EQ(scale_percentage_of(100), 0);
    EXPECT_EQ(scale_percentage_of(250), 250);
    EXPECT_EQ(scale_percentage_of(1001), 100);
    EXPECT_EQ(scale_percentage_of(-1), 100);
}

int implied_weld_checks() {
    ISSARE();
    DATINI();
    check_output_line("--- checks");
    IsoWalkWords& walk = iso_walk();
    ISOOPT().continuationBits |= 1 << 3;
    walk.impliedWeld = -1;
    walk.impliedWeldLetter = -2;
    go_to_reference(sample_element("/ISO-W1"));
    int32_t number = 0;
    std::string text;
    GETWLN(number, text, 120);
    check_output_line(std::to_string(number) + " [" + text + "]");
    // A weld of the model has no weld number: the pipe fails.
    walk.impliedWeld = 0;
    GETWLN(number, text, 120);
    check_output_line(std::to_string(number) + " failed " + std::to_string(iso_shared().pipeFailed));
    // A weld the spooling made is numbered by its implied number.
    iso_shared().pipeFailed = 0;
    go_to_reference(sample_element("/P2-W2"));
    DPUTI(name_code("IMPNUM"), 5);
    db_clear_error();
    GETWLN(number, text, 120);
    check_output_line(std::to_string(number) + " [" + text + "] failed " + std::to_string(iso_shared().pipeFailed));
    check_output_line("--- end");
    return 0;
}

TEST_F(ItemGeneration, AnImpliedWeldTakesTheLetterOfItsCounter) {
    const Outcome outcome = check_on_design(implied_weld_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out), "--- checks\n-2 [B]\n(33:618) The weld number of =8193/212 cannot be read\n0 failed -1\n5 [5] failed 0\n--- end\n");
}

// The user's material-text rules join below 256 characters: a text that
// would reach the bound is left out, a later one that fits is taken, and the
// overflow is reported once per item.
int rule_text_checks() {
    type_command_line("ISODRAFT");
    int32_t started = 0;
    DTSTRT(64, 64, 0, started);
    check_output_line("--- checks");
    for (std::size_t length : {200U, 100U, 50U}) {
        type_command_line("ATTEXT '" + std::string(length, 'R') + "' FOR ALL GASK");
    }
    IsoOptions& options = ISOOPT();
    options.optionTrace[0] = -1;
    options.drawingTextOn = 0;
    options.itemCodeModes[0] = 0;
    options.materialTableState = 0;
    start_pipe();
    check_output_line(items_of({"/ISO-G0", "/ISO-FL1"}));
    const auto descriptions = [] {
        for (const auto& [kind, text] : section_texts(kMaterialTextSection)) {
            if (kind == kItemDescriptionKind) check_output_line("description of " + std::to_string(text.size()));
        }
    };
    descriptions();
    // With the detail and material texts before them the whole description
    // is cut below the bound too.
    options.drawingTextOn = -1;
    options.itemCodeModes[0] = -1;
    start_pipe();
    check_output_line(items_of({"/ISO-G0"}));
    descriptions();
    check_output_line("--- end");
    return 0;
}

TEST_F(ItemGeneration, RuleTextsStayBelowTheBoundAndTheOverflowIsReportedOnce) {
    const Outcome outcome = check_on_design(rule_text_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "(33:790) The material rule texts reach 256 characters: the rest is left out\n"
              "1 2 \n"
              "description of 250\n"
              "description of 0\n"
              "(33:790) The material rule texts reach 256 characters: the rest is left out\n"
              "1 \n"
              "description of 255\n"
              "--- end\n");
}

// Part numbers, when the material list numbers parts: a listed one at its
// index, a single one, a list too short for the index and a number below 1.
int part_number_checks() {
    ISSARE();
    DATINI();
    check_output_line("--- checks");
    ISOOPT().IOPT[24] = 10;
    go_to_reference(sample_element("/ISO-V1"));
    DPUTIA(name_code("JNUM"), std::array<int32_t, 2>{4, 7}, 2);
    DPUTI(name_code("ISOSPT"), 3);
    db_clear_error();
    const auto part_of = [](int32_t kind, int32_t index) {
        iso_shared().pipeFailed = 0;
        int32_t item = 12;
        GETPTN(kind, index, item);
        check_output_line(std::to_string(item) + " failed " + std::to_string(iso_shared().pipeFailed));
    };
    part_of(name_code("JNUM"), 2);
    part_of(name_code("ISOSPT"), 0);
    part_of(name_code("JNUM"), 3);
    DPUTI(name_code("ISOSPT"), 0);
    part_of(name_code("ISOSPT"), 0);
    check_output_line("--- end");
    return 0;
}

TEST_F(ItemGeneration, PartNumbersAreAddedInMillionsAndAShortListFailsThePipe) {
    const Outcome outcome = check_on_design(part_number_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "7000012 failed 0\n"
              "3000012 failed 0\n"
              "(33:608) =8193/208 has fewer than 3 part numbers JNUM\n"
              "12 failed -1\n"
              "(33:609) Part number ISOSPT of =8193/208 is 0: it must be above 0\n"
              "12 failed -1\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
