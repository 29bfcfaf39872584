// The steps of the moves that no command of the grammar sends, run on the
// sample project ABC opened as the host opens it: a marked point as the
// moving point (a p-point of the elbow, a construction pin), the route
// direction found and refused, the target plane at a marked point's end or
// at a given position, the predecessor's extent added to a clearance, and
// the p-point moves onto a plane or a given position.
// Each check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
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
namespace {

// The error a step left pending is written out first, as the command entry
// does after each line.
void print_check(const std::string& line) {
    zek_report_pending_error();
    std::fflush(stdout);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::array<int32_t, 2> reference_of(std::string_view name) {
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

void become_current(std::string_view name) {
    const std::array<int32_t, 2> reference = reference_of(name);
    DGOTO(reference);
    NEWCE2(reference, current_element_type());
}

void run_step(void (*action)(int32_t&), int32_t number) { action(number); }

std::string stored_position(std::string_view name) {
    DGOTO(reference_of(name));
    Vec3f values{};
    int32_t count = 3;
    DGETRA(name_code("POS"), values, count);
    db_clear_error();
    return listed(values);
}

// A command at the element: the state started, and the move's own start
// run when it has one.
void start_at(std::string_view name, void (*action)(int32_t&) = nullptr) {
    become_current(name);
    run_step(POSIT, 1);
    if (action != nullptr) run_step(action, 1);
}

// The element by the marked p-point, moved up onto the level plane at
// U 500.
void onto_level_plane(std::string_view name) {
    start_at(name);
    run_step(ABSOL, 4);
    run_step(PPPOS, 1);
    poscom().movement_direction = {0.0F, 0.0F, 1.0F};
    poscom().plane_origin = {5000.0F, 2000.0F, 500.0F};
    poscom().plane_direction = {0.0F, 0.0F, 1.0F};
    poscom().distance = 0.0F;
    run_step(PPPOS, 5);
}

int route_step_checks() {
    // The element's p-points are read through the pseudo-attribute families
    // as the host installs them at its start: without them the catalogue
    // finds no parameters and every p-point stands at the origin.
    KRVPPG();
    CATPPG();
    print_check("--- checks");
    print_check("--- route direction");
    start_at("/P100/EL1");
    run_step(POLAR, 2);
    run_step(POLAR, 3);
    print_check("elbow " + std::to_string(poscom().valid) + " " + listed(poscom().movement_direction));
    start_at("/PUMP");
    run_step(POLAR, 2);
    run_step(POLAR, 3);
    print_check("pump " + std::to_string(poscom().valid));
    start_at("/PUMP", RELMO);
    run_step(RELMO, 9);
    print_check("pump moved " + std::to_string(poscom().valid));

    print_check("--- displacement given");
    start_at("/P100/B1", RELMO);
    run_step(RELMO, 3);
    print_check("branch " + std::to_string(poscom().valid));
    start_at("/PUMP", RELMO);
    posaux().relative_vector = {10.0F, 0.0F, 0.0F};
    run_step(RELMO, 3);
    print_check("pump " + std::to_string(poscom().valid) + " " + listed(posres().relative_result));

    print_check("--- from the elbow's arrive point");
    // The p-point is marked where it stands, so the command moves nothing.
    type_command_line("/P100/EL1");
    type_command_line("PPOINT 1 AT E 5000 N 2000 U 2848");
    start_at("/P100/EL1", RELMO);
    run_step(RELMO, 8);
    print_check("moving point " + listed(poscom().movement_origin) + " " + listed(poscom().movement_direction));
    run_step(PLANE, 1);
    poscom().distance = 100.0F;
    run_step(RELMO, 5);
    run_step(RELAT, 2);
    run_step(POSIT, 3);
    print_check("elbow " + stored_position("/P100/EL1"));
    // The plane at the marked end, square to east: the rim of the end, which
    // faces down (its diameter given here, as the first member's arrive end
    // reads none from its branch).
    start_at("/P100/EL1", RELMO);
    mrkcom().outside_diameter = 114.3F;
    poscom().plane_direction = {1.0F, 0.0F, 0.0F};
    run_step(PLANF, 4);
    print_check("rim " + std::to_string(poscom().valid) + " " + listed(poscom().plane_origin));
    poscom().given_position = {1.0F, 2.0F, 3.0F};
    poscom().given_position_set = true;
    run_step(REPLA, 4);
    print_check("given " + std::to_string(poscom().valid) + " " + listed(poscom().plane_origin));

    print_check("--- the predecessor's extent");
    // The elbow follows its branch's head and may allow for it; the pump
    // follows nothing and refuses.
    start_at("/P100/EL1", PLANC);
    poscom().plane_direction = {0.0F, 1.0F, 0.0F};
    poscom().distance = 10.0F;
    run_step(PLANC, 4);
    print_check("elbow " + std::to_string(poscom().valid));
    start_at("/PUMP", PLANC);
    poscom().plane_direction = {1.0F, 0.0F, 0.0F};
    run_step(PLANC, 4);
    print_check("pump " + std::to_string(poscom().valid));

    print_check("--- by the marked p-point");
    // The pump by the elbow's mark, which is not its own: the pump's origin
    // (from zero, as it follows nothing) goes up onto a level plane.
    onto_level_plane("/PUMP");
    print_check("pump " + std::to_string(poscom().valid) + " " + listed(posres().ppoint_result));
    run_step(PPPOS, 3);
    print_check("on the route " + std::to_string(poscom().valid) + " " + listed(posres().ppoint_result));
    poscom().given_position = {1.0F, 2.0F, 3.0F};
    run_step(PPPOS, 4);
    print_check("given " + listed(posres().ppoint_result));
    // The elbow by its own marked arrive point, 152.4 below its origin: the
    // origin goes that far above where the point meets the plane.
    onto_level_plane("/P100/EL1");
    print_check("elbow " + std::to_string(poscom().valid) + " " + listed(posres().ppoint_result));
    // A branch moves by its own end only.
    start_at("/P100/B1");
    run_step(PPPOS, 1);
    print_check("branch " + std::to_string(poscom().valid));
    poscom().valid = true;
    run_step(PPPOS, 4);
    print_check("branch given " + std::to_string(poscom().valid));

    print_check("--- from a pin");
    type_command_line("PIN 3 AT E 100 N 200 U 300");
    run_step(DEMARK, 3);
    start_at("/PUMP", RELMO);
    run_step(RELMO, 8);
    posaux().relative_vector = {10.0F, 0.0F, 0.0F};
    run_step(RELMO, 4);
    print_check("pin 3 " + listed(pin_table().position[2]) + " " + listed(posres().relative_result));

    print_check("--- nothing marked");
    mrkcom().valid = false;
    start_at("/PUMP", RELMO);
    run_step(RELMO, 8);
    print_check("valid " + std::to_string(poscom().valid));
    run_step(PLANF, 4);
    run_step(REPLA, 3);
    print_check("plane " + std::to_string(poscom().valid));
    print_check("--- end");
    return 0;
}

class RouteStepsOnAbc : public ProjectCommands {};

TEST_F(RouteStepsOnAbc, MarkedPointsRouteDirectionsAndPlanes) {
    const Outcome outcome = check_on_design(route_step_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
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
              "moving point (5000 2000 2848) (0 0 -1)\nelbow (5000 2000 2900)\n"
              // Half the outside diameter east of the centre.
              "rim 1 (5057 2000 2748)\ngiven 1 (1 2 3)\n"
              "--- the predecessor's extent\nelbow 1\n/PUMP\n"
              "(61,83)   The element has no previous component to allow a clearance for\n"
              "PPOINT 1 AT E 5000 N 2000 U 2848\npump 0\n"
              "--- by the marked p-point\npump 1 (0 0 500)\n"
              "on the route 1 (0 0 500)\ngiven (1 2 3)\n"
              // The arrive point 152.4 below the origin.
              "/P100/EL1\nelbow 1 (5000 2000 652)\n/P100/B1\n"
              "(61,81)   This form of positioning does not apply to a branch or hanger\n"
              "PPOINT 1 AT E 5000 N 2000 U 2848\nbranch 0\n"
              "(61,81)   This form of positioning does not apply to a branch or hanger\n"
              "PPOINT 1 AT E 5000 N 2000 U 2848\nbranch given 0\n"
              // A marked pin moves by the displacement with the element.
              "--- from a pin\n/PUMP\npin 3 (110 200 300) (10 0 0)\n"
              "--- nothing marked\nvalid 0\nplane 0\n--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
