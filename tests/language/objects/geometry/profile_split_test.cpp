// PROFILE objects split by lines and planes, asked by macro lines on the
// sample project ABC: the pieces and their order.
#include <string>

#include <gtest/gtest.h>

#include "geometry/planar/setops/z2q_work_area.h"
#include "language/objects/geometry/macro_lines.h"

namespace krv::testing {
namespace {

// Feeds a script of macro lines that split PROFILE objects to the engine and compares all that it
// prints with one expected text. split_checks prepares the engine, runs the list and prints a
// closing marker; the test passes it to check_on_design and looks at the status and the output.
// The macro variables carry the state from line to line: an array of points becomes a PROFILE, its
// split becomes an array of pieces, and later lines index that array. So the order of the lines
// matters, and a line added to the list needs its echo and its answer at the same place in the
// expected text.
int split_checks() {
    start_geometry_types();
    INIGM2();
    // The list below uses !o, !ori and !pl without setting them. Their definitions open the
    // expected text, so this has to come before the list.
    define_world_plane();
    // The outlines repeat their first point as the last one. The square is 10 by 10: the line at x
    // = 5 gives 50 and 50, the one at x = 50 leaves a single piece of 100. The 20 by 20 outline
    // cut at x = 0 keeps 200. The cup has 30 * 20 - 10 * 10 = 500; the line at y = 15 takes the
    // tips of its two arms, 10 * 5 = 50 each, and leaves 500 - 100 = 400 as the third piece.
    run_macro_lines({
        "!s = ARRAY()",
        "!s[1] = E 0 N 0 U 0",
        "!s[2] = E 10 N 0 U 0",
        "!s[3] = E 10 N 10 U 0",
        "!s[4] = E 0 N 10 U 0",
        "!s[5] = E 0 N 0 U 0",
        "!sq = OBJECT PROFILE(!o, !ori, !s)",
        // The piece away from the box's lower left corner comes first.
        "!p5 = E 5 N -20 U 0",
        "!mid = !p5.LINE(E 5 N 20 U 0)",
        "!two = !sq.SPLIT(!mid)",
        "Q VAR !two.SIZE()",
        "Q VAR !two[1].AREA()",
        "Q VAR !two[1].LIMITS()[1].STRING()",
        "Q VAR !two[2].AREA()",
        "Q VAR !two[2].LIMITS()[2].STRING()",
        "Q VAR !two[2].ISCLOSED()",
        "Q VAR !two[1].PLANE().STRING()",
        // A line that misses: the profile whole.
        "!p50 = E 50 N -20 U 0",
        "!away = !p50.LINE(E 50 N 20 U 0)",
        "!one = !sq.SPLIT(!away)",
        "Q VAR !one.SIZE()",
        "Q VAR !one[1].AREA()",
        "!p0 = E 0 N 0 U 0",
        "Q VAR !sq.SPLIT(!p0.LINE(E 0.00005 N 0 U 0))",
        // The plane x = 0 with normal +x: TRUE keeps x > 0.
        "!q = ARRAY()",
        "!q[1] = E -10 N -10 U 0",
        "!q[2] = E 10 N -10 U 0",
        "!q[3] = E 10 N 10 U 0",
        "!q[4] = E -10 N 10 U 0",
        "!q[5] = E -10 N -10 U 0",
        "!wide = OBJECT PROFILE(!o, !ori, !q)",
        "!cut = !o.PLANE(E 0 N 1 U 0, E 0 N 0 U 1)",
        "Q VAR !cut.STRING()",
        "!right = !wide.SPLIT(!cut, TRUE)",
        "Q VAR !right.SIZE()",
        "Q VAR !right[1].AREA()",
        "Q VAR !right[1].LIMITS()[1].STRING()",
        "!left = !wide.SPLIT(!cut, FALSE)",
        "Q VAR !left[1].LIMITS()[2].STRING()",
        "Q VAR !wide.SPLIT(!pl, TRUE)",
        // A concave outline falls apart into two pieces on one side.
        "!u = ARRAY()",
        "!u[1] = E 0 N 0 U 0",
        "!u[2] = E 30 N 0 U 0",
        "!u[3] = E 30 N 20 U 0",
        "!u[4] = E 20 N 20 U 0",
        "!u[5] = E 20 N 10 U 0",
        "!u[6] = E 10 N 10 U 0",
        "!u[7] = E 10 N 20 U 0",
        "!u[8] = E 0 N 20 U 0",
        "!u[9] = E 0 N 0 U 0",
        "!cup = OBJECT PROFILE(!o, !ori, !u)",
        "!p15 = E -5 N 15 U 0",
        "!across = !p15.LINE(E 35 N 15 U 0)",
        "!pieces = !cup.SPLIT(!across)",
        "Q VAR !pieces.SIZE()",
        "Q VAR !pieces[1].AREA()",
        "Q VAR !pieces[2].AREA()",
        "Q VAR !pieces[3].AREA()",
    });
    // The expected text ends with this marker, so a run that breaks off inside the list cannot
    // match, even if all it printed up to there was right.
    check_output_line("--- done");
    return 0;
}

class ProfileSplitsOnAbc : public ProjectCommands {};

TEST_F(ProfileSplitsOnAbc, SplitsByLinesAndPlanes) {
    const Outcome outcome = check_on_design(split_checks);
    // Both streams are attached here, because the comparison below shows only what checks_of takes
    // from the output.
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "> !o = E 0 N 0 U 0\n"
              "> !pl = !o.PLANE(E 1 N 0 U 0, E 0 N 1 U 0)\n"
              "> !ori = !pl.ORIENTATION\n"
              "> !ori.ALPHA = 0\n"
              "> !ori.BETA = 0\n"
              "> !ori.GAMMA = 0\n"
              "> !s = ARRAY()\n"
              "> !s[1] = E 0 N 0 U 0\n"
              "> !s[2] = E 10 N 0 U 0\n"
              "> !s[3] = E 10 N 10 U 0\n"
              "> !s[4] = E 0 N 10 U 0\n"
              "> !s[5] = E 0 N 0 U 0\n"
              "> !sq = OBJECT PROFILE(!o, !ori, !s)\n"
              "> !p5 = E 5 N -20 U 0\n"
              "> !mid = !p5.LINE(E 5 N 20 U 0)\n"
              "> !two = !sq.SPLIT(!mid)\n"
              "> Q VAR !two.SIZE()\n"
              "<REAL> 2\n"
              "> Q VAR !two[1].AREA()\n"
              "<REAL> 50\n"
              "> Q VAR !two[1].LIMITS()[1].STRING()\n"
              "<STRING> 'XYPOSITION  X 5  Y 0'\n"
              "> Q VAR !two[2].AREA()\n"
              "<REAL> 50\n"
              "> Q VAR !two[2].LIMITS()[2].STRING()\n"
              "<STRING> 'XYPOSITION  X 5  Y 10'\n"
              "> Q VAR !two[2].ISCLOSED()\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !two[1].PLANE().STRING()\n"
              "<STRING> 'PLANE  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*'\n"
              "> !p50 = E 50 N -20 U 0\n"
              "> !away = !p50.LINE(E 50 N 20 U 0)\n"
              "> !one = !sq.SPLIT(!away)\n"
              "> Q VAR !one.SIZE()\n"
              "<REAL> 1\n"
              "> Q VAR !one[1].AREA()\n"
              "<REAL> 100\n"
              "> !p0 = E 0 N 0 U 0\n"
              "> Q VAR !sq.SPLIT(!p0.LINE(E 0.00005 N 0 U 0))\n"
              " (2,837)   The line is too short to cut or mirror the profile\n"
              "> !q = ARRAY()\n"
              "> !q[1] = E -10 N -10 U 0\n"
              "> !q[2] = E 10 N -10 U 0\n"
              "> !q[3] = E 10 N 10 U 0\n"
              "> !q[4] = E -10 N 10 U 0\n"
              "> !q[5] = E -10 N -10 U 0\n"
              "> !wide = OBJECT PROFILE(!o, !ori, !q)\n"
              "> !cut = !o.PLANE(E 0 N 1 U 0, E 0 N 0 U 1)\n"
              "> Q VAR !cut.STRING()\n"
              "<STRING> 'PLANE  POS E 0 N 0 U 0 WRT /*  ORI Y is S WRT /* and Z is E WRT /*'\n"
              "> !right = !wide.SPLIT(!cut, TRUE)\n"
              "> Q VAR !right.SIZE()\n"
              "<REAL> 1\n"
              "> Q VAR !right[1].AREA()\n"
              "<REAL> 200\n"
              "> Q VAR !right[1].LIMITS()[1].STRING()\n"
              "<STRING> 'XYPOSITION  X 0  Y -10'\n"
              "> !left = !wide.SPLIT(!cut, FALSE)\n"
              "> Q VAR !left[1].LIMITS()[2].STRING()\n"
              "<STRING> 'XYPOSITION  X 0  Y 10'\n"
              "> Q VAR !wide.SPLIT(!pl, TRUE)\n"
              " (2,831)   The cutting plane is parallel to the profile's plane\n"
              "> !u = ARRAY()\n"
              "> !u[1] = E 0 N 0 U 0\n"
              "> !u[2] = E 30 N 0 U 0\n"
              "> !u[3] = E 30 N 20 U 0\n"
              "> !u[4] = E 20 N 20 U 0\n"
              "> !u[5] = E 20 N 10 U 0\n"
              "> !u[6] = E 10 N 10 U 0\n"
              "> !u[7] = E 10 N 20 U 0\n"
              "> !u[8] = E 0 N 20 U 0\n"
              "> !u[9] = E 0 N 0 U 0\n"
              "> !cup = OBJECT PROFILE(!o, !ori, !u)\n"
              "> !p15 = E -5 N 15 U 0\n"
              "> !across = !p15.LINE(E 35 N 15 U 0)\n"
              "> !pieces = !cup.SPLIT(!across)\n"
              "> Q VAR !pieces.SIZE()\n"
              "<REAL> 3\n"
              "> Q VAR !pieces[1].AREA()\n"
              "<REAL> 50\n"
              "> Q VAR !pieces[2].AREA()\n"
              "<REAL> 50\n"
              "> Q VAR !pieces[3].AREA()\n"
              "<REAL> 400\n"
              "--- done\n");
}

}  // namespace
}  // namespace krv::testing
