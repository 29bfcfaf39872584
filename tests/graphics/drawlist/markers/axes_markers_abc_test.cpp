// The axes aid and the element markers on the sample project ABC: the
// datum or the full axes with their labels, the axes record, markers kept
// once per element and replaced by another expression, a run marked at both
// ends, an implied tube, structural elements, unmarking, and the working
// grid's origin moved off a deleted element.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "database/project/files/db_module_table.h"
#include "graphics/drawlist/build/segment_dump_lines.h"
#include "graphics/drawlist/draw_list_fixture.h"
#include "graphics/drawlist/markers/axes_markers.h"
#include "platform/pelvane/pelvane.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"
#include "ui/forms/input_modes.h"
#include "ui/forms/fmdevice/working_grid.h"

namespace krv::testing {
namespace {

// The one segment the axes are drawn in. The axes checks read their labels, lines and matrix from
// here, and AXES OFF makes it go away.
constexpr std::array<int32_t, 2> kAxesSegment{3, 0};

// The segment's marker lines, or "missing" when it does not exist.
void show_markers(const std::string& label, const std::array<int32_t, 2>& segment) {
    // Two outcomes look alike but differ: a segment that exists without markers prints the bare
    // label, as "/PUMP:" does after UNMARK, while "missing" means there is no segment at all.
    std::string line = label + ":";
    if (pelvane::GLXIST(segment) != 1) {
        check_output_line(line + " missing");
        return;
    }
    for (const std::string& each : dump_lines_of(segment)) {
        if (each.rfind("marker ", 0) != 0) continue;
        // Positions to the millimetre: "marker X Y Z "TEXT"".
        std::istringstream words(each.substr(7));
        // The three numbers are read through the stream, but the text is cut from the line at its
        // first quote, because a label such as "/P100/B1 +" holds spaces the stream would split
        // on.
        std::array<double, 3> position{};
        words >> position[0] >> position[1] >> position[2];
        line += " (" + std::to_string(std::lround(position[0])) + " " + std::to_string(std::lround(position[1])) + " " +
                std::to_string(std::lround(position[2])) + ") " + each.substr(each.find('"'));
    }
    check_output_line(line);
}

// The segment's attributes as the dump lists them.
void show_attributes(const std::array<int32_t, 2>& segment) {
    // Needs a segment that exists, since the finds are not checked. The space after the second
    // number keeps 3 1 from matching 3 10. The 11 skips the word "attributes " itself, and the
    // text ends before " matrix", leaving for example "1=184".
    const std::string dump = pelvane::pelvane_dump_tree();
    const std::size_t at = dump.find("segment " + std::to_string(segment[0]) + " " + std::to_string(segment[1]) + " ");
    const std::size_t from = dump.find("attributes ", at) + 11;
    check_output_line("attributes " + dump.substr(from, dump.find(" matrix", from) - from));
}

// The kinds and data of the primitives in the segment, in order.
void show_primitives(const std::array<int32_t, 2>& segment) {
    // The 10 is the length of "primitive ", so what follows up to the next space is the kind. The
    // data runs from " data" up to " box", which leaves the box out of the comparison: a line
    // comes out as "primitive 11 data 0 0 0 500 0 0".
    for (const std::string& each : dump_lines_of(segment)) {
        if (each.rfind("primitive ", 0) != 0) continue;
        const std::size_t data = each.find(" data");
        check_output_line("primitive " + each.substr(10, each.find(' ', 10) - 10) +
                          each.substr(data, each.find(" box") - data));
    }
}

// Elements 12 to 14 of the matrix hold the translation, the same layout show_world_markers
// multiplies by. The casts drop fractions, so this suits whole millimetre positions such as 100
// 200 300.
void show_matrix(const std::array<int32_t, 2>& segment) {
    std::array<float, 16> matrix{};
    pelvane::GLGMAT(segment, pelvane::kNullName, matrix);
    check_output_line("translation " + std::to_string(static_cast<int>(matrix[12])) + " " +
                      std::to_string(static_cast<int>(matrix[13])) + " " +
                      std::to_string(static_cast<int>(matrix[14])));
}

// Printed beside the segment's own lines because the two can disagree: after a failed AXES command
// the record says off while the segment is still drawn.
void show_axes_record() {
    const AxesRecord& record = axes_record();
    check_output_line(std::string("record ") + (record.on ? "on" : "off") + " height " +
                      std::to_string(static_cast<int>(record.height)) + " at " +
                      std::to_string(static_cast<int>(record.position[0])) + " " +
                      std::to_string(static_cast<int>(record.position[1])) + " " +
                      std::to_string(static_cast<int>(record.position[2])));
}

// Counts marked elements, not marker texts: a run carries two texts, one at either end, but adds a
// single entry.
void show_entries() {
    check_output_line("marker entries " + std::to_string(marker_list().entries.size()));
}

int axes_checks() {
    start_draw_list();
    // AXES, MARK and UNMARK are graphics commands.
    SETMOD(QRYMOD() | 1);
    // The expected text begins with this line, so what the project's opening and the draw list's
    // start print ahead of it is not part of the comparison.
    check_output_line("--- checks");
    check_output_line("- the datum with upper-case labels");
    // The labels stand a fixed 5 mm beyond the line ends, not a share of the height: 500 puts them
    // at 505, and the height of 50 further down puts them at 55.
    type_command_line("AXES HEIGHT 500");
    show_axes_record();
    show_markers("axes", kAxesSegment);
    show_attributes(kAxesSegment);
    show_primitives(kAxesSegment);
    check_output_line("- at a position");
    // The position goes into the segment's matrix and not into its primitives, so show_matrix is
    // what sees 100 200 300; the labels keep their local 55.
    type_command_line("AXES AT E 100 N 200 U 300 WRT /* HEIGHT 50");
    show_axes_record();
    show_matrix(kAxesSegment);
    check_output_line("- a position that cannot be read leaves the axes shown, the record off");
    // The record falls back to off, height 1000 and position 0 0 0, but the segment is not
    // redrawn: its labels stay at 55 from the earlier height of 50, not at 75 from the 70 given
    // here.
    type_command_line("AXES AT /NO-SUCH-ELEMENT HEIGHT 70");
    show_axes_record();
    show_markers("axes", kAxesSegment);
    check_output_line("- off");
    // The record was already off after the failed command and prints the same line again, so the
    // missing segment is the real evidence that OFF worked.
    type_command_line("AXES OFF");
    show_axes_record();
    show_markers("axes", kAxesSegment);
    check_output_line("- a height in inches is held in millimetres");
    // 10 inches are 10 * 25.4 = 254 mm. The units go back to millimetres before the record is
    // shown, which proves the stored height does not follow the current unit and lets the next
    // HEIGHT 500 mean 500 mm.
    type_command_line("UNITS INCH");
    type_command_line("AXES HEIGHT 10");
    type_command_line("UNITS MM");
    show_axes_record();
    check_output_line("- full axes in the full-aids mode");
    // With module 'Q' the same command draws lines from -500 to 500 with lower-case labels at both
    // ends, adds a second attribute and leaves out the primitive of kind 7 that the datum has.
    set_current_module('Q');
    type_command_line("AXES HEIGHT 500");
    show_markers("axes", kAxesSegment);
    show_attributes(kAxesSegment);
    show_primitives(kAxesSegment);
    return 0;
}

// One running story: the entry counts carry over from step to step (1, 1, 1, 2, 3, then 2 and 0
// after the unmarking), so a step added or moved shifts the counts expected after it.
int marker_checks() {
    start_draw_list();
    // AXES, MARK and UNMARK are graphics commands.
    SETMOD(QRYMOD() | 1);
    check_output_line("--- checks");
    // MARK passes over elements that are not drawn, so what is marked below has to be added first.
    // /P2/B1 is left out here and serves as the undrawn case.
    type_command_line("ADD /VESSEL /PUMP /P100/B1");
    const std::array<int32_t, 2> pump = sample_element("/PUMP");
    check_output_line("- marked twice with one expression: one marker");
    type_command_line("MARK /PUMP");
    type_command_line("MARK /PUMP");
    show_markers("/PUMP", pump);
    show_entries();
    check_output_line("- another expression replaces it");
    type_command_line("MARK WITH 'Pump unit' /PUMP");
    show_markers("/PUMP", pump);
    show_entries();
    check_output_line("- refreshed with its expression after a change");
    // The expression is stored with the marker, not just its text. DESC is set on the current
    // element /PUMP after the marking, and RMKELE evaluates the stored expression again, which
    // turns the text into "Feed pump" without another entry.
    type_command_line("MARK WITH (DESC) /PUMP");
    type_command_line("/PUMP");
    type_command_line("DESC 'Feed pump'");
    RMKELE(pump, name_code("EQUI"));
    show_markers("/PUMP", pump);
    show_entries();
    check_output_line("- a run is marked at both ends");
    type_command_line("MARK /P100/B1");
    show_markers("/P100/B1", sample_element("/P100/B1"));
    show_entries();
    check_output_line("- an implied tube");
    // An implied tube has no reference of its own: its segment is named by the elbow's reference
    // with the first word negated. MRKELE is called directly with the tube type and an empty
    // expression, and gives the default text "Leave tube of /P100/EL1".
    const std::array<int32_t, 2> elbow = sample_element("/P100/EL1");
    MRKELE(elbow, kImpliedTubeType, {});
    show_markers("tube of /P100/EL1", {-elbow[0], elbow[1]});
    show_entries();
    check_output_line("- a text the expression cannot give makes no marker");
    // The failing expression prints its error, and /VESSEL then shows as a bare label: its segment
    // is drawn but got no marker, and the count stays at 3.
    type_command_line("MARK WITH (JUSL) /VESSEL");
    show_markers("/VESSEL", sample_element("/VESSEL"));
    show_entries();
    check_output_line("- an element not drawn is skipped");
    type_command_line("MARK /P2/B1");
    show_entries();
    check_output_line("- ALL alone marks nothing");
    // The command is refused as a whole, so the three entries made so far must survive it.
    type_command_line("MARK ALL");
    show_entries();
    check_output_line("- unmarking one, then all");
    // Unmarking takes the marker and its entry but leaves the segment drawn, so /PUMP prints
    // without "missing". UNMARK ALL then clears the two entries left, the run and the tube.
    type_command_line("UNMARK /PUMP");
    show_markers("/PUMP", pump);
    show_entries();
    type_command_line("UNMARK ALL");
    show_markers("/P100/B1", sample_element("/P100/B1"));
    show_entries();
    check_output_line("- a marker goes with its element off the draw list");
    // The marked element is the saddle but the removed one is /VESSEL, so the entry has to go even
    // though /SADDLE1 is not named in the REMOVE.
    type_command_line("MARK /SADDLE1");
    show_entries();
    type_command_line("REMOVE /VESSEL");
    show_entries();
    check_output_line("- an element taken off and added again is marked again");
    // Repeats the expression used before the removal. An entry left behind could make the second
    // MARK pass for a repeat and draw nothing on the new segment, hence the count of 0 checked in
    // between.
    type_command_line("MARK /PUMP");
    type_command_line("REMOVE /PUMP");
    show_entries();
    type_command_line("ADD /PUMP");
    type_command_line("MARK /PUMP");
    show_markers("/PUMP", pump);
    return 0;
}

// The segment's markers placed in the world by the segment's matrix, to
// the millimetre, or "missing".
void show_world_markers(const std::string& label, const std::array<int32_t, 2>& segment) {
    std::string line = label + ":";
    if (pelvane::GLXIST(segment) != 1) {
        check_output_line(line + " missing");
        return;
    }
    std::array<float, 16> m{};
    pelvane::GLGMAT(segment, pelvane::kNullName, m);
    for (const std::string& each : dump_lines_of(segment)) {
        if (each.rfind("marker ", 0) != 0) continue;
        std::istringstream words(each.substr(7));
        std::array<double, 3> p{};
        words >> p[0] >> p[1] >> p[2];
        line += " (";
        for (std::size_t axis = 0; axis < 3; ++axis) {
            // The matrix is stored by columns: m[0], m[4] and m[8] give the world x from the local
            // x, y and z, and m[12] adds the translation. A marker at local 0 0 0 therefore lands
            // on the translation itself.
            const double world = m[axis] * p[0] + m[4 + axis] * p[1] + m[8 + axis] * p[2] + m[12 + axis];
            line += (axis == 0 ? "" : " ") + std::to_string(std::lround(world));
        }
        line += ") " + each.substr(each.find('"'));
    }
    check_output_line(line);
}

// Structural elements of each kind, marked where they stand in the world:
// made on the portal where the sample has none of the kind.
int structure_marker_checks() {
    start_draw_list();
    SETMOD(QRYMOD() | 1);
    check_output_line("--- checks");
    // A NEW is made at the current element, so a name typed alone before it chooses where the
    // element goes. The start and end of /LOOSE differ in height, 300 against 900, so the expected
    // 300 shows that the marker stands at the start.
    type_command_line("/PORTAL-F");
    type_command_line("NEW SCTN /LOOSE POSS E 100 N 200 U 300 POSE E 100 N 200 U 900");
    type_command_line("/COL1");
    type_command_line("NEW FITT /FT1 ZDIS 1000");
    type_command_line("/COL1");
    type_command_line("NEW CMFI /CF1 ZDIS 800");
    type_command_line("/COL1");
    type_command_line("NEW SNOD /SN1 ZDIS 1500");
    // There is no return to /COL1 before this line: the joint is made at the node /SN1 just
    // created and has no distance of its own, so it is expected at that node's 1500.
    type_command_line("NEW SJOI /SJ1");
    type_command_line("/DECK");
    // Positions are relative to the plate, whose marker is at 0 -500 3000. E 1000 N 200 gives 1000
    // -300 in the world, while the U 10 does not show: the marker stays on the face at 3000. /CP1
    // likewise ends at 500 -400 3000.
    type_command_line("NEW PFIT /PF1 POS E 1000 N 200 U 10");
    type_command_line("/DECK");
    type_command_line("NEW CMPF /CP1 POS E 500 N 100 U 10");
    type_command_line("/PN1");
    type_command_line("NEW FIXING /FX1 POS E 5 N 6 U 7");
    // Drawn after the last NEW, so that the new elements come onto the draw list together with
    // those of the sample and can be marked.
    type_command_line("ADD /PORTAL /FRAME");
    struct Kind {
        const char* label;
        const char* name;
    };
    const Kind kinds[] = {
        {"a section without a catalogue reference, at its start", "/LOOSE"},
        {"a section with one, at its start", "/COL2"},
        {"a generic section with one, at its position", "/KNEE"},
        {"a generic section without one", "/RAIL"},
        {"a panel", "/DECK"},
        {"a joint at its node, with a catalogue reference", "/PJ2"},
        {"a joint without one, moved from its node", "/J2"},
        {"a joint along its section", "/SJ1"},
        {"a fitting along its section", "/FT1"},
        {"a compound fitting along its section", "/CF1"},
        {"a plate fitting on its plate", "/PF1"},
        {"a compound plate fitting", "/CP1"},
        {"a fixing, at its reference position", "/FX1"},
        {"a negative in its panel", "/DECK-H"},
        {"a node: no segment", "/SN1"},
    };
    // The markers pile up from one kind to the next without harm, because show_world_markers reads
    // just the segment of the element named. The node /SN1 has no segment and prints "missing".
    for (const Kind& kind : kinds) {
        check_output_line("- " + std::string(kind.label));
        type_command_line(std::string("MARK ") + kind.name);
        show_world_markers(kind.name, sample_element(kind.name));
    }
    check_output_line("- a catalogue reference leaves the section's marker at its start");
    type_command_line("/LOOSE");
    // SPRE acts on the current element, hence /LOOSE typed before it. Taking the section off and
    // adding it again builds its segment anew with the reference, and the text 'placed' tells this
    // marker from the earlier one, which read "/LOOSE".
    type_command_line("SPRE /STEEL-100X200");
    type_command_line("REMOVE /LOOSE");
    type_command_line("ADD /LOOSE");
    type_command_line("MARK WITH 'placed' /LOOSE");
    show_world_markers("/LOOSE", sample_element("/LOOSE"));
    return 0;
}

// GRELDL is called directly and no element is really deleted, so /PUMP can still be looked up to
// compare with. The case that moves the origin comes last, since the two before it need the origin
// still on /PUMP.
int grid_checks() {
    check_output_line("--- checks");
    WorkingGrid& grid = working_grid();
    grid.origin = sample_element("/PUMP");
    // While the grid is active even its own origin element leaves it alone. The flag is cleared
    // before the other two calls, so there the element passed in decides the outcome.
    grid.active = true;
    GRELDL(sample_element("/PUMP"));
    check_output_line(std::string("following a type: ") + (grid.origin == sample_element("/PUMP") ? "kept" : "moved"));
    grid.active = false;
    GRELDL(sample_element("/VESSEL"));
    check_output_line(std::string("another element: ") + (grid.origin == sample_element("/PUMP") ? "kept" : "moved"));
    GRELDL(sample_element("/PUMP"));
    check_output_line(std::string("its origin: ") + (grid.origin == sample_element("/*") ? "the world" : "other"));
    return 0;
}

class AxesMarkersOnAbc : public ProjectCommands {};

TEST_F(AxesMarkersOnAbc, AxesAreDrawnRecordedAndDeleted) {
    const Outcome outcome = check_on_design(axes_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The whole text is compared, so an unexpected message fails the test as surely as a wrong
    // number. A refused command shows as its message, the command line and the message again.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "- the datum with upper-case labels\n"
              "record on height 500 at 0 0 0\n"
              "axes: (505 0 0) \"E\" (0 505 0) \"N\" (0 0 505) \"U\"\n"
              "attributes 1=184\n"
              "primitive 11 data 0 0 0 500 0 0\n"
              "primitive 11 data 0 0 0 0 500 0\n"
              "primitive 11 data 0 0 0 0 0 500\n"
              "primitive 7 data 0 50 100 0 0 0 0 0 0\n"
              "- at a position\n"
              "record on height 50 at 100 200 300\n"
              "translation 100 200 300\n"
              "- a position that cannot be read leaves the axes shown, the record off\n"
              "(2,109)   /NO-SUCH-ELEMENT cannot be found\n"
              "AXES AT /NO-SUCH-ELEMENT HEIGHT 70\n"
              "(2,109)   /NO-SUCH-ELEMENT cannot be found\n"
              "record off height 1000 at 0 0 0\n"
              "axes: (55 0 0) \"E\" (0 55 0) \"N\" (0 0 55) \"U\"\n"
              "- off\n"
              "record off height 1000 at 0 0 0\n"
              "axes: missing\n"
              "- a height in inches is held in millimetres\n"
              "record on height 254 at 0 0 0\n"
              "- full axes in the full-aids mode\n"
              "axes: (505 0 0) \"x\" (0 505 0) \"y\" (0 0 505) \"z\" (-505 0 0) \"-x\" (0 -505 0) \"-y\" (0 0 -505) \"-z\"\n"
              "attributes 1=184 2=3\n"
              "primitive 11 data -500 0 0 500 0 0\n"
              "primitive 11 data 0 -500 0 0 500 0\n"
              "primitive 11 data 0 0 -500 0 0 500\n");
}

TEST_F(AxesMarkersOnAbc, MarkersAreKeptOncePerElement) {
    const Outcome outcome = check_on_design(marker_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "- marked twice with one expression: one marker\n"
              "/PUMP: (0 0 0) \"/PUMP\"\n"
              "marker entries 1\n"
              "- another expression replaces it\n"
              "/PUMP: (0 0 0) \"Pump unit\"\n"
              "marker entries 1\n"
              "- refreshed with its expression after a change\n"
              "/PUMP: (0 0 0) \"Feed pump\"\n"
              "marker entries 1\n"
              "- a run is marked at both ends\n"
              "/P100/B1: (5000 2000 2200) \"/P100/B1 +\" (6000 2000 3000) \"/P100/B1 -\"\n"
              "marker entries 2\n"
              "- an implied tube\n"
              "tube of /P100/EL1: (0 576 0) \"Leave tube of /P100/EL1\"\n"
              "marker entries 3\n"
              "- a text the expression cannot give makes no marker\n"
              "(2,201)   Attribute JUSL of EQUI /VESSEL cannot be read\n"
              "MARK WITH (JUSL) /VESSEL\n"
              "(2,201)   Attribute JUSL of EQUI /VESSEL cannot be read\n"
              "/VESSEL:\n"
              "marker entries 3\n"
              "- an element not drawn is skipped\n"
              "marker entries 3\n"
              "- ALL alone marks nothing\n"
              "(2,556)   ALL must be given with a WITH expression, a volume or FOR\n"
              "MARK ALL\n"
              "(2,556)   ALL must be given with a WITH expression, a volume or FOR\n"
              "marker entries 3\n"
              "- unmarking one, then all\n"
              "/PUMP:\n"
              "marker entries 2\n"
              "/P100/B1:\n"
              "marker entries 0\n"
              "- a marker goes with its element off the draw list\n"
              "marker entries 1\n"
              "marker entries 0\n"
              "- an element taken off and added again is marked again\n"
              "marker entries 0\n"
              "/PUMP: (0 0 0) \"/PUMP\"\n");
}

TEST_F(AxesMarkersOnAbc, StructuralMarkersStandWhereTheElementIsPlaced) {
    const Outcome outcome = check_on_design(structure_marker_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Positions are in world millimetres, so they can be checked against the values typed in
    // structure_marker_checks: ZDIS 1000 along /COL1 gives 0 0 1000 for /FT1, and ZDIS 800 gives 0
    // 0 800 for /CF1.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "- a section without a catalogue reference, at its start\n"
              "/LOOSE: (100 200 300) \"/LOOSE\"\n"
              "- a section with one, at its start\n"
              "/COL2: (4000 0 0) \"/COL2\"\n"
              "- a generic section with one, at its position\n"
              "/KNEE: (0 2000 0) \"/KNEE\"\n"
              "- a generic section without one\n"
              "/RAIL: (0 5000 3000) \"/RAIL\"\n"
              "- a panel\n"
              "/DECK: (0 -500 3000) \"/DECK\"\n"
              "- a joint at its node, with a catalogue reference\n"
              "/PJ2: (0 0 3000) \"/PJ2\"\n"
              "- a joint without one, moved from its node\n"
              "/J2: (4000 0 2900) \"/J2\"\n"
              "- a joint along its section\n"
              "/SJ1: (0 0 1500) \"/SJ1\"\n"
              "- a fitting along its section\n"
              "/FT1: (0 0 1000) \"/FT1\"\n"
              "- a compound fitting along its section\n"
              "/CF1: (0 0 800) \"/CF1\"\n"
              // On the plate's face.
              "- a plate fitting on its plate\n"
              "/PF1: (1000 -300 3000) \"/PF1\"\n"
              "- a compound plate fitting\n"
              "/CP1: (500 -400 3000) \"/CP1\"\n"
              "- a fixing, at its reference position\n"
              "/FX1: (5 6 7) \"/FX1\"\n"
              "- a negative in its panel\n"
              "/DECK-H: (2000 0 3005) \"/DECK-H\"\n"
              "- a node: no segment\n"
              "/SN1: missing\n"
              "- a catalogue reference leaves the section's marker at its start\n"
              "/LOOSE: (100 200 300) \"placed\"\n");
}

TEST_F(AxesMarkersOnAbc, DeletingTheGridOriginMovesItToTheWorld) {
    const Outcome outcome = check_on_design(grid_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "following a type: kept\n"
              "another element: kept\n"
              "its origin: the world\n");
}

}  // namespace
}  // namespace krv::testing
