// Lengths of compound sections on ABC: /CS1 made in /FRAME1 by command with
// the beam's profile, measured before it has a part list, with a list but
// no parts, and with two parts; /CS2 has no profile. Each check prints a
// line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "database/access/section_lengths.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "project_commands_fixture.h"
#include "support/child_lines.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;

// The three lengths of the current compound section, and whether it is
// still current after them.
void measure(const std::string& label) {
    const Ref section = current_reference();
    const int32_t type = current_element_type();
    float length = -1.0F;
    int32_t status = -1;
    std::string line = label;
    GATLEN(section, type, Ref{}, length, status);
    line += " along " + std::to_string(std::lround(length)) + "/" + std::to_string(status);
    GATCTL(name_code("CUTL"), section, type, length, status);
    line += " cut " + std::to_string(std::lround(length)) + "/" + std::to_string(status);
    GATCTL(name_code("STLE"), section, type, length, status);
    line += " steel " + std::to_string(std::lround(length)) + "/" + std::to_string(status);
    line += current_reference() == section ? " kept" : " moved";
    put_line(line);
}

int compound_checks() {
    type_command_line("/FRAME1");
    type_command_line("NEW CSEC /CS1");
    type_command_line("SPRE /STEEL-100X200");
    put_line("--- checks");
    measure("no part list");
    type_command_line("NEW CSLIST /CS1-PARTS");
    type_command_line("/CS1");
    measure("no parts");
    type_command_line("/CS1-PARTS");
    type_command_line("NEW GSEC /CS1-A");
    type_command_line("/CS1");
    measure("one part");
    type_command_line("/CS1-PARTS");
    type_command_line("NEW GSEC /CS1-B");
    type_command_line("/CS1");
    measure("two parts");
    type_command_line("/FRAME1");
    type_command_line("NEW CSEC /CS2");
    measure("no profile");
    put_line("--- end");
    db_clear_error();
    return 0;
}

class CompoundSectionsOnAbc : public ProjectCommands {};

TEST_F(CompoundSectionsOnAbc, LengthsComeThroughThePartList) {
    const Outcome outcome = check_on_design(compound_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // Without parts nothing is measured along; the cut length
              // passes that on, the steel length needs two parts.
              "no part list along 0/204 cut 0/204 steel 0/220 kept\n"
              "/CS1-PARTS\n/CS1\n"  // the commands' echoes
              "no parts along 0/204 cut 0/204 steel 0/220 kept\n"
              "/CS1-PARTS\n/CS1-A\n/CS1\n"
              // Parts without spines add nothing and stop the sum, which
              // is no failure; they have no box to widen the cut length.
              "one part along 0/0 cut 0/220 steel 0/220 kept\n"
              "/CS1-PARTS\n/CS1-B\n/CS1\n"
              // No reference (CREF): the steel length is the p-line's.
              "two parts along 0/0 cut 0/220 steel 0/0 kept\n"
              "/FRAME1\n/CS2\n"
              // No profile, no principal p-line: no cut length, status 0.
              "no profile along 0/204 cut 0/0 steel 0/220 kept\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
