// ARC methods called by macro lines on the sample project ABC, their results
// and errors as the user sees them.
#include <string>

#include <gtest/gtest.h>

#include "language/objects/geometry/macro_lines.h"

namespace krv::testing {
namespace {

// Runs inside the session that check_on_design provides. It compares nothing itself: the lines
// print their results and errors, and the test judges the text afterwards. A status of 0 therefore
// says only that the list was run to its end, not that the answers were right.
int arc_checks() {
    // Comes before the first macro line, since the list starts at once with positions, a plane and
    // an orientation and builds its arcs from them.
    start_geometry_types();
    // The lines share their variables, so their order matters. !o, !ori and !q are made first and
    // used almost to the end; !p, !one, !four and !stand must exist before the lines that name
    // them. The three angles of !ori are set to 0 before !q is built from it, so that angle 0
    // points east and 90 north. !flat is changed on purpose between two readings: with equal start
    // and end angles it sweeps 0 when SENSE is TRUE and 360 when it is FALSE. A line added here
    // needs its echo and its answer at the same place in the expected text.
    for (const std::string_view text : {
             "!o = E 0 N 0 U 0",
             "!pl = !o.PLANE(E 1 N 0 U 0, E 0 N 1 U 0)",
             "!ori = !pl.ORIENTATION",
             "!ori.ALPHA = 0",
             "!ori.BETA = 0",
             "!ori.GAMMA = 0",
             "!q = OBJECT ARC(!o, !ori, 0, 90, 10, TRUE)",
             "Q VAR !q.STRING()",
             "Q VAR !q.ANGLE()",
             "Q VAR !q.LENGTH()",
             "Q VAR !q.CHORD()",
             "Q VAR !q.CHORDHEIGHT()",
             "Q VAR !q.PROPORTION(0.5)",
             "Q VAR !q.ANGLEPOSITION(90)",
             "Q VAR !q.ANGLEDIRECTION(45)",
             "Q VAR !q.STARTTANGENT()",
             "Q VAR !q.ENDTANGENT()",
             "Q VAR !q.ANGLETANGENT(0)",
             "Q VAR !q.PLANE()",
             "!p = E 3 N 4 U 5",
             "Q VAR !q.XYOFFSET(!p)",
             "Q VAR !q.NEAR(!p)",
             "Q VAR !q.POLE()",
             "Q VAR !q.COMPLEMENT().STRING()",
             "Q VAR !q.CIRCLE().STRING()",
             "Q VAR !q.CIRCLE(FALSE).STRING()",
             "Q VAR !q.STARTPOSITION(!p).STRING()",
             "Q VAR !q.ENDPOSITION(!p).STRING()",
             "Q VAR !q.THROUGH(!p).STRING()",
             "Q VAR !q.THROUGH(!o)",
             "Q VAR !q.CHORD(20).STRING()",
             "Q VAR !q.CHORD(21)",
             "Q VAR !q.CHORDHEIGHT(10).STRING()",
             "Q VAR !q.CHORDHEIGHT(10.5)",
             "!cw = OBJECT ARC(!o, !ori, 90, 0, 10, FALSE)",
             "Q VAR !cw.COMPLEMENT().STRING()",
             "Q VAR !cw.ANGLE()",
             "!wrap = OBJECT ARC(!o, !ori, 350, 10, 10, TRUE)",
             "Q VAR !wrap.ANGLE()",
             "Q VAR !wrap.CHORDHEIGHT(0.5).STRING()",
             "Q VAR !wrap.CHORD(5).STRING()",
             "!hundred = OBJECT ARC(!o, !ori, 0, 100, 10, TRUE)",
             "!pieces = !hundred.SPLIT(2.5)",
             "Q VAR !pieces[1].STRING()",
             "Q VAR !pieces[2].STRING()",
             "Q VAR !pieces[3]",
             "Q VAR !hundred.SPLIT(0.5)",
             "Q VAR !hundred.SPLIT(-2)",
             "!on = E 0 N 10 U 0",
             "Q VAR !q.ON(!on)",
             "!off = E 0 N -10 U 0",
             "Q VAR !q.ON(!off)",
             "Q VAR !q.ONPROJECTED(!off)",
             "Q VAR !q.ONEXTENDED(!off)",
             "!lifted = E 0 N 10 U 0.01",
             "Q VAR !q.ON(!lifted)",
             "Q VAR !q.ONPROJECTED(!lifted)",
             "!inside = E 1 N 1 U 0",
             "Q VAR !q.TANGENTS(!inside)",
             "!rim = E 10 N 0 U 0",
             "!touch = !q.TANGENTS(!rim)",
             "Q VAR !touch[1]",
             "!outside = E 20 N 0 U 0",
             "!two = !q.TANGENTS(!outside)",
             "Q VAR !two[1]",
             "Q VAR !two[2]",
             "!vertical = !inside.LINE(E 1 N 1 U 9)",
             "!cut = !q.INTERSECTIONS(!vertical)",
             "Q VAR !cut[1]",
             "!across = !o.LINE(E 20 N 0 U 0)",
             "!cut2 = !q.INTERSECTIONS(!across)",
             "Q VAR !cut2[1]",
             "Q VAR !cut2[2]",
             "!c1 = OBJECT ARC(!o, !ori, 0, 360, 1, TRUE)",
             "!four = E 4 N 0 U 0",
             "!c2 = OBJECT ARC(!four, !ori, 0, 360, 1, TRUE)",
             "!common = !c1.TANGENTS(!c2)",
             "Q VAR !common[1]",
             "Q VAR !common[2]",
             "!one = E 1 N 0 U 0",
             "!c3 = OBJECT ARC(!one, !ori, 0, 360, 1, TRUE)",
             "!meets = !c1.INTERSECTIONS(!c3)",
             "Q VAR !meets[1]",
             "Q VAR !meets[2]",
             "Q VAR !c1.INTERSECTIONS(!c1)",
             "!stand = !o.PLANE(E 1 N 0 U 0, E 0 N 0 U 1)",
             "!tilted = OBJECT ARC(!o, !stand.ORIENTATION, 0, 90, 1, TRUE)",
             "Q VAR !c1.INTERSECTIONS(!tilted)",
             "!halves = !c1.INTERSECTIONS(!stand)",
             "Q VAR !halves[1]",
             "Q VAR !halves[2]",
             "Q VAR !c1.INTERSECTIONS(!pl)",
             "!new = !q.NEWARC(E 10 N 0 U 0, E 0 N 10 U 0, E -10 N 0 U 0)",
             "Q VAR !new.STRING()",
             "Q VAR !q.NEWARC(!o, !one, !four)",
             "Q VAR !q.NEWCIRCLE(!four, !ori, 2).STRING()",
             "!flat = OBJECT ARC(!o, !ori, 90, 90, 10, TRUE)",
             "Q VAR !flat.ANGLE()",
             "!flat.SENSE = FALSE",
             "Q VAR !flat.ANGLE()",
             "Q VAR !flat.LENGTH()",
             "!zero = OBJECT ARC(!o, !ori, 0, 90, 0, TRUE)",
             "Q VAR !zero.ANGLE()",
             "Q VAR !zero.STRING()",
         }) {
        // A line that fails does not end the loop. THROUGH(!o) reports that no point satisfies the
        // method, because the centre gives no radius, and CHORD(20) still runs after it. That is
        // why limits can be tried in pairs: on a radius of 10 a chord of 20 gives 2 * asin(20 /
        // 20) = 180 degrees and 21 is refused; a chord height of 10 gives 180 degrees and 10.5 is
        // refused. SPLIT(2.5) on 100 degrees makes two pieces of 100 / 2.5 = 40 degrees, leaves
        // the last 20 out, and so the third piece is undefined.
        run_macro_line(text);
    }
    // Marks the end of the output. If a line stopped the run early, this text would be absent and
    // the comparison would fail even if the earlier answers agreed.
    check_output_line("--- done");
    return 0;
}

// Adds nothing to its base; it gives the test a suite name of its own.
class ArcMethodsOnAbc : public ProjectCommands {};

// The figures follow from the arc !q, radius 10 from 0 to 90 degrees: length 10 * pi / 2 = 15.708,
// chord 10 * sqrt(2) = 14.1421, chord height 10 - 10 * cos(45) = 2.92893. Its pole E 10 N 10 is
// where the tangents at both ends meet. !wrap runs from 350 to 10 and sweeps 10 - 350 + 360 = 20.
// A chord of 5 on it spans 2 * asin(0.25) = 28.955 degrees, and 350 + 28.955 is written as 18.955,
// folded into one turn.
TEST_F(ArcMethodsOnAbc, MeasuresDerivesIntersectsAndSplits) {
    // One run serves the whole list. Some answers keep to the arc and others use its full circle.
    // E 0 N -10 lies at 270 degrees, outside 0 to 90, so ON and ONPROJECTED are FALSE and
    // ONEXTENDED is TRUE. TANGENTS from E 20 gives 60 and 300, since acos(10 / 20) = 60, and
    // INTERSECTIONS with the east line gives 180 and 0, although 300 and 180 are not on the arc.
    // Height matters to ON, which refuses a point 0.01 above the plane, but not to ONPROJECTED.
    const Outcome outcome = check_on_design(arc_checks);
    // Checked first and without stopping the test, so a run that broke off shows both of its
    // output streams here and the text comparison below still tells how far it came.
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The text is compared whole, echoes included, so a change of print form shows up as well as a
    // change of value. The least obvious answer is NEWARC through E 10, N 10 and E -10: its Z axis
    // points down, so angles are counted the other way round seen from above. There 135 is east,
    // 45 is north and -45, printed as 315, is west; with SENSE FALSE the arc falls from 135
    // through 45 to -45 and so passes the middle position. Parallel circles that coincide give an
    // empty array, while tilted planes give an error.
    EXPECT_EQ(checks_of(outcome.out),
              "> !o = E 0 N 0 U 0\n"
              "> !pl = !o.PLANE(E 1 N 0 U 0, E 0 N 1 U 0)\n"
              "> !ori = !pl.ORIENTATION\n"
              "> !ori.ALPHA = 0\n"
              "> !ori.BETA = 0\n"
              "> !ori.GAMMA = 0\n"
              "> !q = OBJECT ARC(!o, !ori, 0, 90, 10, TRUE)\n"
              "> Q VAR !q.STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 90  RADIUS 10  SENSE TRUE'\n"
              "> Q VAR !q.ANGLE()\n"
              "<REAL> 90\n"
              "> Q VAR !q.LENGTH()\n"
              "<REAL> 15.708\n"
              "> Q VAR !q.CHORD()\n"
              "<REAL> 14.1421\n"
              "> Q VAR !q.CHORDHEIGHT()\n"
              "<REAL> 2.92893\n"
              "> Q VAR !q.PROPORTION(0.5)\n"
              "<REAL> 45\n"
              "> Q VAR !q.ANGLEPOSITION(90)\n"
              "<POSITION> E 0 N 10 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 10\n"
              "> Q VAR !q.ANGLEDIRECTION(45)\n"
              "<DIRECTION> E 45 N WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 0.707107\n"
              "   NORTH <REAL> 0.707107\n"
              "> Q VAR !q.STARTTANGENT()\n"
              "<DIRECTION> N WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 1\n"
              "> Q VAR !q.ENDTANGENT()\n"
              "<DIRECTION> W WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> -1\n"
              "   NORTH <REAL> 0\n"
              "> Q VAR !q.ANGLETANGENT(0)\n"
              "<DIRECTION> N WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 1\n"
              "> Q VAR !q.PLANE()\n"
              "<PLANE> PLANE  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /* - Unset\n"
              "   POSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   ORIENTATION <ORIENTATION> Y is N WRT /* and Z is U WRT /*\n"
              "> !p = E 3 N 4 U 5\n"
              "> Q VAR !q.XYOFFSET(!p)\n"
              "<XYPOSITION> XYPOSITION  X 3  Y 4 - Unset\n"
              "   Y <REAL> 4\n"
              "   X <REAL> 3\n"
              "> Q VAR !q.NEAR(!p)\n"
              "<REAL> 53.1301\n"
              "> Q VAR !q.POLE()\n"
              "<POSITION> E 10 N 10 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 10\n"
              "   NORTH <REAL> 10\n"
              "> Q VAR !q.COMPLEMENT().STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 90  ENDANGLE 360  RADIUS 10  SENSE TRUE'\n"
              "> Q VAR !q.CIRCLE().STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 360  RADIUS 10  SENSE TRUE'\n"
              "> Q VAR !q.CIRCLE(FALSE).STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 360  ENDANGLE 0  RADIUS 10  SENSE FALSE'\n"
              "> Q VAR !q.STARTPOSITION(!p).STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 53.1301  ENDANGLE 90  RADIUS 10  SENSE TRUE'\n"
              "> Q VAR !q.ENDPOSITION(!p).STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 53.1301  RADIUS 10  SENSE TRUE'\n"
              "> Q VAR !q.THROUGH(!p).STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 90  RADIUS 5  SENSE TRUE'\n"
              "> Q VAR !q.THROUGH(!o)\n"
              " (2,877)   There is no point that satisfies the method\n"
              "> Q VAR !q.CHORD(20).STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 180  RADIUS 10  SENSE TRUE'\n"
              "> Q VAR !q.CHORD(21)\n"
              " (2,879)   The arguments have no solution: they are parallel or out of range\n"
              "> Q VAR !q.CHORDHEIGHT(10).STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 180  RADIUS 10  SENSE TRUE'\n"
              "> Q VAR !q.CHORDHEIGHT(10.5)\n"
              " (2,878)   The argument is out of range or the objects have no common point\n"
              "> !cw = OBJECT ARC(!o, !ori, 90, 0, 10, FALSE)\n"
              "> Q VAR !cw.COMPLEMENT().STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE -270  RADIUS 10  SENSE FALSE'\n"
              "> Q VAR !cw.ANGLE()\n"
              "<REAL> 90\n"
              "> !wrap = OBJECT ARC(!o, !ori, 350, 10, 10, TRUE)\n"
              "> Q VAR !wrap.ANGLE()\n"
              "<REAL> 20\n"
              "> Q VAR !wrap.CHORDHEIGHT(0.5).STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 350  ENDANGLE 26.3897  RADIUS 10  SENSE TRUE'\n"
              "> Q VAR !wrap.CHORD(5).STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 350  ENDANGLE 18.955  RADIUS 10  SENSE TRUE'\n"
              "> !hundred = OBJECT ARC(!o, !ori, 0, 100, 10, TRUE)\n"
              "> !pieces = !hundred.SPLIT(2.5)\n"
              "> Q VAR !pieces[1].STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 40  RADIUS 10  SENSE TRUE'\n"
              "> Q VAR !pieces[2].STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 40  ENDANGLE 80  RADIUS 10  SENSE TRUE'\n"
              "> Q VAR !pieces[3]\n"
              "Undefined\n"
              "> Q VAR !hundred.SPLIT(0.5)\n"
              " (2,887)   The arc cannot be split into no pieces\n"
              "> Q VAR !hundred.SPLIT(-2)\n"
              "<ARRAY> - Unset and Empty\n"
              "> !on = E 0 N 10 U 0\n"
              "> Q VAR !q.ON(!on)\n"
              "<BOOLEAN> TRUE\n"
              "> !off = E 0 N -10 U 0\n"
              "> Q VAR !q.ON(!off)\n"
              "<BOOLEAN> FALSE\n"
              "> Q VAR !q.ONPROJECTED(!off)\n"
              "<BOOLEAN> FALSE\n"
              "> Q VAR !q.ONEXTENDED(!off)\n"
              "<BOOLEAN> TRUE\n"
              "> !lifted = E 0 N 10 U 0.01\n"
              "> Q VAR !q.ON(!lifted)\n"
              "<BOOLEAN> FALSE\n"
              "> Q VAR !q.ONPROJECTED(!lifted)\n"
              "<BOOLEAN> TRUE\n"
              "> !inside = E 1 N 1 U 0\n"
              "> Q VAR !q.TANGENTS(!inside)\n"
              "<ARRAY> - Unset and Empty\n"
              "> !rim = E 10 N 0 U 0\n"
              "> !touch = !q.TANGENTS(!rim)\n"
              "> Q VAR !touch[1]\n"
              "<REAL> 0\n"
              "> !outside = E 20 N 0 U 0\n"
              "> !two = !q.TANGENTS(!outside)\n"
              "> Q VAR !two[1]\n"
              "<REAL> 60\n"
              "> Q VAR !two[2]\n"
              "<REAL> 300\n"
              "> !vertical = !inside.LINE(E 1 N 1 U 9)\n"
              "> !cut = !q.INTERSECTIONS(!vertical)\n"
              "> Q VAR !cut[1]\n"
              "<REAL> 45\n"
              "> !across = !o.LINE(E 20 N 0 U 0)\n"
              "> !cut2 = !q.INTERSECTIONS(!across)\n"
              "> Q VAR !cut2[1]\n"
              "<REAL> 180\n"
              "> Q VAR !cut2[2]\n"
              "<REAL> 0\n"
              "> !c1 = OBJECT ARC(!o, !ori, 0, 360, 1, TRUE)\n"
              "> !four = E 4 N 0 U 0\n"
              "> !c2 = OBJECT ARC(!four, !ori, 0, 360, 1, TRUE)\n"
              "> !common = !c1.TANGENTS(!c2)\n"
              "> Q VAR !common[1]\n"
              "<POSITION> E 0 S 1 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> -1\n"
              "> Q VAR !common[2]\n"
              "<POSITION> E 4 S 1 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 4\n"
              "   NORTH <REAL> -1\n"
              "> !one = E 1 N 0 U 0\n"
              "> !c3 = OBJECT ARC(!one, !ori, 0, 360, 1, TRUE)\n"
              "> !meets = !c1.INTERSECTIONS(!c3)\n"
              "> Q VAR !meets[1]\n"
              "<REAL> 60\n"
              "> Q VAR !meets[2]\n"
              "<REAL> 300\n"
              "> Q VAR !c1.INTERSECTIONS(!c1)\n"
              "<ARRAY> - Unset and Empty\n"
              "> !stand = !o.PLANE(E 1 N 0 U 0, E 0 N 0 U 1)\n"
              "> !tilted = OBJECT ARC(!o, !stand.ORIENTATION, 0, 90, 1, TRUE)\n"
              "> Q VAR !c1.INTERSECTIONS(!tilted)\n"
              " (2,881)   The arcs do not lie in parallel planes\n"
              "> !halves = !c1.INTERSECTIONS(!stand)\n"
              "> Q VAR !halves[1]\n"
              "<REAL> 0\n"
              "> Q VAR !halves[2]\n"
              "<REAL> 180\n"
              "> Q VAR !c1.INTERSECTIONS(!pl)\n"
              " (2,874)   The planes are parallel: they have no common line or point\n"
              "> !new = !q.NEWARC(E 10 N 0 U 0, E 0 N 10 U 0, E -10 N 0 U 0)\n"
              "> Q VAR !new.STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is E 45 N WRT /* and Z is D WRT /*  STARTANGLE 135  ENDANGLE 315  RADIUS 10  SENSE FALSE'\n"
              "> Q VAR !q.NEWARC(!o, !one, !four)\n"
              " (2,882)   The positions lie in a line: they make no arc\n"
              "> Q VAR !q.NEWCIRCLE(!four, !ori, 2).STRING()\n"
              "<STRING> 'ARC  POS E 4 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 360  RADIUS 2  SENSE TRUE'\n"
              "> !flat = OBJECT ARC(!o, !ori, 90, 90, 10, TRUE)\n"
              "> Q VAR !flat.ANGLE()\n"
              "<REAL> 0\n"
              "> !flat.SENSE = FALSE\n"
              "> Q VAR !flat.ANGLE()\n"
              "<REAL> 360\n"
              "> Q VAR !flat.LENGTH()\n"
              " (2,785)   The object or an argument of the method cannot be read\n"
              "> !zero = OBJECT ARC(!o, !ori, 0, 90, 0, TRUE)\n"
              "> Q VAR !zero.ANGLE()\n"
              " (2,785)   The object or an argument of the method cannot be read\n"
              "> Q VAR !zero.STRING()\n"
              " (2,785)   The object or an argument of the method cannot be read\n"
              "--- done\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
