// The user material table's values of one component on a copy of ABC whose
// dictionary holds the tube and bolt versions of :TAG: each column's values
// as text records of its own kind, neither cut to the column's width nor
// centred in it; a tube's or a bolt's column reads the version of the
// user-defined attribute with "TUB" or "BLT" after its name, a name already
// ending so is taken as it stands.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/options/iso_options.h"
#include "project_commands_fixture.h"
#include "sample_user_attributes.h"
#include "system/text/name_codes.h"
#include "transfer_section_texts.h"

namespace krv::testing {
namespace {

constexpr int32_t kFlangeCategory = 9;
constexpr int32_t kBoltCategory = 28;
constexpr int32_t kTubeCategory = 29;

// The sample's dictionary with :TAGTUB and :TAGBLT on flanges.
std::string with_tube_and_bolt_tags(const std::string& text) {
    return with_user_attributes(text, {{"TAGTUB", "FLAN", 20, ""}, {"TAGBLT", "FLAN", 20, ""}});
}

std::string material_records(int32_t category, std::string_view component) {
    reset_transfer_section(kPipeSection);
    std::array<int32_t, 2> specification{};
    go_to_reference(sample_element(component));
    read_reference(name_code("SPRE"), specification);
    db_clear_error();
    MTLATT(category, sample_element(component), specification);
    std::string line;
    for (const auto& [kind, text] : section_texts(kPipeSection)) line += std::to_string(kind) + "=" + text + "|";
    return line;
}

int material_attribute_checks() {
    type_command_line("/ISO-FL1");
    type_command_line(":TAGTUB 'TUBE-TAG-7'");
    type_command_line(":TAGBLT 'BOLT-TAG-2'");
    go_to_reference(sample_element("/ISO-FL1"));
    DPUTL(name_code("FLLSET"), -1);
    db_clear_error();
    type_command_line("ISODRAFT");
    check_output_line("--- checks");
    ISOOPT().trueWord.assign("Y");
    // Each column narrower than its values.
    type_command_line("MATTABLE COLUMN 1 WIDTH 3 ATTRIBUTE :TAG FOR TUBE");
    type_command_line("MATTABLE COLUMN 2 WIDTH 3 ATTRIBUTE :TAG FOR BOLT");
    type_command_line("MATTABLE COLUMN 3 WIDTH 3 ATTRIBUTE :TAGTUB FOR ALL");
    type_command_line("MATTABLE COLUMN 4 WIDTH 5 ATTRIBUTE FLLSET FOR ALL");
    check_output_line("tube " + material_records(kTubeCategory, "/ISO-FL1"));
    check_output_line("bolt " + material_records(kBoltCategory, "/ISO-FL1"));
    check_output_line("flange " + material_records(kFlangeCategory, "/ISO-FL1"));
    check_output_line("--- end");
    return 0;
}

class MaterialAttributes : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc005.txt", with_tube_and_bolt_tags}}); }
};

TEST_F(MaterialAttributes, TubesAndBoltsReadTheirOwnVersionOfAUserAttributeAndNoValueIsCut) {
    const Outcome outcome = check_on_design(material_attribute_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "tube -1001=TUBE-TAG-7|-1003=TUBE-TAG-7|-1004=Y|\n"
              // "TAGTUBBLT" is no attribute: the bolt passes column 3 over.
              "bolt -1002=BOLT-TAG-2|-1004=Y|\n"
              // Any other category reads the name as it stands.
              "flange -1003=TUBE-TAG-7|-1004=Y|\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
