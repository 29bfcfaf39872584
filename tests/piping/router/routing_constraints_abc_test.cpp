// The pipe router's settings and constraint tables on the sample project ABC
// with a routing site of its own: planes along one frame axis only, volumes
// boxed in frame co-ordinates with their weights turned, obstacles stored
// once without their members, and a full box table that stops the tables
// with the current element restored. Each check prints a line; the test
// compares them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "piping/router/pip/router_settings.h"
#include "piping/router/pip/routing_constraints.h"
#include "project_commands_fixture.h"
#include "routing_site.h"
#include "system/text/name_codes.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// Replaces the list's content: the count is reset and the names are appended in order. Repeated
// names are kept, which the checks rely on, since duplicates are dealt with only when SETCON
// builds the tables.
void list(RouterElementList& target, std::initializer_list<std::string_view> names) {
    target.count = 0;
    for (const std::string_view name : names) add_to_router_list(target, element(name));
}

// Prints only the entries below box_count. The limits run in pairs, lowest and highest for each
// frame axis, so 300 700 800 1200 -200 200 is a box 400 by 400 by 400, followed by one weight per
// axis.
void put_boxes(int32_t from) {
    const RoutingConstraints& tables = PIPCST();
    for (int32_t index = from; index < tables.box_count; ++index) {
        const RoutingBox& box = tables.boxes[static_cast<std::size_t>(index)];
        std::string line = "box";
        for (const float limit : box.limits) line += " " + figure(limit);
        line += " weights";
        for (const float weight : box.weights) line += " " + figure(weight);
        put_line(line);
    }
}

// The order matters: PIPINI clears the frame element along with the lists, so the frame is set
// after it, and callers fill their lists only after this returns.
void start_routing() {
    PIPINI();
    PIPCOM().frame_element = element("/RFRAME");
}

int settings_checks() {
    put_line("--- checks");
    PipeRouterSettings& settings = PIPCOM();
    // These values differ from the ones PIPINI gives, so the reset is visible: the factor returns
    // to 4 and the type to ELBO.
    settings.clearance_factor = 2.0F;
    settings.component_type = name_code("BEND");
    settings.route_error = 7;
    // The same plane is offered 21 times and 20 are kept, which shows both the list's limit and
    // that it does not turn repeats away.
    for (int index = 0; index < 21; ++index) add_to_router_list(settings.planes, element("/RP-Z1000"));
    put_line("planes kept " + std::to_string(settings.planes.count));
    PIPINI();
    // Read through the reference taken before the reset, as PIPCOM hands out the one shared
    // settings object.
    put_line("reset " + std::to_string(settings.planes.count) + " " + figure(settings.clearance_factor) + " " +
             std::to_string(settings.component_type == name_code("ELBO")) + " " +
             std::to_string(is_null_reference(settings.frame_element)));
    // Set to something other than 0 so that PIPERR's clearing of the path shows. The error number
    // 2 also replaces the 7 stored earlier.
    settings.path_points = 12;
    PIPERR(2);
    put_line("error " + std::to_string(settings.route_error) + " points " + std::to_string(settings.path_points));
    PIPMSG(4);
    put_line("--- end");
    return 0;
}

int constraint_checks() {
    put_line("--- checks");
    start_routing();
    PipeRouterSettings& settings = PIPCOM();
    // The first run has empty lists: it gives three notices and leaves both counts at 0. The
    // second run below fills the same tables.
    SETCON();
    put_line("nothing listed: planes " + std::to_string(PIPCST().plane_count) + " boxes " +
             std::to_string(PIPCST().box_count));

    // /RPLANES already brings in /RP-Z1000, so naming it again is reported and the count stays 1.
    list(settings.planes, {"/RPLANES", "/RP-Z1000"});
    // Volumes behave differently from planes: /RV1, named again after /RVOLS, is reported but
    // stored a second time. That makes four volumes, the first and last boxes being alike.
    list(settings.volumes, {"/RVOLS", "/RV1"});
    // The second /ROBST is reported as stored, and this time its members /RO-A and /RO-B go in.
    // /RO-A1 and /RO-B1 stay out.
    list(settings.obstacles, {"/ROBST", "/RZ2", "/ROBST"});
    // Gives SETCON a current element to preserve; the next check compares it after the tables are
    // built.
    DGOTO(element("/RV90"));
    SETCON();
    const RoutingConstraints& tables = PIPCST();
    put_line("current kept " + std::to_string(current_reference() == element("/RV90")));
    put_line("planes " + std::to_string(tables.plane_count));
    for (int32_t index = 0; index < tables.plane_count; ++index) {
        const RoutingPlane& plane = tables.planes[static_cast<std::size_t>(index)];
        put_line("plane axis " + std::to_string(plane.axis) + " at " + figure(plane.coordinate) + " from RP-Z1000 " +
                 std::to_string(plane.source == element("/RP-Z1000")));
    }
    // Volumes and obstacles share one box table, volumes first. Here 4 and 4 make the eight boxes
    // printed next, the obstacles being those with weights of 1000.
    put_line("volumes " + std::to_string(tables.volume_count) + " obstacles " +
             std::to_string(tables.obstacle_count));
    put_boxes(0);
    std::string stored = "obstacles";
    // Names that must be stored and names that must not are both asked for, so an obstacle too
    // many shows as well as one missing. Only the entries below obstacle_count are searched.
    for (const std::string_view name : {"/ROBST", "/RO-A", "/RO-B", "/ROB1", "/RO-A1", "/RO-B1"}) {
        bool found = false;
        for (int32_t index = 0; index < tables.obstacle_count; ++index)
            found = found || tables.obstacle_references[static_cast<std::size_t>(index)] == element(name);
        stored += " " + std::string(name) + "=" + std::to_string(found);
    }
    put_line(stored);
    put_line("--- end");
    return 0;
}

int full_table_checks() {
    put_line("--- checks");
    start_routing();
    PipeRouterSettings& settings = PIPCOM();
    // Fills the volume list to its limit of 20 entries. At 51 volumes each that is 1020 boxes for
    // a table that holds 1000, so the last listing cannot fit: 19 listings take 969 places and the
    // twentieth gets 31.
    for (int index = 0; index < 20; ++index) add_to_router_list(settings.volumes, element("/RVOLS-MANY"));
    // An obstacle is listed so that the count of 0 means the tables stopped early, not that there
    // was nothing to store.
    list(settings.obstacles, {"/ROBST"});
    DGOTO(element("/RZ2"));
    SETCON();
    const RoutingConstraints& tables = PIPCST();
    put_line("boxes " + std::to_string(tables.box_count) + " volumes " + std::to_string(tables.volume_count) +
             " obstacles " + std::to_string(tables.obstacle_count));
    // The current element must also be restored when SETCON gives up part way.
    put_line("current kept " + std::to_string(current_reference() == element("/RZ2")));
    put_line("--- end");
    return 0;
}

class RoutingConstraintsOnAbc : public ProjectCommands {
protected:
    // The routing site is added to the model text during set-up, because the checks look up its
    // elements, /RFRAME among them, by name.
    void SetUp() override {
        set_up_with_edits({{"abc001.txt", [](const std::string& text) { return with_routing_site(text); }}});
    }

    // Uses EXPECT because the fatal ASSERT macros work only in functions returning void. After a
    // failed status the output is still returned and compared.
    std::string checks(int (*check)()) {
        const Outcome outcome = check_on_design(check);
        EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
        return checks_of(outcome.out);
    }
};

TEST_F(RoutingConstraintsOnAbc, SettingsResetAndErrorsForgetThePath) {
    EXPECT_EQ(checks(settings_checks),
              "--- checks\n"
              "planes kept 20\n"
              "reset 0 4 1 1\n"
              "(9,22)    The routing grid would have more than 3000 nodes\n"
              "error 2 points 0\n"
              "(9,4)     No routing planes are listed: the grid has only the lines through the branch ends\n"
              "--- end\n");
}

// The tilted plane and the volume turned by 45 degrees are left out; the
// volume turned by 90 degrees swaps its X and Y sizes and weights; the
// negative size spans nothing; the equipment listed for obstacles is one box
// without its members, until it is listed again.
TEST_F(RoutingConstraintsOnAbc, TablesHoldAxisPlanesFrameBoxesAndObstaclesOnce) {
    EXPECT_EQ(checks(constraint_checks),
              "--- checks\n"
              "(9,4)     No routing planes are listed: the grid has only the lines through the branch ends\n"
              "(9,6)     No preferred volumes are listed\n"
              "(9,8)     No obstacles are listed\n"
              "nothing listed: planes 0 boxes 0\n"
              "(9,27)    Routing plane RPLA /RP-Z1000 is already stored\n"
              "(9,38)    Preferred volume PVOL /RV1 is listed more than once\n"
              "(9,29)    Obstacle EQUI /ROBST is already stored\n"
              "current kept 1\n"
              "planes 1\n"
              "plane axis 3 at 1000 from RP-Z1000 1\n"
              "volumes 4 obstacles 4\n"
              "box 300 700 800 1200 -200 200 weights 0.5 0.5 0.5\n"
              "box -100 100 -50 50 -150 150 weights 2 1 3\n"
              "box 0 0 -50 50 -50 50 weights 1 1 1\n"
              "box 300 700 800 1200 -200 200 weights 0.5 0.5 0.5\n"
              "box 400 600 -100 100 -100 100 weights 1000 1000 1000\n"
              "box -50 1050 -50 50 -50 50 weights 1000 1000 1000\n"
              "box -50 50 4950 5050 -50 50 weights 1000 1000 1000\n"
              "box 400 600 -100 100 -100 100 weights 1000 1000 1000\n"
              "obstacles /ROBST=1 /RO-A=1 /RO-B=1 /ROB1=1 /RO-A1=0 /RO-B1=0\n"
              "--- end\n");
}

// Twenty listings of 51 volumes: the 1001st is refused, the obstacles are
// never reached. Every listing after the first names each volume again.
TEST_F(RoutingConstraintsOnAbc, AFullBoxTableStopsTheTables) {
    std::istringstream lines(checks(full_table_checks));
    std::string kept;
    int again = 0;
    // The repeat notices are counted instead of being spelled out 950 times. The other lines keep
    // their order and get back the line end that getline removes.
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("(9,38)")) {
            ++again;
        } else {
            kept += line + "\n";
        }
    }
    // The first 51 volumes are new. Numbers 52 to 1001 are repeats, and the last of these is
    // reported as a repeat before the full table refuses it, giving 950.
    EXPECT_EQ(again, 1001 - 51);
    EXPECT_EQ(kept,
              "--- checks\n"
              "(9,4)     No routing planes are listed: the grid has only the lines through the branch ends\n"
              "Constraints for routing =0/0 are incomplete\n"
              "(9,16)    The constraint tables are full: no more routing planes or boxes can be stored\n"
              "boxes 1000 volumes 1000 obstacles 0\n"
              "current kept 1\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
