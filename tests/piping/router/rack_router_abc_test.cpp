// The rack router on the sample project ABC with a rack site of its own:
// the rack's axes, the collection of connected branches, the pipes laid
// side by side across the rack and set down on it with the pipework
// dragged along, and the command's refusals. Each check prints a line; the
// test compares them.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <regex>
#include <string>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/drawlist_start.h"
#include "graphics/drawlist/draw_list.h"
#include "piping/router/rac/rack_layout.h"
#include "piping/router/rac/rack_records.h"
#include "runtime/trace/trace_flags.h"
#include "project_commands_fixture.h"
#include "rack_site.h"
#include "system/memory/memory_areas.h"
#include "system/text/int_text_routines.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

std::string three(std::string_view name, std::string_view attribute) {
    std::array<float, 3> values{};
    const ppoint_reads::StackKeeper keep;
    if (!go_to_reference(element(name)) || !ppoint_reads::three_reals(UTHASS(attribute), values)) return "-";
    return triple(values);
}

// The orientation's X and Y axes and its set flag.
std::string orientation(std::string_view name) {
    const ppoint_reads::StackKeeper keep;
    if (!go_to_reference(element(name))) return "-";
    std::array<float, 9> matrix{};
    int32_t status = 0;
    GETORI(name_code("ORI"), matrix, status);
    return "X " + triple(std::span<const float, 3>(matrix.data(), 3)) + " Y " +
           triple(std::span<const float, 3>(matrix.data() + 3, 3)) + " set " +
           std::to_string(logical_is_set(name_code("ORIL")));
}

// The module start makes the draw list's lists, which collecting a branch
// marks for its colour rules and the end of a command reads; these checks
// run without it.
void start_draw_lists() {
    int32_t area = 0;
    HCRTAR(" ", area);
    HCRTEL(area, 0, 0, draw_list_record().add_list);
    HCRTEL(area, 0, 0, draw_list_record().walk_list);
    HCRTEL(area, 0, 0, change_list_record().change_list);
    ADDINI();
    CHAINI();
}

void put_axes(std::string_view label) {
    const RackSettings& settings = RACCOM();
    put_line(std::string(label) + " SDIR " + std::to_string(settings.shift_axis) + " BDIR " +
             std::to_string(settings.bottom_axis) + " XSD " + rounded(settings.shift_sense) + " XBP " +
             rounded(settings.bottom_sense) + " ready " + std::to_string(settings.ready));
}

void put_pipe_ends(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        put_line(std::string(name) + " " + three(name, "HPOS") + " " + three(name, "TPOS"));
}

int layout_checks() {
    start_draw_lists();
    put_line("--- checks");
    RACINI();
    type_command_line("RACKROUTE RACK /RACK-UP");
    put_axes("tall rack");
    type_command_line("RACKROUTE RACK /RACK1");
    put_axes("rack");
    type_command_line("RACKROUTE LIST /RACKP EXECUTE");
    put_pipe_ends({"/RACKP/B1", "/RACKP/B2", "/RACKP/B3"});
    put_line("--- again without the rack");
    type_command_line("RACKROUTE EXECUTE");
    put_line("--- from the edge, the list kept");
    type_command_line("RACKROUTE RACK /RACK1 EDGE EXECUTE NOEDGE");
    put_pipe_ends({"/RACKP/B1", "/RACKP/B2", "/RACKP/B3"});
    put_line("--- set down below the rack's centre, no shift");
    type_command_line("RACKROUTE RACK /RACK1 BOTTOM D NOSHIFT");
    put_axes("no shift");
    put_pipe_ends({"/RACKP/B1", "/RACKP/B2", "/RACKP/B3"});
    put_line("--- shifted, no set-down");
    type_command_line("RACKROUTE RACK /RACK1 SHIFT Y NOBOTTOM");
    put_axes("no set-down");
    put_pipe_ends({"/RACKP/B1", "/RACKP/B2", "/RACKP/B3"});
    put_line("--- wider than the rack");
    type_command_line("RACKROUTE RACK /RACK1 CLEARANCE 400 EXECUTE CLEARANCE 50");
    put_pipe_ends({"/RACKP/B1", "/RACKP/B2", "/RACKP/B3"});
    put_line("--- a pipe that turns along the shift");
    type_command_line("RACKROUTE RACK /RACK1 LIST /RACKQ EXECUTE");
    put_line("/RACKQ " + three("/RACKQ/B1", "HPOS") + " " + three("/RQ-E1", "POS") + " " + three("/RACKQ/B1", "TPOS"));
    put_line("--- a pipe that rises into the rack and turns along it");
    ELORI(element("/RV-E1"), RackPoint{1, 0, 0}, RackPoint{0, 1, 0}, RackPoint{0, 0, -1}, RackPoint{1, 0, 0});
    type_command_line("RACKROUTE RACK /RACK1 LIST /RACKV EXECUTE");
    const RackHit& run = RACBRN().hits[0];
    put_line("hits " + std::to_string(RACBRN().hit_count) + " extents " + rounded(run.cmax) + " " + rounded(run.cmin) +
             " ended " + std::to_string(run.run_ended) + " at the elbow " +
             std::to_string(run.last_component == element("/RV-E1")));
    put_line("/RACKV " + three("/RACKV/B1", "HPOS") + " " + three("/RV-E1", "POS") + " " + three("/RACKV/B1", "TPOS"));
    put_line("--- two junctions");
    type_command_line("RACKROUTE RACK /RACK1 LIST /RACKJ EXECUTE");
    put_line("branches " + std::to_string(RACBRN().branch_count));
    put_line("--- end");
    return 0;
}

int refusal_checks() {
    start_draw_lists();
    put_line("--- checks");
    RACINI();
    type_command_line("RACKROUTE RACK /RACKP");
    type_command_line("RACKROUTE SHIFT N");
    type_command_line("RACKROUTE RACK /RACK1 SHIFT U EXECUTE");
    put_axes("same axes");
    type_command_line("RACKROUTE BOTTOM W");
    put_axes("bottom west");
    type_command_line("RACKROUTE LIST /NOSUCH EXECUTE");
    put_line("listed " + std::to_string(RACCOM().element_count) + " rack still named " +
             std::to_string(RACCOM().rack_set));
    std::string line = "RACKROUTE LIST /RACKP";
    for (int index = 0; index < 20; ++index) line += " /RACKP";
    type_command_line(line);
    put_line("listed " + std::to_string(RACCOM().element_count));
    type_command_line("RACKROUTE RACK /RACK1 LIST /RACKL EXECUTE");
    put_pipe_ends({"/RACKL/L1", "/RACKL/L2", "/RACKL/L3"});
    type_command_line("RACKROUTE CLEARANCE ('A') EDGE");
    put_line("clearance " + rounded(RACCOM().clearance) + " edge " + std::to_string(RACCOM().edge_alignment));
    type_command_line("RACKROUTE CLEARANCE 2.5 BCLEARANCE 10 LEFT");
    put_line("clearances " + rounded(RACCOM().clearance) + " " + rounded(RACCOM().bottom_clearance) + " side " +
             std::to_string(RACCOM().side_alignment));
    put_line("--- end");
    return 0;
}

// A drag that would visit or stack more than its tables hold abandons the
// line; an elbow is oriented from two pairs of directions, and a pair that
// is parallel leaves it as it was.
int move_checks() {
    put_line("--- checks");
    RACINI();
    RackMove& move = RACMOV();
    move.visited_count = kRackVisitedRoom;
    bool pushed = PUSH(element("/EL1"), kRackComponentLeg, 0);
    put_line("visited full: pushed " + std::to_string(pushed) + " abandoned " + std::to_string(move.abandoned));
    move.visited_count = 0;
    move.stack_count = kRackStackRoom;
    move.abandoned = false;
    pushed = PUSH(element("/EL1"), kRackComponentLeg, 0);
    put_line("stack full: pushed " + std::to_string(pushed) + " abandoned " + std::to_string(move.abandoned) +
             " stacked " + std::to_string(move.stack_count));
    const RackPoint x{1, 0, 0};
    const RackPoint y{0, 1, 0};
    const RackPoint minus_x{-1, 0, 0};
    const bool turned = ELORI(element("/EL2"), x, y, y, minus_x);
    put_line("turned " + std::to_string(turned) + " " + orientation("/EL2"));
    const bool parallel = ELORI(element("/EL1"), x, minus_x, y, x);
    put_line("parallel " + std::to_string(parallel) + " " + orientation("/EL1"));
    put_line("--- end");
    return 0;
}

// The debug lines come only with the rack router's trace flag.
int debug_checks() {
    start_draw_lists();
    put_line("--- checks");
    RACINI();
    type_command_line("RACKROUTE RACK /RACK1 LIST /RACKQ EXECUTE");
    put_line("--- flag on");
    MTRSFL(kRackRouterDebugFlag, 1);
    type_command_line("RACKROUTE RACK /RACK1 LIST /RACKP/B1 EXECUTE");
    MTRSFL(kRackRouterDebugFlag, 0);
    put_line("--- end");
    return 0;
}

// The sample catalogue's elbow geometry asks for design parameters the
// sample's elbows do not have; each p-point read notes it. The notes say
// nothing of the rack router and are left out.
std::string checks_without_catalogue_notes(const std::string& out) {
    std::string kept;
    const std::string checks = checks_of(out);
    for (std::size_t start = 0; start < checks.size();) {
        const std::size_t end = std::min(checks.find('\n', start), checks.size());
        const std::string line = checks.substr(start, end - start);
        if (!line.starts_with("PARAM ")) kept += line + "\n";
        start = end + 1;
    }
    return kept;
}

class RackRouterOnAbc : public ProjectCommands {
protected:
    void SetUp() override {
        set_up_with_edits({{"abc001.txt", [](const std::string& text) { return text + rack_site(); }}});
    }
};

TEST_F(RackRouterOnAbc, PipesAreLaidSideBySideAndSetDownWithThePipeworkDragged) {
    const Outcome outcome = check_on_design(layout_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The rack 6000 x 1000 x 300 shifts along Y and sets down along Z; the
    // three pipes of bore 100 go 170 apart about the rack's centre line, or
    // from -(1000 - 100 - 200) / 2 at its edge, and half their diameter
    // above (or below) its centre, each tail dragged with its head. A leg
    // along the shift stretches and the tail beyond stays; a pipe rising
    // into the rack is one hit that lies flat from its elbow on, which is
    // set down while the rising leg stretches. The branch joined at two
    // tees is collected once, and a branch whose tee names another does not
    // lead back.
    EXPECT_EQ(checks_without_catalogue_notes(outcome.out),
              "--- checks\n"
              "tall rack SDIR 2 BDIR 1 XSD 1 XBP 1 ready 1\n"
              "rack SDIR 2 BDIR 3 XSD 1 XBP 1 ready 1\n"
              "/RACKP/B1 (-4000 -170 50) (4000 -170 50)\n"
              "/RACKP/B2 (-4000 0 50) (4000 0 50)\n"
              "/RACKP/B3 (-4000 170 50) (4000 170 50)\n"
              "--- again without the rack\n"
              "(11,7)    No rack is named: give RACK first\n"
              "RACKROUTE EXECUTE\n"
              "--- from the edge, the list kept\n"
              "/RACKP/B1 (-4000 -350 50) (4000 -350 50)\n"
              "/RACKP/B2 (-4000 -180 50) (4000 -180 50)\n"
              "/RACKP/B3 (-4000 -10 50) (4000 -10 50)\n"
              "--- set down below the rack's centre, no shift\n"
              "no shift SDIR 2 BDIR 3 XSD 0 XBP -1 ready 1\n"
              "/RACKP/B1 (-4000 -350 -50) (4000 -350 -50)\n"
              "/RACKP/B2 (-4000 -180 -50) (4000 -180 -50)\n"
              "/RACKP/B3 (-4000 -10 -50) (4000 -10 -50)\n"
              "--- shifted, no set-down\n"
              "no set-down SDIR 2 BDIR 3 XSD 1 XBP 0 ready 1\n"
              "/RACKP/B1 (-4000 -170 -50) (4000 -170 -50)\n"
              "/RACKP/B2 (-4000 0 -50) (4000 0 -50)\n"
              "/RACKP/B3 (-4000 170 -50) (4000 170 -50)\n"
              "--- wider than the rack\n"
              "The pipes need more room than the rack gives\n"
              "/RACKP/B1 (-4000 -520 50) (4000 -520 50)\n"
              "/RACKP/B2 (-4000 0 50) (4000 0 50)\n"
              "/RACKP/B3 (-4000 520 50) (4000 520 50)\n"
              "--- a pipe that turns along the shift\n"
              "/RACKQ (-4000 0 25) (2000 0 25) (2000 2000 25)\n"
              "--- a pipe that rises into the rack and turns along it\n"
              "hits 1 extents 50 50 ended 1 at the elbow 1\n"
              "/RACKV (0 0 -1000) (0 0 25) (2500 0 25)\n"
              "--- two junctions\n"
              "Branch BRAN /RACKJ/J3 and the branches connected to it have no leg across rack PVOL /RACK1\n"
              "No pipe crosses the rack\n"
              "(11,126)  BRAN /RACKJ/J3 is connected to TEE /RJ-T1, whose connection BRAN /RACKJ/J2 does not lead back\n"
              "RACKROUTE RACK /RACK1 LIST /RACKJ EXECUTE\n"
              "branches 3\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(RackRouterOnAbc, CommandRefusals) {
    const Outcome outcome = check_on_design(refusal_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // A failed identification makes the execution on the same line do
    // nothing (no "No pipe crosses the rack"), the rack still named; the
    // 21st element is refused; the execution ends at the locked branch,
    // after the first pipe was moved; a clearance that is not a number
    // abandons the rest of the line.
    EXPECT_EQ(checks_without_catalogue_notes(outcome.out),
              "--- checks\n"
              "(11,8)    The element named is not a rack volume\n"
              "RACKROUTE RACK /RACKP\n"
              "(11,7)    No rack is named: give RACK first\n"
              "RACKROUTE SHIFT N\n"
              "(11,9)    The shift and the bottom directions are along the same axis\n"
              "RACKROUTE RACK /RACK1 SHIFT U EXECUTE\n"
              "same axes SDIR 3 BDIR 3 XSD 1 XBP 1 ready 0\n"
              "bottom west SDIR 3 BDIR 1 XSD 1 XBP -1 ready 1\n"
              "(2,109)   /NOSUCH cannot be found\n"
              "RACKROUTE LIST /NOSUCH EXECUTE\n"
              "listed 0 rack still named 1\n"
              "(11,10)   At most 20 elements can be listed: this one is not added\n"
              "RACKROUTE LIST /RACKP /RACKP /RACKP /RACKP /RACKP /RACKP /RACKP /RACKP /RACKP /RACKP /RACKP /RACKP /RACKP /RACKP /RACKP /RACKP /RACKP /RACKP /RACKP /RACKP /RACKP\n"
              "listed 20\n"
              "(2,18)    BRAN /RACKL/L2 is locked\n"
              "RACKROUTE RACK /RACK1 LIST /RACKL EXECUTE\n"
              "/RACKL/L1 (-4000 -170 50) (4000 -170 50)\n"
              "/RACKL/L2 (-4000 100 0) (4000 100 0)\n"
              "/RACKL/L3 (-4000 300 0) (4000 300 0)\n"
              "(2,404)   The expression must give a real\n"
              "RACKROUTE CLEARANCE ('A') EDGE\n"
              "clearance 50 edge 0\n"
              "clearances 2.5 10 side 1\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(RackRouterOnAbc, DragTablesAndElbowOrientation) {
    const Outcome outcome = check_on_design(move_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // X onto Y and Y onto -X is a quarter turn about Z; parallel directions
    // leave the orientation as it was.
    EXPECT_EQ(checks_without_catalogue_notes(outcome.out),
              "--- checks\n"
              "(11,5)    More than 1000 elements have been moved: the rest of the line is abandoned\n"
              "visited full: pushed 0 abandoned 1\n"
              "(11,4)    More than 500 elements are waiting to be moved: the rest of the line is abandoned\n"
              "stack full: pushed 0 abandoned 1 stacked 500\n"
              "turned 1 X (0 1 0) Y (-1 0 0) set 1\n"
              "(11,3)    The directions at ELBO /EL1 cannot be resolved\n"
              "parallel 0 X (1 0 0) Y (0 1 0) set 1\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(RackRouterOnAbc, DebugLinesOnlyUnderTheTraceFlag) {
    const Outcome outcome = check_on_design(debug_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The branch's element number moves with the sample's contents.
    const std::string lines = std::regex_replace(checks_without_catalogue_notes(outcome.out),
                                                 std::regex("REF=8193/[0-9]+"), "REF=8193/n");
    // Nothing before the flag is set; then the collection, the hit with its
    // leg's ends and the run's summary, the moves and the drag's pops.
    EXPECT_EQ(lines,
              "--- checks\n"
              "--- flag on\n"
              "Rack router: execution on rack PVOL /RACK1\n"
              "Rack router: collecting from branch BRAN /RACKP/B1\n"
              "Rack router: branch BRAN /RACKP/B1 collected\n"
              "**HIT  /RACKP/B1  REF=8193/n\n"
              "LPOS      -4000       -300        100\n"
              "APOS       4000       -300        100\n"
              "IMPGES      -4000       -300        100\n"
              "LCOMP  /RACKP/B1  REF=8193/n\n"
              "CBOP =        100\n"
              "BHIT =          1\n"
              "BBOP =          1\n"
              "Rack router: BRAN /RACKP/B1 moved\n"
              "Pop /RACKP/B1  REF=8193/n\n"
              "Pop /RACKP/B1  REF=8193/n\n"
              "Rack router: BRAN /RACKP/B1 moved\n"
              "Pop /RACKP/B1  REF=8193/n\n"
              "Pop /RACKP/B1  REF=8193/n\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
