// The attribute-setting command on the sample project ABC (/S1 SITE > /Z1
// ZONE > /E1, /E2 and an unnamed EQUI), opened by the project commands in a
// child process that types each line into the module's command entry, as the
// host does, and reads the values stored back through the kernel. Each check
// prints a line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// "label: v1 v2 ..." of the element's reals, rounded to a tenth.
void show_reals(std::string_view element, std::string_view attribute, int32_t count) {
    std::array<int32_t, 2> reference{};
    MDENCO(element, reference);
    DGOTO(reference);
    std::vector<float> values(static_cast<std::size_t>(count));
    if (count == 1) {
        DGETR(pack_name_or_key(attribute), values[0]);
    } else {
        DGETRA(pack_name_or_key(attribute), values, count);
    }
    std::string line = std::string(element) + " " + std::string(attribute) + ":";
    if (db_last_error() != 0) line += " error " + std::to_string(db_last_error());
    db_clear_error();
    for (const float v : values) {
        char number[32];
        std::snprintf(number, sizeof number, " %.1f", static_cast<double>(v) + 0.0);
        line += number;
    }
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

void show_text(std::string_view element, std::string_view attribute) {
    std::array<int32_t, 2> reference{};
    MDENCO(element, reference);
    DGOTO(reference);
    std::array<int32_t, 120> letters{};
    int32_t length = static_cast<int32_t>(letters.size());
    DGETA(pack_name_or_key(attribute), letters, length);
    db_clear_error();
    std::string line = std::string(element) + " " + std::string(attribute) + ": '";
    for (int32_t i = 0; i < length; ++i) line.push_back(static_cast<char>(letters[static_cast<std::size_t>(i)]));
    while (line.back() == ' ') line.pop_back();
    std::fputs((line + "'\n").c_str(), stdout);
    std::fflush(stdout);
}

void label(std::string_view text) {
    std::fputs((std::string("--- ") + std::string(text) + "\n").c_str(), stdout);
    std::fflush(stdout);
}

int assignment_checks() {
    label("checks");
    for (const std::string_view line : {"/Z1", "POS E 1000", "/E1", "POS E 100 WRT /Z1"}) type_command_line(line);
    show_reals("/Z1", "POS", 3);
    show_reals("/E1", "POS", 3);
    type_command_line("POS E 100 WRT /*");
    show_reals("/E1", "POS", 3);
    type_command_line("ORI Y IS E AND Z IS U");
    show_reals("/E1", "ORI", 3);
    type_command_line("DESC 'Feed pump'");
    show_text("/E1", "DESC");
    // A new element and its attributes, as a data listing writes them.
    for (const std::string_view line : {"NEW BOX /B9", "XLEN 500", "YLEN 300", "ZLEN 200", "END"}) type_command_line(line);
    show_reals("/B9", "XLEN", 1);
    show_reals("/B9", "YLEN", 1);
    show_reals("/B9", "ZLEN", 1);
    type_command_line("/B9");
    type_command_line("ATTRIB XLEN NUM 1 TO 1 = 600");
    show_reals("/B9", "XLEN", 1);
    label("inches");
    type_command_line("UNITS DISTANCE INCH");
    type_command_line("XLEN 10");
    show_reals("/B9", "XLEN", 1);
    type_command_line("UNITS DISTANCE MM");
    label("branch");
    for (const std::string_view line : {"/Z1", "NEW PIPE /P9", "NEW BRAN /R9", "HDIR E"}) type_command_line(line);
    show_reals("/R9", "HDIR", 3);
    type_command_line("HDIR E 100");
    show_reals("/R9", "HDIR", 3);
    label("end");
    return 0;
}

class AssignmentOnAbc : public ProjectCommands {};

TEST_F(AssignmentOnAbc, CommandLinesStoreTheirValues) {
    // As the host opens it: the model database writable.
    const Outcome outcome = check_on_design(assignment_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    // The navigation lines echo the element reached; the setting lines print
    // nothing unless refused.
    EXPECT_EQ(outcome.out.substr(at),
              "--- checks\n/Z1\n/E1\n"
              "/Z1 POS: 1000.0 0.0 0.0\n"
              "/E1 POS: 100.0 0.0 0.0\n"
              // E 100 of the world is 900 west of /Z1, the owner.
              "/E1 POS: -900.0 0.0 0.0\n"
              "/E1 ORI: 0.0 0.0 -90.0\n"
              "/E1 DESC: 'Feed pump'\n"
              "/B9\n/E1\n"
              "/B9 XLEN: 500.0\n/B9 YLEN: 300.0\n/B9 ZLEN: 200.0\n"
              "/B9\n/B9 XLEN: 600.0\n"
              "--- inches\n/B9 XLEN: 254.0\n"
              "--- branch\n/Z1\n/P9\n/R9\n"
              "/R9 HDIR: 1.0 0.0 0.0\n"
              "(2,10)    The attribute holds a value of another kind\n In line 26 of Command/Form Input\nHDIR E 100\n"
              "/R9 HDIR: 1.0 0.0 0.0\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
