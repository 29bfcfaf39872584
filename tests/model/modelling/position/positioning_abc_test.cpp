// The positioning steps on the sample project ABC opened as the host opens
// it, where the command language cannot reach a case: a direction towards
// the element's own origin, a move along a direction that lies in its
// target plane, the far corners of boxes in another element's frame, and the refusal for a
// branch. Each check prints
// a line; the test compares them.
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
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/db_element.h"
#include "database/objects/db_ref.h"
#include "database/objects/db_user_changes.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/boxes/hierarchy_boxes.h"
#include "model/modelling/position/given_values.h"
#include "model/modelling/position/moves.h"
#include "model/modelling/position/planes.h"
#include "model/modelling/position/posit_command.h"
#include "language/macro/macro_errors.h"
#include "module/current_element.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;

// The line alone: the errors pending are written where a check asks for
// them (report_errors).
void show_line(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string position_of(std::string_view name) {
    DGOTO(element(name));
    std::array<float, 3> values{};
    int32_t count = 3;
    DGETRA(name_code("POS"), values, count);
    if (db_last_error() != 0) {
        db_clear_error();
        return "unread";
    }
    return triple(values);
}

void make_current(std::string_view name) {
    const Ref reference = element(name);
    DGOTO(reference);
    NEWCE2(reference, current_element_type());
}

void step(void (*action)(int32_t&), int32_t number) { action(number); }

// The errors raised so far written out, as the command entry does after a
// line.
void report_errors() {
    zek_report_pending_error();
    std::fflush(stdout);
}

std::string head_of_branch() {
    DGOTO(element("/P100/B1"));
    std::array<float, 3> values{};
    int32_t count = 3;
    DGETRA(name_code("HPOS"), values, count);
    db_clear_error();
    return triple(values);
}

int positioning_checks() {
    show_line("--- checks");
    show_line("--- branch");
    make_current("/P100/B1");
    type_command_line("AT E 100");
    show_line("/P100/B1 head " + head_of_branch());
    show_line("--- far corners");
    const Ref zone = element("/ZONEG");
    std::array<float, 3> corner{};
    int32_t ierr = -1;
    BOXLIM(element("/SHELL"), name_code("CYLI"), zone, std::array<float, 3>{0.0F, 1.0F, 0.0F}, true, corner, ierr);
    show_line("/SHELL north " + std::to_string(ierr) + " " + rounded(corner[1]));
    BOXLIM(element("/PUMP"), name_code("EQUI"), zone, std::array<float, 3>{0.0F, -1.0F, 0.0F}, true, corner, ierr);
    show_line("/PUMP south " + std::to_string(ierr) + " " + rounded(corner[1]));
    BOXLIM(element("/PUMP"), name_code("EQUI"), zone, std::array<float, 3>{0.0F, 0.0F, 1.0F}, true, corner, ierr);
    show_line("/PUMP up " + std::to_string(ierr) + " " + rounded(corner[2]));
    // Without the walk an equipment has no geometry of its own.
    BOXLIM(element("/PUMP"), name_code("EQUI"), zone, std::array<float, 3>{0.0F, 0.0F, 1.0F}, false, corner, ierr);
    show_line("/PUMP alone " + std::to_string(ierr));

    show_line("--- where it stands");
    // An absolute position at the present one: the command records no change.
    DB_UserChanges::TransmitChanges();
    const auto place_at = [](const std::array<float, 3>& at) {
        make_current("/PUMP");
        step(POSIT, 1);
        step(ABSOL, 4);
        poscom().given_position = at;
        poscom().given_position_set = true;
        step(ABSOL, 1);
        step(ABSOL, 5);
        step(POSIT, 2);
        const Ref pump = element("/PUMP");
        const bool recorded = DB_UserChanges::currentInstance()->isElementModified(DB_Element(DB_Ref(pump[0], pump[1])));
        DB_UserChanges::TransmitChanges();
        return recorded;
    };
    show_line("same place recorded " + std::to_string(place_at({5000.0F, 4000.0F, 0.0F})));
    const bool recorded = place_at({5000.0F, 4001.0F, 0.0F});
    show_line("new place recorded " + std::to_string(recorded) + " " + position_of("/PUMP"));
    place_at({5000.0F, 4000.0F, 0.0F});

    // The steps below abandon the command they belong to, as a refusal
    // does: they come after the commands typed.
    show_line("--- towards the own origin");
    make_current("/PUMP");
    step(POSIT, 1);
    poscom().given_position = {5000.0F, 4000.0F, 0.0F};
    poscom().given_position_set = true;
    step(BDIR, 2);
    report_errors();
    show_line("direction set " + std::to_string(posaux().given_direction_set));
    poscom().given_position = {5000.0F, 4000.0F, 10.0F};
    step(BDIR, 2);
    show_line("towards above " + std::to_string(posaux().given_direction_set) + " " +
             triple(posaux().given_direction));

    show_line("--- direction in the plane");
    step(POSIT, 1);
    step(RELMO, 1);
    posaux().given_direction = {0.0F, 1.0F, 0.0F};
    posaux().given_direction_set = true;
    step(RELMO, 6);
    step(PLANE, 1);
    // The plane's normal east: the move north never reaches it.
    posaux().given_direction = {1.0F, 0.0F, 0.0F};
    step(PLANP, 1);
    step(RELMO, 7);
    report_errors();
    show_line("valid " + std::to_string(poscom().valid));
    step(RELAT, 2);
    show_line("/PUMP " + position_of("/PUMP"));

    show_line("--- end");
    return 0;
}

class PositioningOnAbc : public ProjectCommands {};

TEST_F(PositioningOnAbc, StepsRefuseWhatCannotBePlacedAndWriteNothing) {
    const Outcome outcome = check_on_design(positioning_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n--- branch\n/P100/B1\n"
              "(61,81)   This form of positioning does not apply to a branch or hanger\nAT E 100\n"
              "/P100/B1 head (5000 2000 2200)\n"
              "--- far corners\n/SHELL north 0 3500\n/PUMP south 0 3700\n/PUMP up 0 2000\n/PUMP alone 1\n"
              // Placing an element where it stands records no change.
              "--- where it stands\n/PUMP\nsame place recorded 0\nnew place recorded 1 (5000 4001 0)\n"
              "--- towards the own origin\n"
              "(61,19)   The direction towards the position has no length: the position is the element's own "
              "origin\n"
              // The error report names the last line typed.
              "AT E 100\ndirection set 0\ntowards above 1 (0 0 1)\n"
              "--- direction in the plane\n"
              "(61,7)    The directions are parallel or degenerate: the element cannot be placed\nAT E 100\n"
              "valid 0\n/PUMP (5000 4000 0)\n--- end\n") << outcome.err;
}

}  // namespace
}  // namespace krv::testing
