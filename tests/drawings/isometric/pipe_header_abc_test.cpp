// The pipe header's text records for the sample's /P2, with the spool
// prefix and revision options, and the bend radius text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "drawings/isometric/extraction/definitions_reset.h"
#include "drawings/isometric/extraction/pipe_header.h"
#include "drawings/isometric/extraction/transfer_records.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "project_commands_fixture.h"
#include "transfer_section_texts.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// The records written, the date's digits and padding masked.
std::string header_of(std::string_view pipe) {
    reset_transfer_section(kPipeSection);
    go_to_reference(sample_element(pipe));
    PIPEHD();
    std::string line;
    for (const auto& [kind, text] : section_texts(kPipeSection)) {
        std::string shown = text;
        if (kind == -14) {
            for (char& c : shown) {
                if ((c >= '0' && c <= '9') || c == ' ') c = 'd';
            }
        }
        line += std::to_string(kind) + "=" + shown + " ";
    }
    return line;
}

int header_checks() {
    ISSARE();
    TALVEF();
    check_output_line("--- checks");
    check_output_line(header_of("/P2"));
    IsoOptions& options = ISOOPT();
    options.spoolPrefixKind = 1;
    options.spoolPrefix.assign("A*B");
    options.markers[1] = -1;  // the revision raised by one
    check_output_line(header_of("/P2"));
    options.IOPT[39] = 1;  // a spool mode that writes no prefix
    options.bendRadiusValue = 1.5F;
    options.bendRadiusFlags[1] = -1;
    check_output_line(header_of("/P2"));

    // A system's header writes the system attributes and free texts placed
    // on the sheet, the first entry of each slot; a reset empties the list.
    IsoSharedRecord& shared = iso_shared();
    IsoUserPosition attribute;
    attribute.words[1] = 1;
    attribute.words[2] = kSystemAttributeEntry;
    attribute.words[3] = -2500;
    attribute.text = "DESC";
    IsoUserPosition note = attribute;
    note.words[2] = kFreeTextEntry;
    note.words[3] = -2600;
    note.text = "NOTE";
    IsoUserPosition second = note;
    second.text = "LATER";
    store_user_positions({note, attribute, second});
    shared.systemMode = -1;
    shared.systemHeaderDue = -1;
    shared.systemName.assign("SYS1");
    const std::string system = header_of("/P2");
    check_output_line(system.substr(0, system.find(" -6=")));
    // Without a drawing the system attribute has no element to show.
    check_output_line(system.find("-2500=") == std::string::npos ? "no system attribute" : system);
    shared.systemMode = 0;
    TALVEF();
    check_output_line("entries after the reset " + std::to_string(user_positions().size()));
    ISSEXI();
    check_output_line("--- end");
    return 0;
}

std::string attribute_text(int32_t attribute, std::string_view uda, int32_t room) {
    std::vector<int32_t> text(static_cast<std::size_t>(room) + 1, 0);
    TXTATT(attribute, uda, text, room);
    return std::string(text.begin() + 1, text.begin() + 1 + text[0]);
}

// An empty text attribute takes the user-defined attribute of the name,
// cut to one less than the room.
int attribute_text_checks() {
    check_output_line("--- checks");
    go_to_reference(sample_element("/PUMPA"));
    type_command_line(":TAG 'P-101'");
    go_to_reference(sample_element("/PUMPA"));
    check_output_line("[" + attribute_text(name_code("DESC"), "TAG", 20) + "]");
    check_output_line("[" + attribute_text(name_code("DESC"), "TAG", 3) + "]");
    check_output_line("[" + attribute_text(name_code("DESC"), "NOSUCH", 20) + "]");
    check_output_line("--- end");
    return 0;
}

class PipeHeader : public ProjectCommands {};

TEST_F(PipeHeader, AnEmptyAttributeTakesTheUserDefinedOneOfTheName) {
    const Outcome outcome = check_on_design(attribute_text_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out), "--- checks\n[P-101]\n[P-]\n[]\n--- end\n");
}

TEST_F(PipeHeader, ThePipesTextsFollowItsAttributesAndTheOptions) {
    const Outcome outcome = check_on_design(header_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "-6=/P2 -8=0 -10=/PZ -11=/A1 -12=0 -13=TYPE -14=dd/dd/dddd \n"
              "-6=/P2 -7=A?B -8=1 -10=/PZ -11=/A1 -12=0 -13=TYPE -14=dd/dd/dddd \n"
              "-6=/P2 -8=1 -10=/PZ -11=/A1 -12=0 -13=TYPE -14=dd/dd/dddd -23=3 D \n"
              "-25=SYS1 -2600=NOTE\n"
              "no system attribute\n"
              "entries after the reset 0\n"
              "--- end\n");
}

TEST(BendRadiusText, TwiceTheValueWithTheKindWordElseAHundredTimes) {
    IsoOptions& options = ISOOPT();
    const IsoOptions saved = options;
    options.bendRadiusValue = 1.5F;
    options.bendRadiusFlags[1] = -1;
    EXPECT_EQ(bend_radius_text(), "3 D");
    options.bendRadiusValue = 0.75F;
    options.bendRadiusFlags[1] = 0;
    EXPECT_EQ(bend_radius_text(), "75 X");
    options.bendRadiusValue = 0.0F;
    EXPECT_EQ(bend_radius_text(), "");
    options = saved;
}

}  // namespace
}  // namespace krv::testing
