// The p-points and primitive sizes of ABC's piping components on /B1,
// evaluated for each design element on the sample project opened as the
// host opens it: elbows /EL1 (SR-50, angle 90) and /EL2 (angle 45), the tee
// /T1, the valve /V1 and the reducer /R1 (80 x 50, arriving at 2 and leaving
// at 1). Each check prints a line in the element's own frame; the test
// compares them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/krvdblib/element_ppoints.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "model/catalogue/pplib/ppoint_answer_memo.h"
#include "model/catalogue/pplib/primitive_sizes.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using AbcRef = std::array<int32_t, 2>;

// Flushes line by line, so that lines already printed reach the captured output even if a later
// check ends the process abruptly.
void put_line(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// To 1e-5, with no negative zero.
std::string rounded(float value) {
    // Rounding to a fixed step hides the last float digits, which would make the text comparison
    // brittle. A result such as -0.000001 becomes -0.0 here, and adding 0.0 below turns that into
    // plain 0.
    const double r = std::round(static_cast<double>(value) * 100000.0) / 100000.0;
    char text[32];
    // Seven significant digits also limit large values: 1021.04205 prints as 1021.042, while
    // 21.04205 keeps its five decimals.
    std::snprintf(text, sizeof text, "%.7g", r + 0.0);
    return text;
}

// The span must hold at least three values; the rest is ignored.
std::string triple(std::span<const float> v) {
    return "(" + rounded(v[0]) + " " + rounded(v[1]) + " " + rounded(v[2]) + ")";
}

AbcRef abc_element(std::string_view name) {
    AbcRef reference{};
    MDENCO(name, reference);
    return reference;
}

// Reads the reference of whatever is current. The error is cleared whether or not the read worked,
// so this probe does not disturb the checks around it.
AbcRef abc_current() {
    AbcRef reference{};
    DGETF(name_code("REF"), reference);
    db_clear_error();
    return reference;
}

// A code outside the three known ones is printed as its number, so an unexpected connection shows
// up in the comparison instead of being hidden.
std::string connection_name(int32_t code) {
    if (code == name_code("BWD")) return "BWD";
    if (code == name_code("FBD")) return "FBD";
    if (code == kDefaultConnection) return "NULL";
    return std::to_string(code);
}

// Prints one line with status, position, direction, bore and connection. The word "moved" is added
// when the current element is no longer the one asked about; the expected text does not contain
// it, so PPOINT has to leave the current element as it was.
void show_ppoint(std::string_view name, int32_t number) {
    DGOTO(abc_element(name));
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t status = -1;
    // PPOINT takes the position before the direction, whereas CPOINT below takes the direction
    // first. Both are arrays of three floats, so the compiler does not notice a swap.
    PPOINT(number, position, direction, bore, connection, 0, status);
    put_line(std::string(name) + " P" + std::to_string(number) + " " + std::to_string(status) + " " +
             triple(position) + " " + triple(direction) + " " + rounded(bore) + " " + connection_name(connection) +
             (abc_current() == abc_element(name) ? "" : " moved"));
}

void show_ppoints() {
    put_line("--- p-points");
    // The elbow is also asked for number 0, which succeeds with the default p-point, and for
    // number 4, which it lacks: that gives status 1 together with the default values.
    for (const auto& [name, number] : {std::pair{"/EL1", 1}, std::pair{"/EL1", 2}, std::pair{"/EL1", 0},
                                       std::pair{"/EL1", 4}, std::pair{"/EL2", 1}, std::pair{"/EL2", 2},
                                       std::pair{"/T1", 1}, std::pair{"/T1", 3}, std::pair{"/V1", 1},
                                       std::pair{"/V1", 2}, std::pair{"/R1", 1}, std::pair{"/R1", 2}}) {
        show_ppoint(name, number);
    }
    // Through the element p-points, as the model's lower layers ask.
    DGOTO(abc_element("/EL2"));
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t status = -1;
    CPOINT(2, direction, position, bore, connection, status);
    put_line("CPOINT /EL2 P2 " + std::to_string(status) + " " + triple(position) + " " + triple(direction));
    // For a branch, number 1 means its head, so CPOINT is tried on an element that is not a
    // component. This also leaves /B1 current when the function returns.
    DGOTO(abc_element("/B1"));
    CPOINT(1, direction, position, bore, connection, status);
    put_line("CPOINT /B1 head " + std::to_string(status) + " " + triple(position) + " " + triple(direction) + " " +
             rounded(bore));
}

// The calls share one set of output variables, so what a line prints may come from an earlier call
// if the latest one leaves an output alone.
void show_ends() {
    put_line("--- ends");
    DGOTO(abc_element("/R1"));
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    // The arriving and leaving numbers come from the element itself: /R1 arrives at 2 with bore 50
    // and leaves at 1 with bore 80, the reverse of the usual order, so taking 1 as the arrival
    // would show.
    PARRIV(position, direction, bore, connection, number, found);
    put_line("arrive " + std::to_string(number) + " " + rounded(bore) + (found ? " found" : " not found"));
    PLEAVE(position, direction, bore, connection, number, found);
    put_line("leave " + std::to_string(number) + " " + rounded(bore) + (found ? " found" : " not found"));
    // Gives the arrive position in the frame of the owner, not of the element: P2 lies 88.9 along
    // X in /R1, and the line printed for it says 4088.9.
    PARPOS(name_code("REDU"), position, found);
    put_line("arrive in /B1 " + triple(position) + (found ? " found" : " not found"));
    DGOTO(abc_element("/B1"));
    // A branch has no arrive p-point, so found is false. The direction still becomes (0, 0, 1);
    // PLEAVE had left (-1, 0, 0) from P1 of /R1, so the default must have been written by this
    // call.
    PARRIV(position, direction, bore, connection, number, found);
    put_line("branch arrive " + triple(direction) + (found ? " found" : " not found"));
    // Starts at -1, which is no diameter, so a call that writes nothing is easy to tell from a
    // real answer.
    float diameter = -1.0F;
    int32_t status = -1;
    CGETOD(abc_element("/EL2"), false, diameter, status);
    put_line("CGETOD /EL2 " + std::to_string(status) + " " + rounded(diameter));
    // The tube after /EL1 ends where /EL2 arrives.
    DGOTO(abc_element("/EL1"));
    PLVPOS(name_code("TUBI"), position, found);
    put_line("tube leave after /EL1 " + triple(position) + (found ? " found" : " not found"));
    // At its leave p-point an elbow has its own diameter, at its arrive
    // p-point that of the component before it.
    DGOTO(abc_element("/EL2"));
    for (const int32_t at : {2, 1}) {
        PPOD(at, name_code("ELBO"), 0.0F, diameter);
        put_line("PPOD /EL2 P" + std::to_string(at) + " " + rounded(diameter));
    }
    bool valid = false;
    PPSPIN(number, valid);
    put_line("marked " + std::to_string(number) + (valid ? " valid" : " invalid"));
}

// Goes to the first primitive of the element's geometry set.
bool first_primitive(std::string_view name, int32_t& type, bool& first) {
    // GOGEOM works from the current element and moves into its geometry set, so the element has to
    // be current first. Afterwards the current element is the primitive, not the component, and
    // callers read sizes from there.
    DGOTO(abc_element(name));
    int32_t status = -1;
    GOGEOM(0, status);
    if (status != 0) {
        // Prints the failing status, which then breaks the text comparison and names the element.
        // If the set is reached but holds no primitive, the function returns false and the missing
        // line is the sign.
        put_line(std::string(name) + " GOGEOM " + std::to_string(status));
        return false;
    }
    // Asks for the first primitive rather than the next one. The flag belongs to the caller, who
    // hands the same variable to GTPRIM again to go on through the set.
    first = true;
    GTPRIM(type, first, status);
    return status == 0;
}

void show_torus(std::string_view name) {
    int32_t type = 0;
    bool first = true;
    if (!first_primitive(name, type, first)) return;
    std::array<float, 9> orientation{};
    std::array<float, 3> centre{};
    float inside = 0.0F;
    float outside = 0.0F;
    float angle = 0.0F;
    int32_t status = -1;
    // The radii are the bend radius less and plus half the outside diameter: 50.8 - 30.15 = 20.65
    // and 50.8 + 30.15 = 80.95, with 30.15 half of 60.3. The angle is in radians, 1.5708 for the
    // 90 degrees of /EL1.
    QCTORU(orientation, centre, inside, outside, angle, status);
    put_line(std::string(name) + " SCTO " + std::to_string(status) + " " + triple(centre) + " " + rounded(inside) +
             " " + rounded(outside) + " " + rounded(angle));
}

void show_primitives() {
    put_line("--- primitives");
    show_torus("/EL1");
    show_torus("/EL2");
    int32_t type = 0;
    bool first = true;
    if (first_primitive("/T1", type, first)) {
        // The tee is made of two cylinders, the run and the branch. The run is 127 high, from
        // -63.5 to 63.5, with its centre at the origin; the branch is 63.5 high, so its centre is
        // 31.75 along Y.
        for (int32_t cylinder = 1; cylinder <= 2; ++cylinder) {
            std::array<float, 3> axis{};
            std::array<float, 3> position{};
            float height = 0.0F;
            float diameter = 0.0F;
            int32_t status = -1;
            QSCYLI(axis, position, height, diameter, status);
            put_line("/T1 SCYL " + std::to_string(status) + " " + rounded(height) + " " + rounded(diameter) + " " +
                     triple(axis) + " " + triple(position));
            // Moves to the next primitive, so it has to come after the sizes of this one are read.
            GTPRIM(type, first, status);
        }
    }
    // The flag and type are used again from the tee; first_primitive sets the flag back to true
    // before it asks.
    if (first_primitive("/R1", type, first)) {
        std::array<float, 9> orientation{};
        std::array<float, 3> position{};
        float height = 0.0F;
        float top = 0.0F;
        float bottom = 0.0F;
        float offset = 0.0F;
        int32_t extra = -1;
        int32_t status = -1;
        QLSNOU(orientation, position, height, top, bottom, offset, extra, status);
        // The nine orientation values are printed as three columns of three. The last one, (1, 0,
        // 0), is the axis of the reducer, and the position is halfway along it: 88.9 / 2 = 44.45.
        put_line("/R1 LSNO " + std::to_string(status) + " " + rounded(height) + " " + rounded(top) + " " +
                 rounded(bottom) + " " + triple(position) + " " + triple(std::span(orientation).first(3)) + " " +
                 triple(std::span(orientation).subspan(3, 3)) + " " + triple(std::span(orientation).subspan(6, 3)));
    }
}

// The axes of /EL2's torus refer to its p-points 1 and 2: their directions
// at their positions.
void show_axes() {
    put_line("--- axes");
    int32_t type = 0;
    bool first = true;
    // NAXIS reads the axis attribute of the current element, so the torus has to be current and
    // not the elbow.
    if (!first_primitive("/EL2", type, first)) return;
    int32_t status = -1;
    for (const std::string_view axis : {"PAA", "PBA"}) {
        std::array<float, 3> direction{};
        std::array<float, 3> base{};
        // PAA answers with P1 and PBA with P2, so these two lines must repeat the positions and
        // directions printed for /EL2 among the p-points.
        NAXIS(pack_name(axis), direction, base, status);
        put_line(std::string(axis) + " " + std::to_string(status) + " " + triple(direction) + " " + triple(base));
    }
}

// Runs inside check_on_design and reports through its printed lines alone: the 0 it returns says
// that it reached the end, not that the values are right. The sections must stay in this order,
// because the test compares the text as a whole.
int ppoint_checks() {
    KRVPPG();
    CATPPG();
    PPIHIB(true);
    put_line("--- checks");
    show_ppoints();
    show_ends();
    show_primitives();
    show_axes();
    put_line("--- end");
    return 0;
}

// Adds nothing to ProjectCommands; it gives the tests here a suite name of their own.
class PpointsOnAbc : public ProjectCommands {};

TEST_F(PpointsOnAbc, ComponentsOfTheBranchAnswerTheirPpointsAndPrimitives) {
    const Outcome outcome = check_on_design(ppoint_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Anything printed before the marker, while the project is being opened, is left out. Anything
    // after "--- end" still counts, because the comparison runs to the end of the output.
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.substr(at),
              "--- checks\n"
              "--- p-points\n"
              // Number, status, position, direction, bore and connection.
              "/EL1 P1 0 (50.8 0 0) (1 0 0) 50 BWD\n"
              "/EL1 P2 0 (0 50.8 0) (0 1 0) 50 BWD\n"
              "/EL1 P0 0 (0 0 0) (0 0 1) 0 NULL\n"  // the default p-point
              "/EL1 P4 1 (0 0 0) (0 0 1) 0 NULL\n"
              // R tan(45 / 2) along +X; the second turned by the angle.
              "/EL2 P1 0 (21.04205 0 0) (1 0 0) 50 BWD\n"
              "/EL2 P2 0 (-14.87898 14.87897 0) (-0.70711 0.70711 0) 50 BWD\n"
              "/T1 P1 0 (-63.5 0 0) (-1 0 0) 50 BWD\n"
              "/T1 P3 0 (0 63.5 0) (0 1 0) 50 BWD\n"
              "/V1 P1 0 (-89 0 0) (-1 0 0) 50 FBD\n"
              "/V1 P2 0 (89 0 0) (1 0 0) 50 FBD\n"
              "/R1 P1 0 (0 0 0) (-1 0 0) 80 BWD\n"
              "/R1 P2 0 (88.9 0 0) (1 0 0) 50 BWD\n"
              "CPOINT /EL2 P2 0 (-14.87898 14.87897 0) (-0.70711 0.70711 0)\n"
              "CPOINT /B1 head 0 (0 0 0) (1 0 0) 50\n"
              "--- ends\n"
              "arrive 2 50 found\n"
              "leave 1 80 found\n"
              // P2 of /R1 at its position 4000 along X.
              "arrive in /B1 (4088.9 0 0) found\n"
              "branch arrive (0 0 1) not found\n"
              // PARAM 2 of its tube.
              "CGETOD /EL2 0 60.3\n"
              "tube leave after /EL1 (1021.042 0 0) found\n"
              "PPOD /EL2 P2 60.3\n"
              "PPOD /EL2 P1 60.3\n"
              "marked -1 valid\n"
              "--- primitives\n"
              // Centre, inside and outside radius, angle.
              "/EL1 SCTO 0 (50.8 50.8 0) 20.65 80.95 1.5708\n"
              "/EL2 SCTO 0 (21.04205 50.8 0) 20.65 80.95 0.7854\n"
              // Height, diameter, axis, centre: the run turned to +X.
              "/T1 SCYL 0 127 60.3 (1 0 0) (0 0 0)\n"
              "/T1 SCYL 0 63.5 60.3 (0 -1 0) (0 31.75 0)\n"
              // Height, diameters, position and the three columns.
              "/R1 LSNO 0 88.9 60.3 88.9 (44.45 0 0) (0 0 1) (0 -1 0) (1 0 0)\n"
              "--- axes\n"
              "PAA 0 (1 0 0) (21.04205 0 0)\n"
              "PBA 0 (-0.70711 0.70711 0) (-14.87898 14.87897 0)\n"
              "--- end\n")
        << outcome.err;
}

// The p-points read afresh, then twice while a run keeps their answers, then
// after the elbow's angle changes under the run, and afresh again.
int kept_answer_checks() {
    KRVPPG();
    CATPPG();
    PPIHIB(true);
    put_line("--- afresh");
    // These answers are the reference for the two passes that follow. show_ppoints prints its own
    // heading in each pass, so the three blocks can be compared as they stand.
    show_ppoints();
    {
        // Answers are kept for as long as this object lives, that is, to the end of the block. It
        // needs a name: a temporary would be destroyed at the end of its own statement, and the
        // passes below would run without it.
        const PpointAnswersKept kept;
        put_line("--- kept");
        show_ppoints();
        put_line("--- kept again");
        // Asks the same questions with nothing changed in between, so this is the pass in which
        // kept answers can stand in for evaluation.
        show_ppoints();
        // show_ppoints leaves /B1 current, and DPUTR writes to the current element.
        DGOTO(abc_element("/EL2"));
        DPUTR(name_code("ANGL"), 60.0F);
        // The error number is part of the line because the test looks for "--- changed 0". If the
        // write fails, that marker is not there.
        put_line("--- changed " + std::to_string(db_last_error()));
        db_clear_error();
        // Still inside the block, so a kept answer for 45 degrees would show here if the change
        // had not dropped it.
        show_ppoint("/EL2", 2);
    }
    put_line("--- changed afresh");
    // The same question after the block has ended, with nothing kept: the reference for the
    // changed angle.
    show_ppoint("/EL2", 2);
    put_line("--- end");
    return 0;
}

// A run's kept answers are the evaluated ones, and a change to the
// databases drops them.
TEST_F(PpointsOnAbc, KeptAnswersAreTheEvaluatedOnesUntilTheDatabasesChange) {
    const Outcome outcome = check_on_design(kept_answer_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string afresh = between(outcome.out, "--- afresh\n", "--- kept\n");
    // Checks one known line first, since two empty blocks would also compare as equal below.
    EXPECT_NE(afresh.find("/EL2 P2 0 (-14.87898 14.87897 0) (-0.70711 0.70711 0) 50 BWD\n"), std::string::npos)
        << afresh;
    EXPECT_EQ(between(outcome.out, "--- kept\n", "--- kept again\n"), afresh);
    // The end marker stops before the error number, so this comparison does not depend on whether
    // the angle could be written.
    EXPECT_EQ(between(outcome.out, "--- kept again\n", "--- changed"), afresh);
    const std::string changed = between(outcome.out, "--- changed 0\n", "--- changed afresh\n");
    // The answer given while the object lived must equal the one evaluated after it. The two
    // checks below are needed as well: equality alone would also hold if both lines showed a
    // failure or the old position.
    EXPECT_EQ(changed, between(outcome.out, "--- changed afresh\n", "--- end\n"));
    EXPECT_NE(changed.find("/EL2 P2 0 "), std::string::npos) << changed;
    // At 45 degrees P2 was 21.04205 from the origin. By the same rule 60 degrees gives 50.8 tan 30
    // = 29.33, so P2 moves to about (-14.66, 25.4, 0). The test asks only that the old position is
    // gone.
    EXPECT_EQ(changed.find("(-14.87898 14.87897 0)"), std::string::npos) << changed;
}

}  // namespace
}  // namespace krv::testing
