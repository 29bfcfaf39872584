// Orienting an elbow of the sample project ABC by one of its p-points: the
// angle attribute is found to matter for the elbow's ends and not for a
// tee's, and an orientation that no candidate angle reaches leaves angle and
// orientation exactly as they were; a revolution's angle stops at a full
// turn. Each check prints a line; the test
// compares them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/macro/macro_errors.h"
#include "model/modelling/orient/orientation.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;

void go_to(std::string_view name) { DGOTO(element(name)); }

// The angle and orientation exactly as stored, in hexadecimal floats.
std::string pose() {
    float angle = 0.0F;
    std::array<float, 3> orientation{};
    const bool read = ppoint_reads::real(name_code("ANGL"), angle) &&
                      ppoint_reads::three_reals(name_code("ORI"), orientation);
    char text[160];
    std::snprintf(text, sizeof text, "%d ANGL %a ORI %a %a %a", read ? 1 : 0, static_cast<double>(angle),
                  static_cast<double>(orientation[0]), static_cast<double>(orientation[1]),
                  static_cast<double>(orientation[2]));
    return text;
}

int ppoint_direction_checks() {
    put_line("--- checks");
    go_to("/P100/EL1");
    const std::string before = pose();
    put_line("elbow ends follow its angle " + std::to_string(LVARNG(1, 2)));
    put_line("angle kept " + std::to_string(pose() == before));
    go_to("/T1");
    put_line("tee ends follow its angle " + std::to_string(LVARNG(1, 2)));
    // The arrive p-point asked to point along a direction while it points
    // against the target: every candidate's clauses are parallel.
    go_to("/P100/EL1");
    const std::array<float, 3> direction{0.48F, 0.6F, 0.64F};
    const std::array<float, 3> target{0.0F, 0.0F, 1.0F};
    put_line("no candidate " + std::to_string(LDRANG(1, direction, target)));
    put_line("pose kept " + std::to_string(pose() == before));
    // The segment-graphics trace flag's bit 8 shows the search's directions.
    put_line("--- traced");
    const int32_t flag = MTRSFL(40, 8);
    LDRANG(1, direction, target);
    MTRSFL(40, flag);
    put_line("--- untraced");
    // A solid of revolution turns a full turn at most either way.
    type_command_line("/PUMP");
    type_command_line("NEW REVO /TURNED");
    angle_value().degrees = -400.0F;
    int32_t step = 1;
    ANGLE(step);
    float angle = 0.0F;
    ppoint_reads::real(name_code("ANGL"), angle);
    put_line("revolved by " + std::to_string(static_cast<int>(angle)));
    put_line("--- end");
    return 0;
}

class PpointDirectionOnAbc : public ProjectCommands {};

TEST_F(PpointDirectionOnAbc, AFailedSearchLeavesAngleAndOrientationAsTheyWere) {
    const Outcome outcome = check_on_design(ppoint_direction_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The sample's elbow lacks catalogue parameters its p-points warn about.
    std::string kept;
    for (std::size_t start = 0; start < outcome.out.size();) {
        const std::size_t end = std::min(outcome.out.find('\n', start), outcome.out.size());
        const std::string line = outcome.out.substr(start, end - start);
        if (!line.starts_with("PARAM ")) kept += line + "\n";
        start = end + 1;
    }
    EXPECT_EQ(checks_of(kept),
              "--- checks\n"
              "elbow ends follow its angle 1\n"
              "angle kept 1\n"
              "tee ends follow its angle 0\n"
              "(61,49)   No angle of the element turns the p-point onto the direction\n"
              "no candidate 0\n"
              "pose kept 1\n"
              "--- traced\n"
              "TVDIR = -0.64  0.48 -0.60  RBANG = 126.87\n"
              "RQDIR1 = 0.00  0.00 -1.00  DIR1 = 1.00  0.00 0.00  DIR2 = 1.00  0.00 0.00  BANG = 3.14\n"
              "RBANG = 53.13\n"
              "RQDIR1 = 0.00  0.00 -1.00  DIR1 = 1.00  0.00 0.00  DIR2 = 1.00  0.00 0.00  BANG = 3.14\n"
              "RBANG = 63.43\n"
              "RQDIR1 = 0.00  0.00 -1.00  DIR1 = 1.00  0.00 0.00  DIR2 = 1.00  0.00 0.00  BANG = 3.14\n"
              "RBANG = 116.57\n"
              "RQDIR1 = 0.00  0.00 -1.00  DIR1 = 1.00  0.00 0.00  DIR2 = 1.00  0.00 0.00  BANG = 3.14\n"
              "(61,49)   No angle of the element turns the p-point onto the direction\n"
              "--- untraced\n"
              "/PUMP\n"
              "/TURNED\n"
              "revolved by -360\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
