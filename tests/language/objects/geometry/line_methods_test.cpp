// LINE methods called by macro lines on the sample project ABC, their
// results and errors as the user sees them.
#include <string>

#include <gtest/gtest.h>

#include "language/objects/geometry/macro_lines.h"

namespace krv::testing {
namespace {

// Makes one line from E 0 to E 10, calls LINE methods on it by macro lines in a child process and
// compares the transcript with an expected text. line_checks runs in the child, where the types
// must be started before the first line; the test gives it to check_on_design and judges the
// status and the output. The methods return new objects and leave !l as it was, so results late in
// the list are still measured from E 0 to E 10. The names !p, !s, !e and !m get new values on the
// way, so a line moved up or down may work on another point.
int line_checks() {
    start_geometry_types();
    // ON, NEAR and DISTANCE treat !l as running on past its ends: E 20 is on it, and from E 20 N 5
    // the nearest point is E 20 N 0 at distance 5, where the end at E 10 would be 11.18 away.
    // ONPROJECTED does mind the ends: the foot of E 5 N 3 falls between them and gives TRUE, while
    // E 11 gives FALSE. ON is strict sideways: a point 0.00001 off the line is already FALSE.
    for (const std::string_view text : {
             "!o = E 0 N 0 U 0",
             "!ten = E 10 N 0 U 0",
             "!l = OBJECT LINE(!o, !ten)",
             "Q VAR !l",
             "!p = E 20 N 0 U 0",
             "Q VAR !l.ON(!p)",
             "!p = E 5 N 0.00001 U 0",
             "Q VAR !l.ON(!p)",
             "!p = E 11 N 0 U 0",
             "Q VAR !l.ONPROJECTED(!p)",
             "!p = E 5 N 3 U 0",
             "Q VAR !l.ONPROJECTED(!p)",
             "!p = E 20 N 5 U 0",
             "Q VAR !l.NEAR(!p)",
             "Q VAR !l.DISTANCE(!p)",
             "Q VAR !l.PROPORTION(0.5)",
             "Q VAR !l.SETLENGTHSTART(4)",
             "Q VAR !l.SETLENGTHEND(4)",
             "Q VAR !l.EXTENDSTART(2)",
             "Q VAR !l.EXTENDEND(-3)",
             "!p = E 3 N 4 U 0",
             "Q VAR !l.PARALLEL(!p)",
             "Q VAR !l.TOWARDS(!p)",
             "Q VAR !l.FROM(!p)",
             "Q VAR !l.TO(!p)",
             "Q VAR !l.REVERSESENSE()",
             "Q VAR !l.LENGTH()",
             "Q VAR !l.DIRECTION()",
             "!up = U",
             "Q VAR !l.DIRECTION(!up)",
             "Q VAR !l.OFFSET(!up, 2)",
             "Q VAR !l.PLANE()",
             "Q VAR !l.POINTVECTOR()",
             "!s = E 5 N 0 U 0",
             "!e = E 20 N 0 U 0",
             "!m = OBJECT LINE(!s, !e)",
             "Q VAR !l.OVERLAP(!m)",
             "!s = E 20 N 0 U 0",
             "!e = E 30 N 0 U 0",
             "!m = OBJECT LINE(!s, !e)",
             "Q VAR !l.OVERLAP(!m)",
             "Q VAR !l.UNION(!m)",
             "!s = E 0 N 0 U 5",
             "!e = E 0 N 1 U 5",
             "!m = OBJECT LINE(!s, !e)",
             "Q VAR !l.DISTANCE(!m)",
             "Q VAR !l.INTERSECTION(!m)",
             "Q VAR !m.INTERSECTION(!l)",
             "Q VAR !l.OVERLAP(!m)",
             "!s = E 0 N 1 U 0",
             "!e = E 10 N 1 U 0",
             "!m = OBJECT LINE(!s, !e)",
             "Q VAR !l.INTERSECTION(!m)",
             "!along = !ten.PLANE(!o, E 10 N 0 U 1)",
             "Q VAR !l.INTERSECTION(!along)",
             "Q VAR !l.EXTENDEND(!along)",
             "!wp = E 40 N 0 U 0",
             "!wall = !wp.PLANE(E 40 N 1 U 0, E 40 N 0 U 1)",
             "Q VAR !l.INTERSECTION(!wall)",
             "Q VAR !l.EXTENDEND(!wall)",
             "Q VAR !l.EXTENDSTART(!wall)",
             "Q VAR !l.PROJECTED(!wall)",
             "!c = !o.ARC(E 3 N 0 U 0, E 0 N 3 U 0)",
             "!pts = !l.INTERSECTIONS(!c)",
             "Q VAR !pts[1]",
             "Q VAR !pts[2]",
             "!same = OBJECT LINE(!o, !o)",
             "Q VAR !same.LENGTH()",
             "Q VAR !same.DIRECTION()",
             "Q VAR !same.INTERSECTION(!l)",
         }) {
        // The method's suffix names the end that moves: SETLENGTHSTART(4) keeps E 10 and puts the
        // start at 10 - 4 = 6, SETLENGTHEND(4) keeps E 0 and puts the end at 4. Extensions count
        // outwards, so EXTENDSTART(2) gives W 2, and a negative amount shortens: EXTENDEND(-3)
        // gives E 7. TOWARDS keeps the start and the length: E 3 N 4 is 5 away, so the end goes to
        // 10 / 5 = 2 times that, E 6 N 8. PARALLEL uses just the sideways part of the same point,
        // N 4, and keeps the ends at E 0 and E 10.
        run_macro_line(text);
    }
    // The last macro line ends in an error, so the marker also shows that the child went on after
    // it.
    check_output_line("--- done");
    return 0;
}

// DIRECTION has two forms with different results in this transcript: without an argument it gives
// the DIRECTION E, with !up it gives a LINE from the same start and of the same length 10, turned
// to end at U 10.
class LineMethodsOnAbc : public ProjectCommands {};

// OVERLAP needs parallel lines and raises 2,872 for the others; INTERSECTION of two lines needs
// the reverse and raises 2,870 for parallel ones. Parallel lines with no common part are no error
// for OVERLAP: 0 to 10 against 20 to 30 gives a LINE with both ends unset, while UNION spans the
// gap, 0 to 30. Where two lines pass without touching, INTERSECTION gives the nearest point on the
// line it is called on, so !l answers U 0 and !m answers U 5, which are the 5 apart that DISTANCE
// reports.
TEST_F(LineMethodsOnAbc, MeasuresMovesAndIntersects) {
    // A plane is met by the line run on past its ends: !wall stands at E 40, so INTERSECTION gives
    // E 40 although !l ends at E 10. EXTENDSTART(!wall) therefore carries the start beyond the
    // end, and the result, E 40 to E 10, runs the other way. The plane !along contains !l, which
    // also counts as not meeting it, 2,873. INTERSECTIONS with the arc of radius 3 looks behind
    // the start as well and lists W 3 before E 3, in the line's own sense.
    const Outcome outcome = check_on_design(line_checks);
    // line_checks returns 0 whatever the macro lines report, so another status points to the child
    // or its set-up and not to a wrong result.
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Two forms of report must be kept apart when this text is edited: 2,876 stands without a
    // leading blank, the other errors with one. After 2,876 a result can still follow:
    // PROJECTED(!wall) brings both ends to E 40, reports it and shows the LINE with both ends.
    // !same, from !o to !o, has LENGTH 0 but no DIRECTION, 2,785. Its INTERSECTION reports 2,876
    // first and 2,785 after it.
    EXPECT_EQ(checks_of(outcome.out),
              "> !o = E 0 N 0 U 0\n"
              "> !ten = E 10 N 0 U 0\n"
              "> !l = OBJECT LINE(!o, !ten)\n"
              "> Q VAR !l\n"
              "<LINE> LINE  START E 0 N 0 U 0 WRT /*  END E 10 N 0 U 0 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   ENDPOSITION <POSITION> E 10 N 0 U 0 WRT /*\n"
              "> !p = E 20 N 0 U 0\n"
              "> Q VAR !l.ON(!p)\n"
              "<BOOLEAN> TRUE\n"
              "> !p = E 5 N 0.00001 U 0\n"
              "> Q VAR !l.ON(!p)\n"
              "<BOOLEAN> FALSE\n"
              "> !p = E 11 N 0 U 0\n"
              "> Q VAR !l.ONPROJECTED(!p)\n"
              "<BOOLEAN> FALSE\n"
              "> !p = E 5 N 3 U 0\n"
              "> Q VAR !l.ONPROJECTED(!p)\n"
              "<BOOLEAN> TRUE\n"
              "> !p = E 20 N 5 U 0\n"
              "> Q VAR !l.NEAR(!p)\n"
              "<POSITION> E 20 N 0 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 20\n"
              "   NORTH <REAL> 0\n"
              "> Q VAR !l.DISTANCE(!p)\n"
              "<REAL> 5\n"
              "> Q VAR !l.PROPORTION(0.5)\n"
              "<POSITION> E 5 N 0 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 5\n"
              "   NORTH <REAL> 0\n"
              "> Q VAR !l.SETLENGTHSTART(4)\n"
              "<LINE> LINE  START E 6 N 0 U 0 WRT /*  END E 10 N 0 U 0 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 6 N 0 U 0 WRT /*\n"
              "   ENDPOSITION <POSITION> E 10 N 0 U 0 WRT /*\n"
              "> Q VAR !l.SETLENGTHEND(4)\n"
              "<LINE> LINE  START E 0 N 0 U 0 WRT /*  END E 4 N 0 U 0 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   ENDPOSITION <POSITION> E 4 N 0 U 0 WRT /*\n"
              "> Q VAR !l.EXTENDSTART(2)\n"
              "<LINE> LINE  START W 2 N 0 U 0 WRT /*  END E 10 N 0 U 0 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> W 2 N 0 U 0 WRT /*\n"
              "   ENDPOSITION <POSITION> E 10 N 0 U 0 WRT /*\n"
              "> Q VAR !l.EXTENDEND(-3)\n"
              "<LINE> LINE  START E 0 N 0 U 0 WRT /*  END E 7 N 0 U 0 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   ENDPOSITION <POSITION> E 7 N 0 U 0 WRT /*\n"
              "> !p = E 3 N 4 U 0\n"
              "> Q VAR !l.PARALLEL(!p)\n"
              "<LINE> LINE  START E 0 N 4 U 0 WRT /*  END E 10 N 4 U 0 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 0 N 4 U 0 WRT /*\n"
              "   ENDPOSITION <POSITION> E 10 N 4 U 0 WRT /*\n"
              "> Q VAR !l.TOWARDS(!p)\n"
              "<LINE> LINE  START E 0 N 0 U 0 WRT /*  END E 6 N 8 U 0 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   ENDPOSITION <POSITION> E 6 N 8 U 0 WRT /*\n"
              "> Q VAR !l.FROM(!p)\n"
              "<LINE> LINE  START E 3 N 4 U 0 WRT /*  END E 10 N 0 U 0 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 3 N 4 U 0 WRT /*\n"
              "   ENDPOSITION <POSITION> E 10 N 0 U 0 WRT /*\n"
              "> Q VAR !l.TO(!p)\n"
              "<LINE> LINE  START E 0 N 0 U 0 WRT /*  END E 3 N 4 U 0 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   ENDPOSITION <POSITION> E 3 N 4 U 0 WRT /*\n"
              "> Q VAR !l.REVERSESENSE()\n"
              "<LINE> LINE  START E 10 N 0 U 0 WRT /*  END E 0 N 0 U 0 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 10 N 0 U 0 WRT /*\n"
              "   ENDPOSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "> Q VAR !l.LENGTH()\n"
              "<REAL> 10\n"
              "> Q VAR !l.DIRECTION()\n"
              "<DIRECTION> E WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 1\n"
              "   NORTH <REAL> 0\n"
              "> !up = U\n"
              "> Q VAR !l.DIRECTION(!up)\n"
              "<LINE> LINE  START E 0 N 0 U 0 WRT /*  END E 0 N 0 U 10 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   ENDPOSITION <POSITION> E 0 N 0 U 10 WRT /*\n"
              "> Q VAR !l.OFFSET(!up, 2)\n"
              "<LINE> LINE  START E 0 N 0 U 2 WRT /*  END E 10 N 0 U 2 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 0 N 0 U 2 WRT /*\n"
              "   ENDPOSITION <POSITION> E 10 N 0 U 2 WRT /*\n"
              "> Q VAR !l.PLANE()\n"
              "<PLANE> PLANE  POS E 0 N 0 U 0 WRT /*  ORI Y is S WRT /* and Z is E WRT /* - Unset\n"
              "   POSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   ORIENTATION <ORIENTATION> Y is S WRT /* and Z is E WRT /*\n"
              "> Q VAR !l.POINTVECTOR()\n"
              "<POINTVECTOR> POINTVECTOR  POSITION E 0 N 0 U 0 WRT /*  DIRECTION E WRT /* - Unset\n"
              "   POSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   DIRECTION <DIRECTION> E WRT /*\n"
              "> !s = E 5 N 0 U 0\n"
              "> !e = E 20 N 0 U 0\n"
              "> !m = OBJECT LINE(!s, !e)\n"
              "> Q VAR !l.OVERLAP(!m)\n"
              "<LINE> LINE  START E 5 N 0 U 0 WRT /*  END E 10 N 0 U 0 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 5 N 0 U 0 WRT /*\n"
              "   ENDPOSITION <POSITION> E 10 N 0 U 0 WRT /*\n"
              "> !s = E 20 N 0 U 0\n"
              "> !e = E 30 N 0 U 0\n"
              "> !m = OBJECT LINE(!s, !e)\n"
              "> Q VAR !l.OVERLAP(!m)\n"
              "<LINE> - Unset\n"
              "   STARTPOSITION <POSITION> Unset\n"
              "   ENDPOSITION <POSITION> Unset\n"
              "> Q VAR !l.UNION(!m)\n"
              "<LINE> LINE  START E 0 N 0 U 0 WRT /*  END E 30 N 0 U 0 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   ENDPOSITION <POSITION> E 30 N 0 U 0 WRT /*\n"
              "> !s = E 0 N 0 U 5\n"
              "> !e = E 0 N 1 U 5\n"
              "> !m = OBJECT LINE(!s, !e)\n"
              "> Q VAR !l.DISTANCE(!m)\n"
              "<REAL> 5\n"
              "> Q VAR !l.INTERSECTION(!m)\n"
              "<POSITION> E 0 N 0 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 0\n"
              "> Q VAR !m.INTERSECTION(!l)\n"
              "<POSITION> E 0 N 0 U 5 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 5\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 0\n"
              "> Q VAR !l.OVERLAP(!m)\n"
              " (2,872)   The lines are not parallel\n"
              "> !s = E 0 N 1 U 0\n"
              "> !e = E 10 N 1 U 0\n"
              "> !m = OBJECT LINE(!s, !e)\n"
              "> Q VAR !l.INTERSECTION(!m)\n"
              " (2,870)   The lines are parallel: they have no nearest point\n"
              "> !along = !ten.PLANE(!o, E 10 N 0 U 1)\n"
              "> Q VAR !l.INTERSECTION(!along)\n"
              " (2,873)   The line does not meet the plane\n"
              "> Q VAR !l.EXTENDEND(!along)\n"
              " (2,873)   The line does not meet the plane\n"
              "> !wp = E 40 N 0 U 0\n"
              "> !wall = !wp.PLANE(E 40 N 1 U 0, E 40 N 0 U 1)\n"
              "> Q VAR !l.INTERSECTION(!wall)\n"
              "<POSITION> E 40 N 0 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 40\n"
              "   NORTH <REAL> 0\n"
              "> Q VAR !l.EXTENDEND(!wall)\n"
              "<LINE> LINE  START E 0 N 0 U 0 WRT /*  END E 40 N 0 U 0 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   ENDPOSITION <POSITION> E 40 N 0 U 0 WRT /*\n"
              "> Q VAR !l.EXTENDSTART(!wall)\n"
              "<LINE> LINE  START E 40 N 0 U 0 WRT /*  END E 10 N 0 U 0 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 40 N 0 U 0 WRT /*\n"
              "   ENDPOSITION <POSITION> E 10 N 0 U 0 WRT /*\n"
              "> Q VAR !l.PROJECTED(!wall)\n"
              "(2,876)   The ends of the line are too close together\n"
              "<LINE> - Unset\n"
              "   STARTPOSITION <POSITION> E 40 N 0 U 0 WRT /*\n"
              "   ENDPOSITION <POSITION> E 40 N 0 U 0 WRT /*\n"
              "> !c = !o.ARC(E 3 N 0 U 0, E 0 N 3 U 0)\n"
              "> !pts = !l.INTERSECTIONS(!c)\n"
              "> Q VAR !pts[1]\n"
              "<POSITION> W 3 N 0 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> -3\n"
              "   NORTH <REAL> 0\n"
              "> Q VAR !pts[2]\n"
              "<POSITION> E 3 N 0 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 3\n"
              "   NORTH <REAL> 0\n"
              "> !same = OBJECT LINE(!o, !o)\n"
              "> Q VAR !same.LENGTH()\n"
              "<REAL> 0\n"
              "> Q VAR !same.DIRECTION()\n"
              " (2,785)   The object or an argument of the method cannot be read\n"
              "> Q VAR !same.INTERSECTION(!l)\n"
              "(2,876)   The ends of the line are too close together\n"
              " (2,785)   The object or an argument of the method cannot be read\n"
              "--- done\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
