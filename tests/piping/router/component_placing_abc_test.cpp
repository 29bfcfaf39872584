// The router's placing of one component on the sample: /P2/B1's first
// elbow turned, straightened and moved, a valve laid along a line, and the
// refusals. Directions are read back through the router's own p-point
// queries, in the branch's co-ordinates. Each check prints a line; the
// test compares them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "language/values/element_identifiers.h"
#include "parameter_notes.h"
#include "piping/autorouter/router/component_placing.h"
#include "piping/autorouter/router/ppoint_queries.h"
#include "piping/router/router/specification_choice.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

using Triple = std::array<float, 3>;

// Where the element is, its angle, specification and flag, and where its
// two ends point.
std::string placed(std::string_view name) {
    const std::array<int32_t, 2> words = element(name);
    DGOTO(words);
    Triple position{};
    int32_t count = 3;
    DGETRA(name_code("POS"), position, count);
    float angle = 0.0F;
    DGETR(name_code("ANGL"), angle);
    db_clear_error();
    std::array<int32_t, 2> spec{};
    DGETF(name_code("SPRE"), spec);
    db_clear_error();
    int32_t positioned = 0;
    DGETL(name_code("POSI"), positioned);
    db_clear_error();
    Triple at{};
    Triple arrive{};
    Triple leave{};
    int32_t status = 0;
    QROPAR(words, at, arrive, status);
    int32_t leave_status = 0;
    QROPLE(words, at, leave, leave_status);
    return std::string(name) + " at " + triple(position) + " angle " + rounded(angle) + " spec " +
           (spec == element("/A1-ELBO-50-SR") ? "SR" : spec == element("/A1-ELBO-50-LR") ? "LR" : "other") + " posi " + std::to_string(positioned != 0) +
           " arrive " + triple(arrive) + " leave " + triple(leave) + " status " + std::to_string(status) +
           std::to_string(leave_status);
}

int placing_checks() {
    put_line("--- checks");
    const std::array<int32_t, 2> elbow = element("/P2-E1");
    put_line("before " + placed("/P2-E1"));
    int32_t status = -1;
    romsel_forget_arguments();
    // Moved up 200, still rising into the elbow and leaving along +X.
    ROMDEX(elbow, Triple{0, 0, -1}, Triple{1, 0, 0}, Triple{0, 2000, 1200}, -1.0F, status);
    put_line("moved " + std::to_string(status) + " " + placed("/P2-E1"));
    // Turned to 45 degrees: the angle is written and the component is not
    // chosen again.
    constexpr float kHalf = 0.70710678F;
    ROMDEX(elbow, Triple{0, 0, -1}, Triple{kHalf, 0, kHalf}, Triple{0, 2000, 1200}, -1.0F, status);
    put_line("turned " + std::to_string(status) + " " + placed("/P2-E1") + " choices " +
             std::to_string(romsel_last_arguments().calls));
    // Straight: no error here, rolled by the owner's default.
    ROMDEX(elbow, Triple{0, 0, -1}, Triple{0, 0, 1}, Triple{0, 2000, 1300}, -1.0F, status);
    put_line("straight " + std::to_string(status) + " " + placed("/P2-E1"));
    // ROMDEF refuses a straight elbow and changes nothing; a real turn is
    // chosen again from the specification, leave tube last.
    ROMDEF(elbow, Triple{0, 0, -1}, Triple{0, 0, 1}, Triple{0, 2000, 900}, -1.0F, status);
    put_line("full straight " + std::to_string(status) + " " + placed("/P2-E1"));
    ROMDEF(elbow, Triple{0, 0, -1}, Triple{1, 0, 0}, Triple{0, 2000, 1000}, 50.0F, status);
    put_line("full " + std::to_string(status) + " " + placed("/P2-E1") + " choices " +
             std::to_string(romsel_last_arguments().calls) + " last LSTU " +
             std::to_string(romsel_last_arguments().attribute == name_code("LSTU")));
    // A valve along -X: both ends follow the line.
    ROMDEX(element("/P2-V1"), Triple{1, 0, 0}, Triple{-1, 0, 0}, Triple{937, 2000, 1000}, -1.0F, status);
    put_line("valve " + std::to_string(status) + " " + placed("/P2-V1"));
    // A nozzle is no branch member; the backward routine restores the
    // forward mode on the way out.
    ROMDEL(element("/N1"), Triple{1, 0, 0}, Triple{0, 0, 0}, status);
    int32_t backward_status = 0;
    ROMDEB(element("/N1"), Triple{1, 0, 0}, Triple{0, 0, 0}, backward_status);
    put_line("nozzle " + std::to_string(status) + " " + std::to_string(backward_status) + " forward " +
             std::to_string(IDQFOR()));
    put_line("--- end");
    return 0;
}

class ComponentPlacingOnAbc : public ProjectCommands {};

TEST_F(ComponentPlacingOnAbc, ElbowsAndFittingsArePlacedAlongTheirDirections) {
    const Outcome outcome = check_on_design(placing_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // ROMDEX keeps the specification whatever the angle; a straight elbow
    // is rolled by default and ROMDEF refuses it, changing nothing. ROMDEF's
    // new angle chooses the component again for the bore given (the long
    // radius is the specification's first 90-degree elbow of 50).
    EXPECT_EQ(without_parameter_notes(checks_of(outcome.out)),
              "--- checks\n"
              "before /P2-E1 at (0 2000 1000) angle 90 spec SR posi 1 arrive (0 0 -1) leave (1 0 0) status 00\n"
              "moved 0 /P2-E1 at (0 2000 1200) angle 90 spec SR posi 1 arrive (0 0 -1) leave (1 0 0) status 00\n"
              "turned 0 /P2-E1 at (0 2000 1200) angle 45 spec SR posi 1 arrive (0 0 -1) leave (0.707 0 0.707) "
              "status 00 choices 0\n"
              "straight 0 /P2-E1 at (0 2000 1300) angle 0 spec SR posi 1 arrive (0 0 -1) leave (0 0 1) status 00\n"
              "full straight 569 /P2-E1 at (0 2000 1300) angle 0 spec SR posi 1 arrive (0 0 -1) leave (0 0 1) "
              "status 00\n"
              "full 0 /P2-E1 at (0 2000 1000) angle 90 spec LR posi 1 arrive (0 0 -1) leave (1 0 0) status 00 "
              "choices 2 last LSTU 1\n"
              "valve 0 /P2-V1 at (937 2000 1000) angle 0 spec other posi 1 arrive (1 0 0) leave (-1 0 0) status 00\n"
              "nozzle 563 563 forward 1\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
