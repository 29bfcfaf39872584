// The steps of the moves that no command of the grammar sends, run on the
// sample project ABC opened as the host opens it: a marked point as the
// moving point (a p-point of the elbow, a construction pin), the route
// direction found and refused, the target plane at a marked point's end or
// at a given position, and the predecessor's extent added to a clearance.
// Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/macro/macro_errors.h"
#include "model/modelling/pins/pin_table.h"
#include "model/modelling/position/given_values.h"
#include "model/modelling/position/moves.h"
#include "model/modelling/position/planes.h"
#include "model/modelling/position/posit_command.h"
#include "module/current_element.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace route_steps {
namespace {

// The error a step left pending is written out first, as the command entry
// does after each line.
void put_line(const std::string& line) {
    zek_report_pending_error();
    std::fflush(stdout);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::array<int32_t, 2> element(std::string_view name) {
    std::array<int32_t, 2> reference{};
    MDENCO(name, reference);
    return reference;
}

// To the millimetre.
std::string listed(const Vec3f& v) {
    std::string text = "(";
    for (std::size_t i = 0; i < 3; ++i) text += (i == 0 ? "" : " ") + std::to_string(std::lround(v[i]) + 0L);
    return text + ")";
}

void make_current(std::string_view name) {
    const std::array<int32_t, 2> reference = element(name);
    DGOTO(reference);
    NEWCE2(reference, current_element_type());
}

void step(void (*action)(int32_t&), int32_t number) { action(number); }

std::string position_of(std::string_view name) {
    DGOTO(element(name));
    Vec3f values{};
    int32_t count = 3;
    DGETRA(name_code("POS"), values, count);
    db_clear_error();
    return listed(values);
}

// A command at the element: the state started, and the move's own start
// run when it has one.
void start_at(std::string_view name, void (*action)(int32_t&) = nullptr) {
    make_current(name);
    step(POSIT, 1);
    if (action != nullptr) step(action, 1);
}

// The child's output without the catalogue's warnings about the elbow's
// parameters, which the child prints when it reads the elbow's p-points and
// the host does not.
std::string without_parameter_warnings(const std::string& text) {
    std::string kept;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string_view line(text.data() + from, end - from);
        if (!line.starts_with("PARAM ")) kept += line;
        from = end;
    }
    return kept;
}

int route_step_checks() {
    put_line("--- checks");
    put_line("--- route direction");
    start_at("/P100/EL1");
    step(POLAR, 2);
    step(POLAR, 3);
    put_line("elbow " + std::to_string(poscom().valid) + " " + listed(poscom().movement_direction));
    start_at("/PUMP");
    step(POLAR, 2);
    step(POLAR, 3);
    put_line("pump " + std::to_string(poscom().valid));
    start_at("/PUMP", RELMO);
    step(RELMO, 9);
    put_line("pump moved " + std::to_string(poscom().valid));

    put_line("--- displacement given");
    start_at("/P100/B1", RELMO);
    step(RELMO, 3);
    put_line("branch " + std::to_string(poscom().valid));
    start_at("/PUMP", RELMO);
    posaux().relative_vector = {10.0F, 0.0F, 0.0F};
    step(RELMO, 3);
    put_line("pump " + std::to_string(poscom().valid) + " " + listed(posres().relative_result));

    put_line("--- from the elbow's arrive point");
    // The p-point is marked where it stands, so the command moves nothing.
    type_command_line("/P100/EL1");
    type_command_line("PPOINT 1 AT E 5000 N 2000 U 2848");
    start_at("/P100/EL1", RELMO);
    step(RELMO, 8);
    put_line("moving point " + listed(poscom().movement_origin) + " " + listed(poscom().movement_direction));
    step(PLANE, 1);
    poscom().distance = 100.0F;
    step(RELMO, 5);
    step(RELAT, 2);
    step(POSIT, 3);
    put_line("elbow " + position_of("/P100/EL1"));
    // The plane at the marked end, square to east: the rim of the end, which
    // faces down (its diameter given here, as the first member's arrive end
    // reads none from its branch).
    start_at("/P100/EL1", RELMO);
    mrkcom().outside_diameter = 114.3F;
    poscom().plane_direction = {1.0F, 0.0F, 0.0F};
    step(PLANF, 4);
    put_line("rim " + std::to_string(poscom().valid) + " " + listed(poscom().plane_origin));
    poscom().given_position = {1.0F, 2.0F, 3.0F};
    poscom().given_position_set = true;
    step(REPLA, 4);
    put_line("given " + std::to_string(poscom().valid) + " " + listed(poscom().plane_origin));

    put_line("--- the predecessor's extent");
    // The elbow follows its branch's head and may allow for it; the pump
    // follows nothing and refuses.
    start_at("/P100/EL1", PLANC);
    poscom().plane_direction = {0.0F, 1.0F, 0.0F};
    poscom().distance = 10.0F;
    step(PLANC, 4);
    put_line("elbow " + std::to_string(poscom().valid));
    start_at("/PUMP", PLANC);
    poscom().plane_direction = {1.0F, 0.0F, 0.0F};
    step(PLANC, 4);
    put_line("pump " + std::to_string(poscom().valid));

    put_line("--- from a pin");
    type_command_line("PIN 3 AT E 100 N 200 U 300");
    step(DEMARK, 3);
    start_at("/PUMP", RELMO);
    step(RELMO, 8);
    posaux().relative_vector = {10.0F, 0.0F, 0.0F};
    step(RELMO, 4);
    put_line("pin 3 " + listed(pin_table().position[2]) + " " + listed(posres().relative_result));

    put_line("--- nothing marked");
    mrkcom().valid = false;
    start_at("/PUMP", RELMO);
    step(RELMO, 8);
    put_line("valid " + std::to_string(poscom().valid));
    step(PLANF, 4);
    step(REPLA, 3);
    put_line("plane " + std::to_string(poscom().valid));
    put_line("--- end");
    return 0;
}

class RouteStepsOnAbc : public ProjectCommands {};

TEST_F(RouteStepsOnAbc, MarkedPointsRouteDirectionsAndPlanes) {
    const Outcome outcome = check_on_design(route_step_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(without_parameter_warnings(checks_of(outcome.out)),
              "--- checks\n--- route direction\n/P100/EL1\n"
              // After the connected head: the head's direction.
              "elbow 1 (0 0 1)\n/PUMP\n"
              "(61,41)   The element is not part of a route: it has no direction of movement\npump 0\n"
              "(61,41)   The element is not part of a route: it has no direction of movement\npump moved 0\n"
              "--- displacement given\n/P100/B1\n"
              "(61,81)   This form of positioning does not apply to a branch or hanger\nbranch 0\n"
              "/PUMP\npump 1 (10 0 0)\n"
              // The arrive point faces down: 100 along it.
              "--- from the elbow's arrive point\n/P100/EL1\n"
              "moving point (5000 2000 2848) (0 0 -1)\nelbow (5000 2000 2748)\n"
              // Half the outside diameter east of the centre.
              "rim 1 (5057 2000 2748)\ngiven 1 (1 2 3)\n"
              "--- the predecessor's extent\nelbow 1\n/PUMP\n"
              "(61,83)   The element has no previous component to allow a clearance for\n"
              "PPOINT 1 AT E 5000 N 2000 U 2848\npump 0\n"
              // A marked pin moves by the displacement with the element.
              "--- from a pin\npin 3 (110 200 300) (10 0 0)\n"
              "--- nothing marked\nvalid 0\nplane 0\n--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace route_steps
}  // namespace krv::testing
