// The connection tests and the target transformation on the sample project
// ABC, where the commands through krvhost do not reach them: the head offset
// of a negative primitive met at its own branch (a fixture type given for
// the elbow /P100/EL1), the choice of the source end with and without the
// force flag, the neighbour and head-or-tail refusals, and the current
// element kept on every path. Each check prints a line; the test compares
// them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/macro/macro_errors.h"
#include "model/modelling/connect/connection_commands.h"
#include "model/modelling/connect/connection_record.h"
#include "model/modelling/connect/connection_tests.h"
#include "model/modelling/modelling_start.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;

// A name not found leaves no kernel error for the check after it.
Ref found(std::string_view name) {
    const Ref reference = element(name);
    db_clear_error();
    return reference;
}

Ref go_to(std::string_view name) {
    const Ref reference = found(name);
    DGOTO(reference);
    return reference;
}

std::string text_of(const ConnectPoint& p) {
    char text[96];
    // Adding 0 turns a negative zero into the zero it stands for.
    std::snprintf(text, sizeof text, "(%.1f %.1f %.1f)", p[0] + 0.0, p[1] + 0.0, p[2] + 0.0);
    return text;
}

std::string here() {
    std::string name;
    MDDECO(current_reference(), name);
    db_clear_error();
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// The branch head of /P100/B1 as the target p-point of its first member:
// the elbow stands on it, or the head offset above it for a negative
// primitive.
void head_offset_checks() {
    const Ref elbow = go_to("/P100/EL1");
    const Ref branch = found("/P100/B1");
    const ConnectPoint head{5000.0F, 2000.0F, 2200.0F};
    const ConnectPoint up{0.0F, 0.0F, 1.0F};
    ConnectPoint position{};
    ConnectPoint direction{};
    CONCAL(elbow, name_code("ELBO"), branch, name_code("BRAN"), head, up, position, direction);
    put_line("elbow on the head " + text_of(position) + " facing " + text_of(direction));
    CONCAL(elbow, name_code("NCYL"), branch, name_code("BRAN"), head, up, position, direction);
    put_line("negative primitive on the head " + text_of(position));
    type_command_line("HOFFSET 75");
    CONCAL(elbow, name_code("NCYL"), branch, name_code("BRAN"), head, up, position, direction);
    put_line("after HOFFSET 75 " + text_of(position));
    type_command_line("HOFFSET 0");
    CONCAL(elbow, name_code("NCYL"), branch, name_code("BRAN"), head, up, position, direction);
    put_line("after HOFFSET 0 " + text_of(position));
    // Not its own branch: no offset.
    CONCAL(elbow, name_code("NCYL"), found("/B1"), name_code("BRAN"), head, up, position, direction);
    put_line("another branch " + text_of(position));
    head_offset() = kDefaultHeadOffset;
}

// The reducer /R1 arrives at 50 and leaves at 80: an 80 target on the next
// side is met by its second candidate, so it is flipped; forced, the first
// candidate is taken as it is.
void source_end_checks() {
    go_to("/R1");
    ConnectPoint position{};
    ConnectPoint direction{};
    bool flip = false;
    connection_record().force = false;
    const int32_t butt_weld = name_code("BWD");
    bool ok = LCMPFL(butt_weld, 80.0F, kDbDirectionForward, position, direction, flip);
    put_line("80 next: " + std::to_string(ok) + " flip " + std::to_string(flip) + " at " + text_of(position));
    ok = LCMPFL(butt_weld, 50.0F, kDbDirectionForward, position, direction, flip);
    put_line("50 next: " + std::to_string(ok) + " flip " + std::to_string(flip) + " at " + text_of(position));
    ok = LCMPFL(name_code("FBD"), 80.0F, kDbDirectionForward, position, direction, flip);
    put_line("flanged 80: " + std::to_string(ok));
    ok = LCMPFL(butt_weld, 150.0F, kDbDirectionForward, position, direction, flip);
    put_line("150: " + std::to_string(ok));
    connection_record().force = true;
    ok = LCMPFL(name_code("FBD"), 150.0F, kDbDirectionForward, position, direction, flip);
    put_line("forced: " + std::to_string(ok) + " flip " + std::to_string(flip) + " at " + text_of(position));
    connection_record().force = false;
    put_line("still at " + here());
}

void neighbour_checks() {
    const Ref elbow1 = found("/EL1");
    const Ref elbow2 = go_to("/EL2");
    int32_t point = 0;
    int32_t side = 0;
    bool ok = LADJEL(elbow2, elbow1, point, side);
    put_line("/EL1 before /EL2: " + std::to_string(ok) + " faces with " + std::to_string(point) + " side next " +
             std::to_string(side == kDbDirectionForward));
    ok = LADJEL(elbow2, found("/T1"), point, side);
    put_line("/T1 after /EL2: " + std::to_string(ok) + " faces with " + std::to_string(point) + " side next " +
             std::to_string(side == kDbDirectionForward));
    ok = LADJEL(elbow2, found("/V1"), point, side);
    put_line("/V1: " + std::to_string(ok));
    ok = LADJEL(elbow2, found("/P100/EL1"), point, side);
    put_line("another branch's elbow: " + std::to_string(ok));
    // /B1's head is not connectable (no LHEA), and /EL2 is not its first.
    point = 1;
    ok = LADJEL(found("/EL1"), found("/B1"), point, side);
    put_line("/EL1 on the head of /B1: " + std::to_string(ok));
    point = 1;
    ok = LADJEL(elbow2, found("/B1"), point, side);
    put_line("/EL2 on the head of /B1: " + std::to_string(ok));
    put_line("still at " + here());
    // A source p-point that is neither the arrive nor the leave one.
    go_to("/EL2");
    Ref target{};
    int32_t target_type = 0;
    ConnectPoint position{};
    ConnectPoint direction{};
    ok = LCNPP3(name_code("ELBO"), 50.0F, name_code("BWD"), 7, target, target_type, position, direction, point);
    put_line("p-point 7: " + std::to_string(ok));
}

// What the head of /P100/B1 may meet.
void head_or_tail_checks() {
    const Ref branch = go_to("/P100/B1");
    int32_t point = 0;
    bool reference = true;
    bool ok = LBCONN(branch, 1, found("/PUMP"), name_code("EQUI"), -1, point, reference);
    put_line("equipment: " + std::to_string(ok));
    ok = LBCONN(branch, 1, found("/*"), name_code("WORL"), -1, point, reference);
    put_line("the world: " + std::to_string(ok));
    ok = LBCONN(branch, 1, found("/P100/EL1"), name_code("ELBO"), 1, point, reference);
    put_line("own first member: " + std::to_string(ok) + " p-point " + std::to_string(point) + " reference " +
             std::to_string(reference));
    ok = LBCONN(branch, 2, found("/P100/EL1"), name_code("ELBO"), 2, point, reference);
    put_line("own last member at the tail: " + std::to_string(ok) + " p-point " + std::to_string(point));
    ok = LBCONN(branch, 1, found("/N1"), name_code("NOZZ"), -1, point, reference);
    put_line("nozzle: " + std::to_string(ok) + " p-point " + std::to_string(point) + " reference " +
             std::to_string(reference));
    ok = LBCONN(branch, 1, found("/T1"), name_code("TEE"), 1, point, reference);
    put_line("tee's arrive: " + std::to_string(ok));
    ok = LBCONN(branch, 1, found("/T1"), name_code("TEE"), -1, point, reference);
    put_line("tee's branch: " + std::to_string(ok) + " p-point " + std::to_string(point));
    bool put = false;
    BPUTL(name_code("LOCK"), -1, found("/N1"), name_code("NOZZ"), put);
    ok = LBCONN(branch, 1, found("/N1"), name_code("NOZZ"), -1, point, reference);
    put_line("locked nozzle (" + std::to_string(put) + "): " + std::to_string(ok));
    put_line("still at " + here());
}

int connection_checks() {
    put_line("--- checks");
    // The catalogue's pseudo attributes, as the module's start-up registers
    // them.
    KRVPPG();
    CATPPG();
    // The compatibility table of connection types, and the work file.
    CONINI();
    source_end_checks();
    neighbour_checks();
    head_or_tail_checks();
    head_offset_checks();
    put_line("--- end");
    return 0;
}

class ConnectionTestsOnAbc : public ProjectCommands {};

TEST_F(ConnectionTestsOnAbc, OffsetsEndsAndNeighbours) {
    const Outcome outcome = check_on_design(connection_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // The reducer /R1 arrives at 50 (p-point 2) and leaves at 80 (1).
              "80 next: 1 flip 1 at (0.0 0.0 0.0)\n"
              "50 next: 1 flip 0 at (88.9 0.0 0.0)\n"
              "(7,3)     The connection types do not fit\n"
              "flanged 80: 0\n"
              "(7,42)    The bores do not match\n"
              "150: 0\n"
              "forced: 1 flip 0 at (88.9 0.0 0.0)\n"
              "still at /R1\n"
              "/EL1 before /EL2: 1 faces with 2 side next 1\n"
              "/T1 after /EL2: 1 faces with 1 side next 0\n"
              "(7,14)    The target is not the neighbour of the element\n"
              "/V1: 0\n"
              "(7,14)    The target is not the neighbour of the element\n"
              "another branch's elbow: 0\n"
              "(7,22)    The branch end is not connectable, or the element is at neither end of its list\n"
              "/EL1 on the head of /B1: 0\n"
              "(7,14)    The target is not the neighbour of the element\n"
              "/EL2 on the head of /B1: 0\n"
              "still at /EL2\n"
              "(7,39)    P-point 7 is neither the arrive nor the leave p-point\n"
              "p-point 7: 0\n"
              "(7,19)    A head or tail cannot be connected to an element of this type\n"
              "equipment: 0\n"
              "(61,35)   A construction pin cannot be connected to a component, branch or hanger\n"
              "the world: 0\n"
              "own first member: 1 p-point 1 reference 0\n"
              "own last member at the tail: 1 p-point 2\n"
              "nozzle: 1 p-point 1 reference 1\n"
              "(7,21)    A head or tail cannot be connected to an arrive or leave p-point\n"
              "tee's arrive: 0\n"
              "tee's branch: 1 p-point 3\n"
              "(7,33)    The target is locked against connections\n"
              "locked nozzle (1): 0\n"
              "still at /P100/B1\n"
              // The head's direction reversed in the elbow's frame, whose X
              // axis points down.
              "elbow on the head (5000.0 2000.0 2200.0) facing (1.0 0.0 0.0)\n"
              "negative primitive on the head (5000.0 2000.0 2250.0)\n"
              "after HOFFSET 75 (5000.0 2000.0 2275.0)\n"
              "(61,175)  The head offset must be greater than 0\n"
              "HOFFSET 0\n"
              "after HOFFSET 0 (5000.0 2000.0 2275.0)\n"
              "another branch (5000.0 2000.0 2200.0)\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
