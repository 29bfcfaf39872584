// Lengths of sections along their spines on ABC: the generic section /RAIL
// given the beam's profile, and /CS1 made in /FRAME1 by command with that
// profile, measured before it has a part list, with a list but no parts,
// with two parts and as the parts gain spines; /CS2 has no profile. Each
// check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "database/access/section_lengths.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "project_commands_fixture.h"
#include "support/child_lines.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;

Ref named(const char* name) {
    Ref found{};
    MDENCO(name, found);
    db_clear_error();
    return found;
}

std::string along(const Ref& pline) {
    const Ref section = current_reference();
    float length = -1.0F;
    int32_t status = -1;
    GATLEN(section, current_element_type(), pline, length, status);
    return " along " + std::to_string(std::lround(length)) + "/" + std::to_string(status);
}

// The three lengths of the current compound section, and whether it is
// still current after them.
void measure(const std::string& label) {
    const Ref section = current_reference();
    const int32_t type = current_element_type();
    float length = -1.0F;
    int32_t status = -1;
    std::string line = label + along(Ref{});
    GATCTL(name_code("CUTL"), section, type, length, status);
    line += " cut " + std::to_string(std::lround(length)) + "/" + std::to_string(status);
    GATCTL(name_code("STLE"), section, type, length, status);
    line += " steel " + std::to_string(std::lround(length)) + "/" + std::to_string(status);
    line += current_reference() == section ? " kept" : " moved";
    put_line(line);
}

// A spine of two points along the part's own X, and the part's profile.
void spine(const std::string& part, const std::string& to) {
    type_command_line(part);
    type_command_line("SPRE /STEEL-100X200");
    type_command_line("NEW SPINE");
    type_command_line("NEW POINSP");
    type_command_line("POS E 0 N 0 U 0");
    type_command_line("NEW POINSP");
    type_command_line("POS E " + to + " N 0 U 0");
    type_command_line("/CS1");
}

int compound_checks() {
    type_command_line("/FRAME1");
    type_command_line("NEW CSEC /CS1");
    type_command_line("SPRE /STEEL-100X200");
    put_line("--- checks");
    type_command_line("/RAIL");
    type_command_line("SPRE /STEEL-100X200");
    put_line("rail" + along(Ref{}) + along(named("/C-PROF-ROS")) + along(named("/C-PROF-LOS")));
    type_command_line("/CS1");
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
    // The parts run along spines of 1000 and 1500 from their own origins,
    // with the beam's profile.
    spine("/CS1-B", "1500");
    measure("one spine");
    spine("/CS1-A", "1000");
    measure("two spines");
    put_line("compound" + along(named("/C-PROF-ROS")));
    type_command_line("/CS1-A");
    put_line("part" + along(Ref{}));
    type_command_line("/CS1");
    for (const char* referred : {"/C-PROF-PTS", "/BEAM1"}) {
        put_line("refers to " + std::string(referred) +
                 (db_put_reference(name_code("CREF"), named(referred)) == 1 ? "" : " not stored"));
        measure("  ");
    }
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
              "/RAIL\n"
              // The rail's half circle of radius 1000 along its joint line,
              // and along the p-lines 50 outside and inside it.
              "rail along 3142/0 along 3299/0 along 2985/0\n"
              "/CS1\n"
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
              "/CS1-B\nSPINE 1 of GSEC /CS1-B\nPOINSP 1 of SPINE 1 of GSEC /CS1-B\n"
              "POINSP 2 of SPINE 1 of GSEC /CS1-B\n/CS1\n"
              // /CS1-B stands first in the list: its 1500 count, then
              // /CS1-A, without a spine, stops the sum and has no box.
              "one spine along 1500/0 cut 1500/220 steel 1500/0 kept\n"
              "/CS1-A\nSPINE 1 of GSEC /CS1-A\nPOINSP 1 of SPINE 1 of GSEC /CS1-A\n"
              "POINSP 2 of SPINE 1 of GSEC /CS1-A\n/CS1\n"
              // Both parts: 1500 + 1000. The parts' boxes in their own
              // frames reach 200 (the profile's largest extent) below and
              // above their straight spines, which widen the cut length.
              "two spines along 2500/0 cut 2900/0 steel 2500/0 kept\n"
              // A p-line off the joint line runs as long along straight
              // parts.
              "compound along 2500/0\n"
              // A part alone, along its joint line.
              "/CS1-A\npart along 1000/0\n/CS1\n"
              // The catalogue set's p-lines are visited, but the p-line
              // library sets no compound in space: no overhang is measured.
              // An element outside the catalogue is not measured against.
              "refers to /C-PROF-PTS\n"
              "   along 2500/0 cut 2900/0 steel 2500/0 kept\n"
              "refers to /BEAM1\n"
              "   along 2500/0 cut 2900/0 steel 2500/0 kept\n"
              "/FRAME1\n/CS2\n"
              // No profile, no principal p-line: no cut length, status 0.
              "no profile along 0/204 cut 0/0 steel 0/220 kept\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
