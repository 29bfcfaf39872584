// PROFILE objects read from the loops of the sample project ABC and written
// back into them: the outlines, planes and vertex members that come out.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/error_state.h"
#include "language/macro/macro_variables.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/macro_lines.h"

namespace krv::testing {
namespace {

// The members of the element the DBREF variable names: type, position and
// fillet radius where there is one.
void show_members(std::string_view variable) {
    // The name goes in without its "!" and in capitals: "LOOP2" finds the !loop2 that the macro
    // lines set. A macro variable outlives the run_macro_lines call that set it, so this lookup
    // works as long as it comes after that call.
    const int32_t token = ZEKGTK(variable, static_cast<int32_t>(variable.size()), false);
    DB_Element loop;
    geo_dbref_element(loop, token);
    int count = 0;
    // The walk ends at the first member that is not OK or not valid. The bound of 40 stops it on a
    // chain that does not end; the longest list expected here has 7 members, so a printed count of
    // 40 would mean that the list was cut off.
    for (DB_Element m = loop->firstMember(); m.isOK() && m->isValid() && count < 40; m = m->next(), ++count) {
        // Position and radius are declared inside the loop so that a value read from one member
        // cannot show up on the next.
        D3_Point p;
        double radius = 0.0;
        std::string line = "  " + m->type()->name();
        char text[96];
        // A member without a readable position is still listed and counted, by its type name
        // alone.
        if (m->getAtt(*ATT_POS, p)) {
            std::snprintf(text, sizeof text, " (%.3f %.3f %.3f)", p.x(), p.y(), p.z());
            line += text;
        }
        // A radius of zero is left out, so a plain corner prints as "PAVE (0.000 0.000 0.000)",
        // the same as a member that has no radius attribute. The expected texts rely on this.
        if (m->getAtt(*ATT_FRAD, radius) && radius != 0.0) {
            std::snprintf(text, sizeof text, " FRAD %.3f", radius);
            line += text;
        }
        // Either getAtt may fail on a member that lacks the attribute. The error state is cleared
        // here so that nothing left by such a read is carried into the step to the next member or
        // into the macro lines that follow.
        db_clear_error();
        check_output_line(line);
    }
    // The total closes the listing, so an element with no members still prints a line of its own.
    check_output_line("  " + std::to_string(count) + " members");
}

// The commands are echoed to the output with their answers, and the test that runs this function
// compares that text. Nothing is judged here: a wrong answer shows only as different text. A
// refused command does not end the run, which is why queries can follow one.
int reading_checks() {
    // The geometry types are started before the first macro line, because the lines below already
    // build PROFILE objects.
    start_geometry_types();
    // The panel loop is a rectangle of 1000 by 500, so the area is 500000, the length 2 * (1000 +
    // 500) = 3000 and the two limits are opposite corners in the plane's own X and Y. The height
    // of 1000 appears only in the plane's position.
    run_macro_lines({
        "!loop = /PLOOP1",
        "!p = OBJECT PROFILE(!loop)",
        "Q VAR !p.NUMBEREDGES()",
        "Q VAR !p.ISCLOSED()",
        "Q VAR !p.AREA()",
        "Q VAR !p.LENGTH()",
        "Q VAR !p.SENSE()",
        "Q VAR !p.LIMITS()[1].STRING()",
        "Q VAR !p.LIMITS()[2].STRING()",
        "Q VAR !p.PLANE().STRING()",
        // A polygon of three points closes.
        "!pogo = /POGOP",
        "!g = OBJECT PROFILE(!pogo)",
        "Q VAR !g.NUMBEREDGES()",
        "Q VAR !g.ISCLOSED()",
        "Q VAR !g.AREA()",
        // Elements that are no loops are refused; the plane is still read.
        "!panel = /PANP1",
        "!n = OBJECT PROFILE(!panel)",
        "Q VAR !n.NUMBEREDGES()",
        "!w = /*",
        "!n = OBJECT PROFILE(!w)",
    });
    // This marker ends the expected text of the test, so a run that stops early fails the
    // comparison even if its status is 0.
    check_output_line("--- done");
    // The returned value is the status the test expects to be 0. It says that the function ran to
    // its end, not that the answers were right.
    return 0;
}

// Writes several profiles into the same loop, one after another, listing the members after each
// write. A write replaces the old members instead of adding to them, so each listing shows the
// last successful write alone. The order matters: !p, !o, !ori and !arc are set in one block and
// used again in later ones.
int writing_checks() {
    start_geometry_types();
    run_macro_lines({
        "!loop1 = /PLOOP1",
        "!loop2 = /PLOOP2",
        "!p = OBJECT PROFILE(!loop1)",
        // Straight spans only: a vertex for each end, the first repeated.
        "!p.DBWRITE(!loop2)",
    });
    // Five members for four edges: the start point is written again as the last vertex, yet
    // reading the loop back gives 4 edges and not a fifth of no length.
    show_members("LOOP2");
    run_macro_lines({
        "!back = OBJECT PROFILE(!loop2)",
        "Q VAR !back.AREA()",
        "Q VAR !back.NUMBEREDGES()",
        // A whole circle of radius 500: each half arc two fillet corners.
        "!o = E 0 N 0 U 1000",
        "!ori = !p.PLANE().ORIENTATION",
        "!c = ARRAY()",
        "!c[1] = OBJECT ARC(!o, !ori, 0, 360, 500, TRUE)",
        "!circle = OBJECT PROFILE(!o, !ori, !c)",
        "!circle.DBWRITE(!loop2)",
    });
    // The circle gives six members: the start point, four corners and the start point again. A
    // corner lies where the tangents at the ends of a quarter arc meet, so the quarter from (500,
    // 0) to (0, 500) has its corner at (500, 500) with a fillet radius of 500.
    show_members("LOOP2");
    run_macro_lines({
        "!back = OBJECT PROFILE(!loop2)",
        "Q VAR !back.AREA()",
        // An arc of 300 degrees: four corners.
        "!a = ARRAY()",
        "!a[1] = OBJECT ARC(!o, !ori, 0, 300, 500, TRUE)",
        "!arc = OBJECT PROFILE(!o, !ori, !a)",
        "!arc.CLOSE()",
        "!arc.DBWRITE(!loop2)",
    });
    // The 300 degrees are cut into four steps of 75. The first corner is at (500, 500 * tan 37.5)
    // = (500, 383.663), and the arc ends at (500 * cos 300, 500 * sin 300) = (250, -433.013).
    // CLOSE adds the straight span back to the start, hence the seventh member.
    show_members("LOOP2");
    // Both writes are refused, for different reasons: the panel is the wrong kind of element, and
    // a profile of one point has no span. The second is aimed at a loop that does hold members, so
    // that a change made before the refusal would show.
    run_macro_lines({
        // Nothing is written to an element that is no loop, nor without spans.
        "!panel = /PANP1",
        "Q VAR !arc.DBWRITE(!panel).NUMBEREDGES()",
        "!one = ARRAY()",
        "!one[1] = E 0 N 0 U 1000",
        "!dot = OBJECT PROFILE(!o, !ori, !one)",
        "!dot.DBWRITE(!loop2)",
    });
    // The same seven members as before the refused writes must be listed: the span check has to
    // come out before the old vertices are lost.
    show_members("LOOP2");
    check_output_line("--- done");
    return 0;
}

// The loop kinds besides panel loops and polygons: a spine read through a
// point on its curve, writes into a boundary, a drawing, a joint and a
// spine.
int other_kind_checks() {
    start_geometry_types();
    // !!CE is the current element, so the spine must be captured straight after FIRST MEMBER and
    // the boundary straight after NEW; the variables keep hold of them once later commands move
    // elsewhere. The spine is read here, before the last block overwrites it.
    run_macro_lines({
        "/RAIL",
        "FIRST MEMBER",
        "!spine = !!CE",
        "!s = OBJECT PROFILE(!spine)",
        "Q VAR !s.NUMBEREDGES()",
        "Q VAR !s.ISCLOSED()",
        "Q VAR !s.LENGTH()",
        "!loop1 = /PLOOP1",
        "!p = OBJECT PROFILE(!loop1)",
        "!o = E 0 N 0 U 1000",
        "!ori = !p.PLANE().ORIENTATION",
        "!a = ARRAY()",
        "!a[1] = OBJECT ARC(!o, !ori, 0, 180, 500, TRUE)",
        "!arc = OBJECT PROFILE(!o, !ori, !a)",
        "!arc.CLOSE()",
        "/EQUIP",
        "NEW BOUN /BOUNP",
        "!b = !!CE",
        // Tangent points at the corners; each arc's end stands twice.
        "!arc.DBWRITE(!b)",
    });
    // The half circle is stored as two quarter arcs. The joint at (0, 500) stands once, the arc's
    // end at (-500, 0) twice, and the closing line ends at the start point: seven members. The
    // heights are 1000 here, whereas panel vertices are written in the loop's plane with a height
    // of 0.
    show_members("B");
    // Reading back gives 3 edges, two quarter arcs and the closing line, so the doubled point
    // makes no edge of its own. The length is 500 * pi + 1000 = 2570.8. The second /EQUIP makes
    // the equipment current again, so that the drawing is created under it and not under the
    // boundary.
    run_macro_lines({
        "!back = OBJECT PROFILE(!b)",
        "Q VAR !back.NUMBEREDGES()",
        "Q VAR !back.LENGTH()",
        "/EQUIP",
        "NEW DRAW /DRAWP",
        "!d = !!CE",
        "!arc.DBWRITE(!d)",
    });
    show_members("D");
    // The joint is created from the panel and takes the rectangle !p rather than the arc, so its
    // listing can be compared with the five vertices that a panel loop gets from the same profile.
    run_macro_lines({
        "!back = OBJECT PROFILE(!d)",
        "Q VAR !back.LENGTH()",
        "/PANP1",
        "NEW PALJ /PALJP",
        "!j = !!CE",
        "!p.DBWRITE(!j)",
    });
    show_members("J");
    run_macro_lines({
        "!back = OBJECT PROFILE(!j)",
        "Q VAR !back.NUMBEREDGES()",
        "Q VAR !back.ISCLOSED()",
        "!arc.DBWRITE(!spine)",
    });
    // A spine keeps the half circle whole: two end points with a CURVE member between them that
    // lies on the arc, not at a tangent corner. The positions are in the spine's own frame, here
    // offset by 5000 north and 3000 up: the arc's middle (0, 500, 1000) becomes (0, -4500, -2000).
    show_members("SPINE");
    // The length comes back as 2570.8, the same as from the boundary and the drawing, although the
    // three store the arc in different ways.
    run_macro_lines({
        "!back = OBJECT PROFILE(!spine)",
        "Q VAR !back.LENGTH()",
    });
    check_output_line("--- done");
    return 0;
}

// A write that cannot delete every old member (the third is locked) leaves
// the loop as it was: the members it deleted come back.
int refused_write_checks() {
    start_geometry_types();
    // The lock is set on the last member, so that the members before it can already be gone when
    // the write fails. Q LOCK puts the state into the output; without it, a lock that did not take
    // would be hard to tell from a write that ignored it.
    run_macro_lines({
        "!loop1 = /PLOOP1",
        "!loop2 = /PLOOP2",
        "!p = OBJECT PROFILE(!loop1)",
        "/PLOOP2",
        "LAST MEMBER",
        "LOCK TRUE",
        "Q LOCK",
        "!p.DBWRITE(!loop2)",
    });
    // The old triangle must be listed in its old order, (0, 0), (200, 0), (0, 200), since the
    // order of the vertices is the shape of the loop.
    show_members("LOOP2");
    check_output_line("--- done");
    return 0;
}

// A catalogue profile read in the frame of a generic section: in the
// section's catalogue context and on the section's plane (its POS, 2000 north).
int catalogue_frame_checks() {
    start_geometry_types();
    // The second argument, /KNEE, is the section that supplies the frame. The loop and the section
    // are separate elements, and the loop alone does not give the position of 2000 north that the
    // plane must show.
    run_macro_lines({
        "!loop = /C-TRI-LOOP",
        "!knee = /KNEE",
        "!f = OBJECT PROFILE(!loop, !knee)",
        "Q VAR !f.NUMBEREDGES()",
        "Q VAR !f.AREA()",
        "Q VAR !f.PLANE().STRING()",
    });
    check_output_line("--- done");
    return 0;
}

// Uses the set-up of ProjectCommands unchanged; the class gives these tests their own group name.
class ProfileLoopsOnAbc : public ProjectCommands {};

class CatalogueProfileOnAbc : public ProjectCommands {
protected:
    // Runs before the test body, so the catalogue text is in place when check_on_design starts.
    // The names must match those in the macro lines: catalogue_frame_checks looks up /C-TRI-LOOP,
    // the SPRO that holds the three vertices.
    void SetUp() override {
        // A triangle of literal dimensions: 300 along x, 400 along y.
        set_up_with_catalogue_ending("    CATA /CAT-P\n"
                                     "        SECT /CAT-P-S\n"
                                     "            CATE /C-TRI\n"
                                     "                GMSE /C-TRI-GMS\n"
                                     "                    SPRO /C-TRI-LOOP\n"
                                     "                        SPVE  PX (0 0 0 0)  PY (0 0 0 0)\n"
                                     "                        SPVE  PX (40 1 -3000 0)  PY (0 0 0 0)\n"
                                     "                        SPVE  PX (0 0 0 0)  PY (40 1 -4000 0)\n");
    }
};

TEST_F(ProfileLoopsOnAbc, ReadsPanelLoopsAndPolygons) {
    // The check function is handed over rather than called here; its output and status come back
    // in the outcome. A failed status prints both streams, and as EXPECT_EQ does not stop the
    // test, the text is still compared.
    const Outcome outcome = check_on_design(reading_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The whole text must match, echoed commands included, so a changed macro line needs the same
    // change here. The place given with an error counts commands over the whole function, starting
    // from 5: the refused panel is the 17th command and is reported as 21.
    EXPECT_EQ(checks_of(outcome.out),
              "> !loop = /PLOOP1\n"
              "> !p = OBJECT PROFILE(!loop)\n"
              "> Q VAR !p.NUMBEREDGES()\n"
              "<REAL> 4\n"
              "> Q VAR !p.ISCLOSED()\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !p.AREA()\n"
              "<REAL> 500000\n"
              "> Q VAR !p.LENGTH()\n"
              "<REAL> 3000\n"
              "> Q VAR !p.SENSE()\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !p.LIMITS()[1].STRING()\n"
              "<STRING> 'XYPOSITION  X 0  Y 0'\n"
              "> Q VAR !p.LIMITS()[2].STRING()\n"
              "<STRING> 'XYPOSITION  X 1000  Y 500'\n"
              "> Q VAR !p.PLANE().STRING()\n"
              "<STRING> 'PLANE  POS E 0 N 0 U 1000 WRT /*  ORI Y is N WRT /* and Z is U WRT /*'\n"
              "> !pogo = /POGOP\n"
              "> !g = OBJECT PROFILE(!pogo)\n"
              "> Q VAR !g.NUMBEREDGES()\n"
              "<REAL> 3\n"
              "> Q VAR !g.ISCLOSED()\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !g.AREA()\n"
              "<REAL> 60000\n"
              "> !panel = /PANP1\n"
              "> !n = OBJECT PROFILE(!panel)\n"
              "(2,839)   The element is not a loop that a profile can be read from\n"
              " In line 21 of Command/Form Input\n"
              "!n = OBJECT PROFILE(!panel)\n"
              "> Q VAR !n.NUMBEREDGES()\n"
              "<REAL> 0\n"
              "> !w = /*\n"
              "> !n = OBJECT PROFILE(!w)\n"
              "(2,839)   The element is not a loop that a profile can be read from\n"
              " In line 24 of Command/Form Input\n"
              "!n = OBJECT PROFILE(!w)\n"
              "--- done\n");
}

TEST_F(ProfileLoopsOnAbc, WritesVerticesAndFilletCorners) {
    const Outcome outcome = check_on_design(writing_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // A refusal inside Q VAR is printed without its place and without repeating the command,
    // unlike the refusal of !dot further down. That one reports 30 because the count runs on
    // through all four run_macro_lines calls: it is the 26th command. The circle's area, pi * 500
    // * 500, prints as 785398, to six significant digits.
    EXPECT_EQ(checks_of(outcome.out),
              "> !loop1 = /PLOOP1\n"
              "> !loop2 = /PLOOP2\n"
              "> !p = OBJECT PROFILE(!loop1)\n"
              "> !p.DBWRITE(!loop2)\n"
              "  PAVE (0.000 0.000 0.000)\n"
              "  PAVE (1000.000 0.000 0.000)\n"
              "  PAVE (1000.000 500.000 0.000)\n"
              "  PAVE (0.000 500.000 0.000)\n"
              "  PAVE (0.000 0.000 0.000)\n"
              "  5 members\n"
              "> !back = OBJECT PROFILE(!loop2)\n"
              "> Q VAR !back.AREA()\n"
              "<REAL> 500000\n"
              "> Q VAR !back.NUMBEREDGES()\n"
              "<REAL> 4\n"
              "> !o = E 0 N 0 U 1000\n"
              "> !ori = !p.PLANE().ORIENTATION\n"
              "> !c = ARRAY()\n"
              "> !c[1] = OBJECT ARC(!o, !ori, 0, 360, 500, TRUE)\n"
              "> !circle = OBJECT PROFILE(!o, !ori, !c)\n"
              "> !circle.DBWRITE(!loop2)\n"
              "  PAVE (500.000 0.000 0.000)\n"
              "  PAVE (500.000 500.000 0.000) FRAD 500.000\n"
              "  PAVE (-500.000 500.000 0.000) FRAD 500.000\n"
              "  PAVE (-500.000 -500.000 0.000) FRAD 500.000\n"
              "  PAVE (500.000 -500.000 0.000) FRAD 500.000\n"
              "  PAVE (500.000 0.000 0.000)\n"
              "  6 members\n"
              "> !back = OBJECT PROFILE(!loop2)\n"
              "> Q VAR !back.AREA()\n"
              "<REAL> 785398\n"
              "> !a = ARRAY()\n"
              "> !a[1] = OBJECT ARC(!o, !ori, 0, 300, 500, TRUE)\n"
              "> !arc = OBJECT PROFILE(!o, !ori, !a)\n"
              "> !arc.CLOSE()\n"
              "> !arc.DBWRITE(!loop2)\n"
              "  PAVE (500.000 0.000 0.000)\n"
              "  PAVE (500.000 383.663 0.000) FRAD 500.000\n"
              "  PAVE (-241.181 582.262 0.000) FRAD 500.000\n"
              "  PAVE (-624.844 -82.262 0.000) FRAD 500.000\n"
              "  PAVE (-82.262 -624.844 0.000) FRAD 500.000\n"
              "  PAVE (250.000 -433.013 0.000)\n"
              "  PAVE (500.000 0.000 0.000)\n"
              "  7 members\n"
              "> !panel = /PANP1\n"
              "> Q VAR !arc.DBWRITE(!panel).NUMBEREDGES()\n"
              " (2,840)   The profile cannot be written to this element\n"
              "> !one = ARRAY()\n"
              "> !one[1] = E 0 N 0 U 1000\n"
              "> !dot = OBJECT PROFILE(!o, !ori, !one)\n"
              "> !dot.DBWRITE(!loop2)\n"
              "(2,836)   The profile or loop has too few spans\n"
              " In line 30 of Command/Form Input\n"
              "!dot.DBWRITE(!loop2)\n"
              "  PAVE (500.000 0.000 0.000)\n"
              "  PAVE (500.000 383.663 0.000) FRAD 500.000\n"
              "  PAVE (-241.181 582.262 0.000) FRAD 500.000\n"
              "  PAVE (-624.844 -82.262 0.000) FRAD 500.000\n"
              "  PAVE (-82.262 -624.844 0.000) FRAD 500.000\n"
              "  PAVE (250.000 -433.013 0.000)\n"
              "  PAVE (500.000 0.000 0.000)\n"
              "  7 members\n"
              "--- done\n");
}

TEST_F(ProfileLoopsOnAbc, ReadsSpinesWritesTheOtherKindsAndReadsInAnotherFrame) {
    const Outcome outcome = check_on_design(other_kind_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "> /RAIL\n"
              "/RAIL\n"
              "> FIRST MEMBER\n"
              "SPINE 1 of GENSEC /RAIL\n"
              "> !spine = !!CE\n"
              "> !s = OBJECT PROFILE(!spine)\n"
              "> Q VAR !s.NUMBEREDGES()\n"
              "<REAL> 1\n"
              "> Q VAR !s.ISCLOSED()\n"
              "<BOOLEAN> FALSE\n"
              "> Q VAR !s.LENGTH()\n"
              "<REAL> 3141.59\n"
              "> !loop1 = /PLOOP1\n"
              "> !p = OBJECT PROFILE(!loop1)\n"
              "> !o = E 0 N 0 U 1000\n"
              "> !ori = !p.PLANE().ORIENTATION\n"
              "> !a = ARRAY()\n"
              "> !a[1] = OBJECT ARC(!o, !ori, 0, 180, 500, TRUE)\n"
              "> !arc = OBJECT PROFILE(!o, !ori, !a)\n"
              "> !arc.CLOSE()\n"
              "> /EQUIP\n"
              "/EQUIP\n"
              "> NEW BOUN /BOUNP\n"
              "/BOUNP\n"
              "> !b = !!CE\n"
              "> !arc.DBWRITE(!b)\n"
              "  IPOI (500.000 0.000 1000.000)\n"
              "  TANP (500.000 500.000 1000.000)\n"
              "  IPOI (0.000 500.000 1000.000)\n"
              "  TANP (-500.000 500.000 1000.000)\n"
              "  IPOI (-500.000 0.000 1000.000)\n"
              "  IPOI (-500.000 0.000 1000.000)\n"
              "  IPOI (500.000 0.000 1000.000)\n"
              "  7 members\n"
              "> !back = OBJECT PROFILE(!b)\n"
              "> Q VAR !back.NUMBEREDGES()\n"
              "<REAL> 3\n"
              "> Q VAR !back.LENGTH()\n"
              "<REAL> 2570.8\n"
              "> /EQUIP\n"
              "/EQUIP\n"
              "> NEW DRAW /DRAWP\n"
              "/DRAWP\n"
              "> !d = !!CE\n"
              "> !arc.DBWRITE(!d)\n"
              "  IPOI (500.000 0.000 1000.000)\n"
              "  TANP (500.000 500.000 1000.000)\n"
              "  IPOI (0.000 500.000 1000.000)\n"
              "  TANP (-500.000 500.000 1000.000)\n"
              "  IPOI (-500.000 0.000 1000.000)\n"
              "  IPOI (-500.000 0.000 1000.000)\n"
              "  IPOI (500.000 0.000 1000.000)\n"
              "  7 members\n"
              "> !back = OBJECT PROFILE(!d)\n"
              "> Q VAR !back.LENGTH()\n"
              "<REAL> 2570.8\n"
              "> /PANP1\n"
              "/PANP1\n"
              "> NEW PALJ /PALJP\n"
              "/PALJP\n"
              "> !j = !!CE\n"
              "> !p.DBWRITE(!j)\n"
              "  PAVE (0.000 0.000 0.000)\n"
              "  PAVE (1000.000 0.000 0.000)\n"
              "  PAVE (1000.000 500.000 0.000)\n"
              "  PAVE (0.000 500.000 0.000)\n"
              "  PAVE (0.000 0.000 0.000)\n"
              "  5 members\n"
              "> !back = OBJECT PROFILE(!j)\n"
              "> Q VAR !back.NUMBEREDGES()\n"
              "<REAL> 4\n"
              "> Q VAR !back.ISCLOSED()\n"
              "<BOOLEAN> TRUE\n"
              "> !arc.DBWRITE(!spine)\n"
              "  POINSP (500.000 -5000.000 -2000.000)\n"
              "  CURVE (0.000 -4500.000 -2000.000)\n"
              "  POINSP (-500.000 -5000.000 -2000.000)\n"
              "  POINSP (500.000 -5000.000 -2000.000)\n"
              "  4 members\n"
              "> !back = OBJECT PROFILE(!spine)\n"
              "> Q VAR !back.LENGTH()\n"
              "<REAL> 2570.8\n"
              "--- done\n");
}

TEST_F(ProfileLoopsOnAbc, AWriteThatFailsHalfwayLeavesTheLoopAsItWas) {
    const Outcome outcome = check_on_design(refused_write_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The refusal carries the same message as a write to an element of the wrong kind, so the text
    // of the error does not tell the two apart; the three members listed after it are what proves
    // the loop was restored.
    EXPECT_EQ(checks_of(outcome.out),
              "> !loop1 = /PLOOP1\n"
              "> !loop2 = /PLOOP2\n"
              "> !p = OBJECT PROFILE(!loop1)\n"
              "> /PLOOP2\n"
              "/PLOOP2\n"
              "> LAST MEMBER\n"
              "PAVE 3 of PLOO /PLOOP2\n"
              "> LOCK TRUE\n"
              "> Q LOCK\n"
              "LOCK true\n"
              "> !p.DBWRITE(!loop2)\n"
              "(2,840)   The profile cannot be written to this element\n"
              " In line 12 of Command/Form Input\n"
              "!p.DBWRITE(!loop2)\n"
              "  PAVE (0.000 0.000 0.000)\n"
              "  PAVE (200.000 0.000 0.000)\n"
              "  PAVE (0.000 200.000 0.000)\n"
              "  3 members\n"
              "--- done\n");
}

TEST_F(CatalogueProfileOnAbc, ReadsACatalogueLoopInTheFrameOfASection) {
    const Outcome outcome = check_on_design(catalogue_frame_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The area is 300 * 400 / 2 = 60000, which shows that the catalogue dimensions were evaluated,
    // and the three vertices give 3 edges although the first is not repeated.
    EXPECT_EQ(checks_of(outcome.out),
              "> !loop = /C-TRI-LOOP\n"
              "> !knee = /KNEE\n"
              "> !f = OBJECT PROFILE(!loop, !knee)\n"
              "> Q VAR !f.NUMBEREDGES()\n"
              "<REAL> 3\n"
              "> Q VAR !f.AREA()\n"
              "<REAL> 60000\n"
              "> Q VAR !f.PLANE().STRING()\n"
              "<STRING> 'PLANE  POS E 0 N 2000 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*'\n"
              "--- done\n");
}

}  // namespace
}  // namespace krv::testing
