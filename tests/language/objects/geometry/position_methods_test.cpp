// POSITION and DIRECTION methods called by macro lines on the sample project
// ABC, their results and errors as the user sees them.
#include <string>

#include <gtest/gtest.h>

#include "language/objects/geometry/macro_lines.h"

namespace krv::testing {
namespace {

// Checks what positions and directions answer when macro lines measure with them, build lines,
// arcs and planes from them, or ask for something that has no solution. One function plays the
// script and one test compares its entire output with a literal, so each result is tied to its
// place in the sequence. The lines share macro variables: !o, !a and !b are set first and used
// almost to the end. Expected errors stand in the literal beside the results, and the script
// carries on after each of them.
int position_checks() {
    // Has to precede the loop, since its fourth line already asks a position for an angle.
    start_geometry_types();
    // !b lies 10 from !o at 30 degrees: 8.660254037844386 is 10 * cos 30 and 5 is 10 * sin 30.
    // It's written with full digits so that ANGLE prints 30 and DISTANCE prints 10 without a
    // rounding tail. The same 30 degrees come back in !arc, which starts at 0 on !a and ends at
    // 210, that is 180 beyond !b. Each of the NEAR lines tests one side of the limit: a distance
    // of 10 counts as near for 10, but not for 9.999, and 10.001 is not near for 10.
    for (const std::string_view text : {
             "!o = E 0 N 0 U 0",
             "!a = E 10 N 0 U 0",
             "!b = E 8.660254037844386 N 5 U 0",
             "Q VAR !o.ANGLE(!a, !b)",
             "Q VAR !o.ANGLE(!o, !b)",
             "Q VAR !o.MIDPOINT(!a)",
             "Q VAR !o.DISTANCE(!b)",
             "!l = !a.LINE(E 20 N 0 U 0)",
             "Q VAR !l",
             "!p50 = E 50 N 0 U 0",
             "Q VAR !p50.DISTANCE(!l)",
             "!p534 = E 50 N 3 U 4",
             "Q VAR !p534.DISTANCE(!l)",
             "Q VAR !o.DISTANCE(!o.LINE(!o))",
             "!arc = !o.ARC(!a, !b)",
             "Q VAR !arc",
             "Q VAR !o.ARC(!a, E 20 N 0 U 0)",
             "!high = E -6 N 8 U 30",
             "Q VAR !high.DISTANCE(!arc)",
             "Q VAR !o.NEAR(!a, 10)",
             "Q VAR !o.NEAR(!a, 9.999)",
             "Q VAR !o.NEAR(E 10.001 N 0 U 0, 10)",
             "!pl = !o.PLANE(!a, !b)",
             "Q VAR !pl",
             "!below = E 3 N 4 U -7",
             "Q VAR !below.DISTANCE(!pl)",
             "Q VAR !o.PLANE(!a, E 20 N 0 U 0)",
             "!slope = !o.DIRECTION(E 0 N 3 U 4)",
             "Q VAR !o.OFFSET(!slope, 10)",
             "Q VAR !o.DIRECTION(!b)",
             "Q VAR !o.DIRECTION(!o)",
             "Q VAR !o.ARCFILLET(E 10 N 0 U 0, E 0 N 10 U 0, U, 2)",
             "Q VAR !o.ARCFILLET(E 10 N 0 U 0, E 20 N 0 U 0, U, 2)",
             "Q VAR !a.ARCTHRU(E 0 N 10 U 0, E -10 N 0 U 0, U)",
             "Q VAR !o.ARCRADIUS(E 10 N 0 U 0, E 5 N 1 U 0, U, 10, FALSE)",
             "!bottom = !o.LINE(E 1 N 0 U 0)",
             "!top2 = E 0 N 2 U 0",
             "!top = !top2.LINE(E 1 N 2 U 0)",
             "!left = !o.LINE(E 0 N 1 U 0)",
             "!inside = E 0.5 N 1 U 0",
             "Q VAR !inside.ARC3LINES(!bottom, !top, !left, U)",
             "!outside = E -0.5 N 1 U 0",
             "Q VAR !outside.ARC3LINES(!bottom, !top, !left, U)",
             "!r = E 0 N 0 U 0 WRT /EL2",
             "Q VAR !r.DISTANCE(!o)",
             "Q VAR !r",
             "!n = N",
             "!s = S",
             "!e = E",
             "!u = U",
             "Q VAR !n",
             "Q VAR !n.ANGLE(!n)",
             "Q VAR !n.ANGLE(!s)",
             "Q VAR !n.BISECT(!e)",
             "Q VAR !n.BISECT(!s)",
             "Q VAR !n.ORTHOGONAL(!e)",
             "Q VAR !n.ORTHOGONAL(!s)",
             "Q VAR !n.CROSS(!e)",
             "Q VAR !n.CROSS(!s)",
             "Q VAR !n.DOT(!e)",
             "Q VAR !n.ISPARALLEL(!s)",
             "Q VAR !n.OPPOSITE()",
             "!nu = !o.DIRECTION(E 0 N 1 U 1)",
             "Q VAR !nu.PROJECTED(!pl)",
             "Q VAR !u.PROJECTED(!pl)",
             "Q VAR !o.ANGLE(!a, !b)",
             "Q VAR !o",
         }) {
        // Later lines lean on objects made much earlier, such as !pl, which serves DISTANCE and
        // then both PROJECTED calls. The script ends by asking for !o.ANGLE(!a, !b) and for !o
        // once more; they must give the same 30 and the same zero position as at the start, which
        // shows that the measures, constructions and errors in between left these objects as they
        // were.
        run_macro_line(text);
    }
    // Closes the output with a fixed line, so that the comparison also notices a script cut short
    // after its last correct result.
    check_output_line("--- done");
    // Does not depend on how many macro lines raised errors; the ones wanted here are told apart
    // from unwanted ones by the literal in the test.
    return 0;
}

// Empty on purpose of naming: the class name becomes the suite name of the test, and the whole
// set-up comes from ProjectCommands.
class PositionMethodsOnAbc : public ProjectCommands {};

// Distances measure against the endless shape, not the drawn piece: !l runs from E 10 to E 20, yet
// E 50 N 0 is at distance 0 and E 50 N 3 U 4 at 5, the root of 9 + 16. For the arc the height is
// left out as well: E -6 N 8 U 30 is 10 from the axis, equal to the radius, so the result is 0.
// The distance to a plane has no sign; U -7 gives 7.
TEST_F(PositionMethodsOnAbc, MeasuresConstructionsAndErrors) {
    // Needs the sample project and not just an empty session: !r is given relative to /EL2 and
    // comes back as E 1000 relative to the world, so the result rests on where that element stands
    // in the design.
    const Outcome outcome = check_on_design(position_checks);
    // Looked at before the text, so that a run that failed as a whole is reported as such, with
    // its two streams, and not just as a long difference between strings.
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Arc angles count from the arc's own X axis. The fillet has its centre at E 2 N 2 and its X
    // axis 14.0362 degrees clockwise from east, so start 284.036 is 270 in the world, the point E
    // 2 N 0, and end 194.036 is 180, the point E 0 N 2; SENSE FALSE runs clockwise between them.
    // ARCRADIUS leaves its end angle at -60 without bringing it into 0 to 360. For opposite
    // directions BISECT, ORTHOGONAL and CROSS each raise a different error, while ISPARALLEL says
    // TRUE.
    EXPECT_EQ(checks_of(outcome.out),
              "> !o = E 0 N 0 U 0\n"
              "> !a = E 10 N 0 U 0\n"
              "> !b = E 8.660254037844386 N 5 U 0\n"
              "> Q VAR !o.ANGLE(!a, !b)\n"
              "<REAL> 30\n"
              "> Q VAR !o.ANGLE(!o, !b)\n"
              " (2,892)   A position coincides with the vertex of the angle\n"
              "> Q VAR !o.MIDPOINT(!a)\n"
              "<POSITION> E 5 N 0 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 5\n"
              "   NORTH <REAL> 0\n"
              "> Q VAR !o.DISTANCE(!b)\n"
              "<REAL> 10\n"
              "> !l = !a.LINE(E 20 N 0 U 0)\n"
              "> Q VAR !l\n"
              "<LINE> LINE  START E 10 N 0 U 0 WRT /*  END E 20 N 0 U 0 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 10 N 0 U 0 WRT /*\n"
              "   ENDPOSITION <POSITION> E 20 N 0 U 0 WRT /*\n"
              "> !p50 = E 50 N 0 U 0\n"
              "> Q VAR !p50.DISTANCE(!l)\n"
              "<REAL> 0\n"
              "> !p534 = E 50 N 3 U 4\n"
              "> Q VAR !p534.DISTANCE(!l)\n"
              "<REAL> 5\n"
              "> Q VAR !o.DISTANCE(!o.LINE(!o))\n"
              "(2,876)   The ends of the line are too close together\n"
              " (2,785)   The object or an argument of the method cannot be read\n"
              "> !arc = !o.ARC(!a, !b)\n"
              "> Q VAR !arc\n"
              "<ARC> ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 210  RADIUS 10  SENSE TRUE - Unset\n"
              "   POSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   ENDANGLE <REAL> 210\n"
              "   SENSE <BOOLEAN> TRUE\n"
              "   STARTANGLE <REAL> 0\n"
              "   ORIENTATION <ORIENTATION> Y is N WRT /* and Z is U WRT /*\n"
              "   RADIUS <REAL> 10\n"
              "> Q VAR !o.ARC(!a, E 20 N 0 U 0)\n"
              " (2,882)   The positions lie in a line: they make no arc\n"
              "> !high = E -6 N 8 U 30\n"
              "> Q VAR !high.DISTANCE(!arc)\n"
              "<REAL> 0\n"
              "> Q VAR !o.NEAR(!a, 10)\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !o.NEAR(!a, 9.999)\n"
              "<BOOLEAN> FALSE\n"
              "> Q VAR !o.NEAR(E 10.001 N 0 U 0, 10)\n"
              "<BOOLEAN> FALSE\n"
              "> !pl = !o.PLANE(!a, !b)\n"
              "> Q VAR !pl\n"
              "<PLANE> PLANE  POS E 0 N 0 U 0 WRT /*  ORI Y is W WRT /* and Z is U WRT /* - Unset\n"
              "   POSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   ORIENTATION <ORIENTATION> Y is W WRT /* and Z is U WRT /*\n"
              "> !below = E 3 N 4 U -7\n"
              "> Q VAR !below.DISTANCE(!pl)\n"
              "<REAL> 7\n"
              "> Q VAR !o.PLANE(!a, E 20 N 0 U 0)\n"
              " (2,886)   The arguments define no plane or no meeting point with it\n"
              "> !slope = !o.DIRECTION(E 0 N 3 U 4)\n"
              "> Q VAR !o.OFFSET(!slope, 10)\n"
              "<POSITION> E 0 N 6 U 8 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 8\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 6\n"
              "> Q VAR !o.DIRECTION(!b)\n"
              "<DIRECTION> E 30 N WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 0.866025\n"
              "   NORTH <REAL> 0.5\n"
              "> Q VAR !o.DIRECTION(!o)\n"
              " (2,891)   A direction of zero length is not allowed\n"
              "> Q VAR !o.ARCFILLET(E 10 N 0 U 0, E 0 N 10 U 0, U, 2)\n"
              "<ARC> ARC  POS E 2 N 2 U 0 WRT /*  ORI Y is N 14.0362 E WRT /* and Z is U WRT /*  STARTANGLE 284.036  ENDANGLE 194.036  RADIUS 2  SENSE FALSE - Unset\n"
              "   POSITION <POSITION> E 2 N 2 U 0 WRT /*\n"
              "   ENDANGLE <REAL> 194.036\n"
              "   SENSE <BOOLEAN> FALSE\n"
              "   STARTANGLE <REAL> 284.036\n"
              "   ORIENTATION <ORIENTATION> Y is N 14.0362 E WRT /* and Z is U WRT /*\n"
              "   RADIUS <REAL> 2\n"
              "> Q VAR !o.ARCFILLET(E 10 N 0 U 0, E 20 N 0 U 0, U, 2)\n"
              " (2,888)   No arc can be made from these arguments\n"
              "> Q VAR !a.ARCTHRU(E 0 N 10 U 0, E -10 N 0 U 0, U)\n"
              "<ARC> ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 180  RADIUS 10  SENSE TRUE - Unset\n"
              "   POSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   ENDANGLE <REAL> 180\n"
              "   SENSE <BOOLEAN> TRUE\n"
              "   STARTANGLE <REAL> 0\n"
              "   ORIENTATION <ORIENTATION> Y is N WRT /* and Z is U WRT /*\n"
              "   RADIUS <REAL> 10\n"
              "> Q VAR !o.ARCRADIUS(E 10 N 0 U 0, E 5 N 1 U 0, U, 10, FALSE)\n"
              "<ARC> ARC  POS E 5 S 8.66 U 0 WRT /*  ORI Y is W 30 S WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE -60  RADIUS 10  SENSE FALSE - Unset\n"
              "   POSITION <POSITION> E 5 S 8.66 U 0 WRT /*\n"
              "   ENDANGLE <REAL> -60\n"
              "   SENSE <BOOLEAN> FALSE\n"
              "   STARTANGLE <REAL> 0\n"
              "   ORIENTATION <ORIENTATION> Y is W 30 S WRT /* and Z is U WRT /*\n"
              "   RADIUS <REAL> 10\n"
              "> !bottom = !o.LINE(E 1 N 0 U 0)\n"
              "> !top2 = E 0 N 2 U 0\n"
              "> !top = !top2.LINE(E 1 N 2 U 0)\n"
              "> !left = !o.LINE(E 0 N 1 U 0)\n"
              "> !inside = E 0.5 N 1 U 0\n"
              "> Q VAR !inside.ARC3LINES(!bottom, !top, !left, U)\n"
              "<ARC> ARC  POS E 1 N 1 U 0 WRT /*  ORI Y is W WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 180  RADIUS 1  SENSE TRUE - Unset\n"
              "   POSITION <POSITION> E 1 N 1 U 0 WRT /*\n"
              "   ENDANGLE <REAL> 180\n"
              "   SENSE <BOOLEAN> TRUE\n"
              "   STARTANGLE <REAL> 0\n"
              "   ORIENTATION <ORIENTATION> Y is W WRT /* and Z is U WRT /*\n"
              "   RADIUS <REAL> 1\n"
              "> !outside = E -0.5 N 1 U 0\n"
              "> Q VAR !outside.ARC3LINES(!bottom, !top, !left, U)\n"
              "<ARC> ARC  POS W 1 N 1 U 0 WRT /*  ORI Y is E WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 180  RADIUS 1  SENSE TRUE - Unset\n"
              "   POSITION <POSITION> W 1 N 1 U 0 WRT /*\n"
              "   ENDANGLE <REAL> 180\n"
              "   SENSE <BOOLEAN> TRUE\n"
              "   STARTANGLE <REAL> 0\n"
              "   ORIENTATION <ORIENTATION> Y is E WRT /* and Z is U WRT /*\n"
              "   RADIUS <REAL> 1\n"
              "> !r = E 0 N 0 U 0 WRT /EL2\n"
              "> Q VAR !r.DISTANCE(!o)\n"
              "<REAL> 1000\n"
              "> Q VAR !r\n"
              "<POSITION> E 1000 N 0 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 1000\n"
              "   NORTH <REAL> 0\n"
              "> !n = N\n"
              "> !s = S\n"
              "> !e = E\n"
              "> !u = U\n"
              "> Q VAR !n\n"
              "<DIRECTION> N WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 1\n"
              "> Q VAR !n.ANGLE(!n)\n"
              "<REAL> 0\n"
              "> Q VAR !n.ANGLE(!s)\n"
              "<REAL> 180\n"
              "> Q VAR !n.BISECT(!e)\n"
              "<DIRECTION> E 45 N WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 0.707107\n"
              "   NORTH <REAL> 0.707107\n"
              "> Q VAR !n.BISECT(!s)\n"
              " (2,879)   The arguments have no solution: they are parallel or out of range\n"
              "> Q VAR !n.ORTHOGONAL(!e)\n"
              "<DIRECTION> D WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> -1\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 0\n"
              "> Q VAR !n.ORTHOGONAL(!s)\n"
              " (2,890)   The directions are parallel: they have no common normal\n"
              "> Q VAR !n.CROSS(!e)\n"
              "<DIRECTION> D WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> -1\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 0\n"
              "> Q VAR !n.CROSS(!s)\n"
              " (2,891)   A direction of zero length is not allowed\n"
              "> Q VAR !n.DOT(!e)\n"
              "<REAL> 0\n"
              "> Q VAR !n.ISPARALLEL(!s)\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !n.OPPOSITE()\n"
              "<DIRECTION> S WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> -1\n"
              "> !nu = !o.DIRECTION(E 0 N 1 U 1)\n"
              "> Q VAR !nu.PROJECTED(!pl)\n"
              "<DIRECTION> N WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 1\n"
              "> Q VAR !u.PROJECTED(!pl)\n"
              " (2,891)   A direction of zero length is not allowed\n"
              "> Q VAR !o.ANGLE(!a, !b)\n"
              "<REAL> 30\n"
              "> Q VAR !o\n"
              "<POSITION> E 0 N 0 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 0\n"
              "--- done\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
