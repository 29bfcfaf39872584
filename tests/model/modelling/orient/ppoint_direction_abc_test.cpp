// Orienting an elbow of the sample project ABC by one of its p-points: the
// angle attribute is found to matter for the elbow's ends and not for a
// tee's, and an orientation that no candidate angle reaches leaves angle and
// orientation exactly as they were. Each check prints a line; the test
// compares them.
#include <gtest/gtest.h>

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
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;

void put_line(const std::string& line) {
    zek_report_pending_error();
    std::fflush(stdout);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

void go_to(std::string_view name) {
    Ref reference{};
    MDENCO(name, reference);
    DGOTO(reference);
}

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
    // The arrive p-point asked to point along the direction it must point
    // against: every candidate's clauses are parallel.
    go_to("/P100/EL1");
    const std::array<float, 3> direction{0.0F, 1.0F, 0.0F};
    const std::array<float, 3> target{0.0F, 0.0F, 1.0F};
    put_line("no candidate " + std::to_string(LDRANG(1, direction, target)));
    put_line("pose kept " + std::to_string(pose() == before));
    put_line("--- end");
    return 0;
}

class PpointDirectionOnAbc : public ProjectCommands {};

TEST_F(PpointDirectionOnAbc, AFailedSearchLeavesAngleAndOrientation) {
    const Outcome outcome = check_on_design(ppoint_direction_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out), "?") << outcome.err;
}

}  // namespace
}  // namespace krv::testing
