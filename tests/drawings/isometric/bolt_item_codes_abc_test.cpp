// Bolt item codes read from numbered user-defined attributes on a copy of
// ABC whose dictionary holds :BCODE on specification components and :BCODE1
// and :BCODE2 on bolt length tables: the code is the word at the place of
// the bolt's length in /C-BOLT-LEN, the words running on from one attribute
// into the next; a fixed length reads :BCODE itself.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/lookup_tables/lookup_table.h"
#include "drawings/isometric/extraction/definitions_reset.h"
#include "drawings/isometric/extraction/flange_joint.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/item_store.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "drawings/isometric/options/iso_options.h"
#include "project_commands_fixture.h"
#include "sample_user_attributes.h"
#include "system/text/name_codes.h"
#include "transfer_section_texts.h"

namespace krv::testing {
namespace {

std::string with_bolt_codes(const std::string& text) {
    return with_user_attributes(text, {{"BCODE", "SPCO", 20, ":BCO"},
                                       {"BCODE1", "BLTB", 40, ":BC1"},
                                       {"BCODE2", "BLTB", 40, ":BC2"}});
}

std::string code_of(float length, bool fixed) {
    std::string code;
    std::array<int32_t, 2> table{};
    std::string name;
    int32_t error = 0;
    BLTITC(sample_element("/C-BOLT-M16"), length, fixed, code, table, name, error);
    std::string line = std::to_string(error) + " [" + code + "] " + name;
    if (table == sample_element("/C-BOLT-LEN")) line += " on the table";
    return line;
}

// The design module may write the catalogue, so that the check sets the
// attributes' values as a catalogue administrator would.
std::string with_catalogue_written(const std::string& text) {
    std::string edited = text;
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"CMMO  TYNU 2  MODE \"R\"", "CMMO  TYNU 2  MODE \"Write\""},
                                   {"MODACC  TYNU 2  MACCV 1", "MODACC  TYNU 2  MACCV 3"}}) {
        const std::size_t at = edited.find(from);
        if (at != std::string::npos) edited.replace(at, from.size(), to);
    }
    return edited;
}

int bolt_item_code_checks() {
    type_command_line("/C-BOLT-LEN");
    type_command_line(":BCODE1 'S40 S45  S50'");
    type_command_line(":BCODE2 '  S55 S60 S65 S70'");
    type_command_line("/A1-STUD-16");
    type_command_line(":BCODE 'STUD-FIXED'");
    type_command_line("ISODRAFT");
    check_output_line("--- checks");
    ISOOPT().itemCodeAttribute = pack_name_or_key(":BCO");
    // /C-BOLT-LEN: 40 45 50 55 60 65 70 80 90 100.
    check_output_line(code_of(40.0F, false));
    check_output_line(code_of(52.5F, false));
    check_output_line(code_of(70.0F, false));
    // Past the words of both attributes: the third is missing.
    check_output_line(code_of(75.0F, false));
    // Longer than every standard length.
    check_output_line(code_of(101.0F, false));
    go_to_reference(sample_element("/A1-STUD-16"));
    check_output_line(code_of(52.5F, true));

    // The bolt item takes the code as it stands (no length digits are
    // added); a length past the table gives no code and says why.
    ISSARE();
    DATINI();
    int32_t started = 0;
    DTSTRT(64, 64, 0, started);
    reset_transfer_section(kMaterialTextSection);
    start_pipe_items();
    for (const float length : {52.5F, 55.0F, 120.0F}) {
        iso_walk().boltLength = length;
        const int32_t item = GETIND(sample_element("/C-BOLT-M16"), sample_element("/A1-STUD-16"), false);
        check_output_line("item " + std::to_string(item));
    }
    std::string texts;
    for (const auto& [kind, text] : section_texts(kMaterialTextSection)) {
        if (kind == -20) texts += text + "|";
    }
    check_output_line(texts);
    check_output_line("--- end");
    return 0;
}

class BoltItemCodes : public ProjectCommands {
protected:
    void SetUp() override { set_up_with_edits({{"abc005.txt", with_bolt_codes}, {"abcsys.txt", with_catalogue_written}}); }
};

TEST_F(BoltItemCodes, TheCodeIsTheWordOfTheBoltLengthsPlaceAmongTheNumberedAttributes) {
    const Outcome outcome = check_on_design(bolt_item_code_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "0 [S40] BCODE1 on the table\n"
              "0 [S55] BCODE2 on the table\n"
              "0 [S70] BCODE2 on the table\n"
              "1 [] BCODE3 on the table\n"
              "1 [] BCODE on the table\n"
              "0 [STUD-FIXED] BCODE\n"
              "item 1\n"
              "item 1\n"
              "(33:493) The item code :BCODE of the table BLTB /C-BOLT-LEN cannot be read for SPCO /A1-STUD-16\n"
              "item 2\n"
              "S55||\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
