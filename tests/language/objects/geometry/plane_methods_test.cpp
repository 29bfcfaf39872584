// PLANE and POINTVECTOR methods called by macro lines on the sample project
// ABC, their results and errors as the user sees them.
#include <string>

#include <gtest/gtest.h>

#include "language/objects/geometry/macro_lines.h"

namespace krv::testing {
namespace {

// Plays a fixed script of macro lines on planes and point vectors and compares all the text it
// prints with one expected literal. The check function feeds the lines in one at a time; the test
// hands that function to check_on_design and reads the output back from the Outcome. Values pass
// from line to line through macro variables such as !floor and !flatpv, so a line works only after
// those that set its variables. Errors raised by macro lines belong to the expected text and do
// not count as a failed run.
int plane_checks() {
    start_geometry_types();
    // The braces make a std::initializer_list of const char*, and each element turns into a
    // string_view on its own; a std::string among the literals would stop the type from being
    // deduced. The script builds !floor at U 5 with Y to the west and Z up, which leaves X to the
    // north. That is why E 12 N 34 U 7 has the plane offsets X 34 Y -12, and why turning them back
    // gives U 5: the height above the plane is lost. !loose has just its three angles set; a plane
    // made with it raises no error until DIRECTION() is asked for.
    for (const std::string_view text : {
             "!o = E 0 N 0 U 0",
             "!at = E 0 N 0 U 5",
             "!made = !at.PLANE(E 1 N 0 U 5, E 0 N 1 U 5)",
             "!flat = !made.ORIENTATION",
             "!floor = OBJECT PLANE(!at, !flat)",
             "!loose = OBJECT ORIENTATION()",
             "!loose.ALPHA = 0",
             "!loose.BETA = 0",
             "!loose.GAMMA = 0",
             "!noorigin = OBJECT PLANE(!at, !loose)",
             "Q VAR !noorigin.DIRECTION()",
             "Q VAR !floor",
             "Q VAR !floor.DIRECTION()",
             "!p = E 12 N 34 U 7",
             "!xy = !floor.XYOFFSET(!p)",
             "Q VAR !xy",
             "Q VAR !floor.THREEDPOSITION(!xy)",
             "Q VAR !floor.NEAR(!p)",
             "Q VAR !floor.LINE(3)",
             "Q VAR !floor.POINTVECTOR()",
             "!east = E 10 N 0 U 5",
             "!turned = !floor.TOWARDS(!east)",
             "Q VAR !turned",
             "Q VAR !floor.TOWARDS(!at)",
             "!wall = !o.PLANE(E 10 N 0 U 0, E 0 N 0 U 1)",
             "Q VAR !floor.INTERSECTION(!wall)",
             "!side = !o.PLANE(E 0 N 10 U 0, E 0 N 0 U 1)",
             "Q VAR !floor.INTERSECTION(!wall, !side)",
             "!up = OBJECT PLANE(!o, !flat)",
             "Q VAR !floor.INTERSECTION(!up)",
             "!l = !o.LINE(E 1 N 1 U 1)",
             "Q VAR !floor.INTERSECTION(!l)",
             "!u = U",
             "!n = N",
             "!pv = OBJECT POINTVECTOR(!o, !u)",
             "Q VAR !pv",
             "Q VAR !floor.INTERSECTION(!pv)",
             "Q VAR !pv.INTERSECTION(!floor)",
             "!flatpv = OBJECT POINTVECTOR(!o, !n)",
             "Q VAR !floor.INTERSECTION(!flatpv)",
             "!pv2 = OBJECT POINTVECTOR(!at, !n)",
             "Q VAR !flatpv.INTERSECTION(!pv2)",
             "!e = E",
             "!skew = OBJECT POINTVECTOR(!at, !e)",
             "Q VAR !flatpv.INTERSECTION(!skew)",
             "Q VAR !pv.INTERSECTION(!l)",
             "Q VAR !flatpv.INTERSECTION(!flatpv)",
             "!long = !o.DIRECTION(E 0 N 3 U 4)",
             "!long.NORTH = 6",
             "!long.UP = 8",
             "!lv = OBJECT POINTVECTOR(!o, !long)",
             "Q VAR !lv.OFFSET(5)",
             "Q VAR !lv.LINE(2)",
             "Q VAR !lv.PLANE()",
             "Q VAR !lv.THROUGH(!p)",
             "Q VAR !lv.TOWARDS(!p)",
             "Q VAR !lv.TOWARDS(!o)",
             "!c = !o.ARC(E 3 N 0 U 0, E 0 N 3 U 0)",
             "!cuts = !wall.INTERSECTIONS(!c)",
             "Q VAR !cuts[1]",
             "Q VAR !cuts[2]",
             "Q VAR !floor.INTERSECTIONS(!c)",
             "!crossing = !flatpv.INTERSECTIONS(!c)",
             "Q VAR !crossing[1]",
             "Q VAR !crossing[2]",
             "!bad = OBJECT POINTVECTOR(!o, !o)",
         }) {
        // No result is looked at here, so a line that raises an error does not stop the ones after
        // it; the script counts on this, as it goes on after each error it provokes. Variables
        // live on between calls: !flat from the fourth line is used again for !up, and !n serves
        // both !flatpv and !pv2. Setting one of them anew in the middle would change results
        // further down.
        run_macro_line(text);
    }
    // Marks the end of the script in the output. The expected text closes with this line, so a run
    // that breaks off halfway fails the comparison even if all it printed before was right.
    check_output_line("--- done");
    // Returned whatever the macro lines did. Status 0 therefore says that the script was played to
    // its end, while right or wrong results show up in the compared text alone.
    return 0;
}

// Adds nothing to ProjectCommands; it gives the tests on planes a suite name of their own, which
// TEST_F takes from the fixture class, so they can be picked out by a filter.
class PlaneMethodsOnAbc : public ProjectCommands {};

// Besides plain results this covers a direction that is not of unit length: !long is set to N 6 U
// 8, length 10. OFFSET(5) works with the unit direction and lands on N 3 U 4, whereas LINE(2)
// multiplies the stored components and ends at N 12 U 16, a line of length 20. THROUGH(!p) drops E
// 12 N 34 U 7 onto the unit direction: 34 * 0.6 + 7 * 0.8 = 26, which gives N 15.6 U 20.8.
TEST_F(PlaneMethodsOnAbc, PlanesAndPointVectorsMeasureAndIntersect) {
    // The script is passed as a plain function without arguments, so it can't reach members of the
    // fixture; all it has to tell comes back as text in the Outcome.
    const Outcome outcome = check_on_design(plane_checks);
    // Both streams are attached because googletest prints them just when the expectation fails,
    // and then they show how far the script came. EXPECT lets the comparison below run all the
    // same.
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Intersections treat lines as endless: !l ends at E 1 N 1 U 1 but meets !floor at E 5 N 5 U
    // 5. Two point vectors that pass each other give the middle of the shortest gap, so !flatpv at
    // U 0 and !skew at U 5 yield U 2.5; parallel or identical ones raise (2,878). TOWARDS differs
    // by type when aimed at its own position: the plane comes back unset without a message, the
    // point vector raises (2,891). Errors under Q VAR start with a blank and name no input line;
    // the failed assignment to !bad names its line and repeats it.
    EXPECT_EQ(checks_of(outcome.out),
              "> !o = E 0 N 0 U 0\n"
              "> !at = E 0 N 0 U 5\n"
              "> !made = !at.PLANE(E 1 N 0 U 5, E 0 N 1 U 5)\n"
              "> !flat = !made.ORIENTATION\n"
              "> !floor = OBJECT PLANE(!at, !flat)\n"
              "> !loose = OBJECT ORIENTATION()\n"
              "> !loose.ALPHA = 0\n"
              "> !loose.BETA = 0\n"
              "> !loose.GAMMA = 0\n"
              "> !noorigin = OBJECT PLANE(!at, !loose)\n"
              "> Q VAR !noorigin.DIRECTION()\n"
              " (2,869)   The arguments of the method cannot be unpacked\n"
              "> Q VAR !floor\n"
              "<PLANE> PLANE  POS E 0 N 0 U 5 WRT /*  ORI Y is W WRT /* and Z is U WRT /* - Unset\n"
              "   POSITION <POSITION> E 0 N 0 U 5 WRT /*\n"
              "   ORIENTATION <ORIENTATION> Y is W WRT /* and Z is U WRT /*\n"
              "> Q VAR !floor.DIRECTION()\n"
              "<DIRECTION> U WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 1\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 0\n"
              "> !p = E 12 N 34 U 7\n"
              "> !xy = !floor.XYOFFSET(!p)\n"
              "> Q VAR !xy\n"
              "<XYPOSITION> XYPOSITION  X 34  Y -12 - Unset\n"
              "   Y <REAL> -12\n"
              "   X <REAL> 34\n"
              "> Q VAR !floor.THREEDPOSITION(!xy)\n"
              "<POSITION> E 12 N 34 U 5 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 5\n"
              "   EAST <REAL> 12\n"
              "   NORTH <REAL> 34\n"
              "> Q VAR !floor.NEAR(!p)\n"
              "<POSITION> E 12 N 34 U 5 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 5\n"
              "   EAST <REAL> 12\n"
              "   NORTH <REAL> 34\n"
              "> Q VAR !floor.LINE(3)\n"
              "<LINE> LINE  START E 0 N 0 U 5 WRT /*  END E 0 N 0 U 8 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 0 N 0 U 5 WRT /*\n"
              "   ENDPOSITION <POSITION> E 0 N 0 U 8 WRT /*\n"
              "> Q VAR !floor.POINTVECTOR()\n"
              "<POINTVECTOR> POINTVECTOR  POSITION E 0 N 0 U 5 WRT /*  DIRECTION U WRT /* - Unset\n"
              "   POSITION <POSITION> E 0 N 0 U 5 WRT /*\n"
              "   DIRECTION <DIRECTION> U WRT /*\n"
              "> !east = E 10 N 0 U 5\n"
              "> !turned = !floor.TOWARDS(!east)\n"
              "> Q VAR !turned\n"
              "<PLANE> PLANE  POS E 0 N 0 U 5 WRT /*  ORI Y is S WRT /* and Z is E WRT /* - Unset\n"
              "   POSITION <POSITION> E 0 N 0 U 5 WRT /*\n"
              "   ORIENTATION <ORIENTATION> Y is S WRT /* and Z is E WRT /*\n"
              "> Q VAR !floor.TOWARDS(!at)\n"
              "<PLANE> - Unset\n"
              "   POSITION <POSITION> Unset\n"
              "   ORIENTATION <ORIENTATION> Unset\n"
              "> !wall = !o.PLANE(E 10 N 0 U 0, E 0 N 0 U 1)\n"
              "> Q VAR !floor.INTERSECTION(!wall)\n"
              "<LINE> LINE  START E 0 N 0 U 5 WRT /*  END E 1000 N 0 U 5 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 0 N 0 U 5 WRT /*\n"
              "   ENDPOSITION <POSITION> E 1000 N 0 U 5 WRT /*\n"
              "> !side = !o.PLANE(E 0 N 10 U 0, E 0 N 0 U 1)\n"
              "> Q VAR !floor.INTERSECTION(!wall, !side)\n"
              "<POSITION> E 0 N 0 U 5 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 5\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 0\n"
              "> !up = OBJECT PLANE(!o, !flat)\n"
              "> Q VAR !floor.INTERSECTION(!up)\n"
              " (2,874)   The planes are parallel: they have no common line or point\n"
              "> !l = !o.LINE(E 1 N 1 U 1)\n"
              "> Q VAR !floor.INTERSECTION(!l)\n"
              "<POSITION> E 5 N 5 U 5 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 5\n"
              "   EAST <REAL> 5\n"
              "   NORTH <REAL> 5\n"
              "> !u = U\n"
              "> !n = N\n"
              "> !pv = OBJECT POINTVECTOR(!o, !u)\n"
              "> Q VAR !pv\n"
              "<POINTVECTOR> POINTVECTOR  POSITION E 0 N 0 U 0 WRT /*  DIRECTION U WRT /* - Unset\n"
              "   POSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   DIRECTION <DIRECTION> U WRT /*\n"
              "> Q VAR !floor.INTERSECTION(!pv)\n"
              "<POSITION> E 0 N 0 U 5 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 5\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 0\n"
              "> Q VAR !pv.INTERSECTION(!floor)\n"
              "<POSITION> E 0 N 0 U 5 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 5\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 0\n"
              "> !flatpv = OBJECT POINTVECTOR(!o, !n)\n"
              "> Q VAR !floor.INTERSECTION(!flatpv)\n"
              " (2,875)   The point vector does not meet the plane\n"
              "> !pv2 = OBJECT POINTVECTOR(!at, !n)\n"
              "> Q VAR !flatpv.INTERSECTION(!pv2)\n"
              " (2,878)   The argument is out of range or the objects have no common point\n"
              "> !e = E\n"
              "> !skew = OBJECT POINTVECTOR(!at, !e)\n"
              "> Q VAR !flatpv.INTERSECTION(!skew)\n"
              "<POSITION> E 0 N 0 U 2.5 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 2.5\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 0\n"
              "> Q VAR !pv.INTERSECTION(!l)\n"
              "<POSITION> E 0 N 0 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 0\n"
              "> Q VAR !flatpv.INTERSECTION(!flatpv)\n"
              " (2,878)   The argument is out of range or the objects have no common point\n"
              "> !long = !o.DIRECTION(E 0 N 3 U 4)\n"
              "> !long.NORTH = 6\n"
              "> !long.UP = 8\n"
              "> !lv = OBJECT POINTVECTOR(!o, !long)\n"
              "> Q VAR !lv.OFFSET(5)\n"
              "<POINTVECTOR> POINTVECTOR  POSITION E 0 N 3 U 4 WRT /*  DIRECTION N 53.1301 U WRT /* - Unset\n"
              "   POSITION <POSITION> E 0 N 3 U 4 WRT /*\n"
              "   DIRECTION <DIRECTION> N 53.1301 U WRT /*\n"
              "> Q VAR !lv.LINE(2)\n"
              "<LINE> LINE  START E 0 N 0 U 0 WRT /*  END E 0 N 12 U 16 WRT /* - Unset\n"
              "   STARTPOSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   ENDPOSITION <POSITION> E 0 N 12 U 16 WRT /*\n"
              "> Q VAR !lv.PLANE()\n"
              "<PLANE> PLANE  POS E 0 N 0 U 0 WRT /*  ORI Y is W WRT /* and Z is N 53.1301 U WRT /* - Unset\n"
              "   POSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   ORIENTATION <ORIENTATION> Y is W WRT /* and Z is N 53.1301 U WRT /*\n"
              "> Q VAR !lv.THROUGH(!p)\n"
              "<POINTVECTOR> POINTVECTOR  POSITION E 0 N 15.6 U 20.8 WRT /*  DIRECTION N 53.1301 U WRT /* - Unset\n"
              "   POSITION <POSITION> E 0 N 15.6 U 20.8 WRT /*\n"
              "   DIRECTION <DIRECTION> N 53.1301 U WRT /*\n"
              "> Q VAR !lv.TOWARDS(!p)\n"
              "<POINTVECTOR> POINTVECTOR  POSITION E 0 N 0 U 0 WRT /*  DIRECTION N 19.44 E 10.987 U WRT /* - Unset\n"
              "   POSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   DIRECTION <DIRECTION> N 19.44 E 10.987 U WRT /*\n"
              "> Q VAR !lv.TOWARDS(!o)\n"
              " (2,891)   A direction of zero length is not allowed\n"
              "> !c = !o.ARC(E 3 N 0 U 0, E 0 N 3 U 0)\n"
              "> !cuts = !wall.INTERSECTIONS(!c)\n"
              "> Q VAR !cuts[1]\n"
              "<POSITION> E 3 N 0 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 3\n"
              "   NORTH <REAL> 0\n"
              "> Q VAR !cuts[2]\n"
              "<POSITION> W 3 N 0 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> -3\n"
              "   NORTH <REAL> 0\n"
              "> Q VAR !floor.INTERSECTIONS(!c)\n"
              " (2,874)   The planes are parallel: they have no common line or point\n"
              "> !crossing = !flatpv.INTERSECTIONS(!c)\n"
              "> Q VAR !crossing[1]\n"
              "<POSITION> E 0 S 3 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> -3\n"
              "> Q VAR !crossing[2]\n"
              "<POSITION> E 0 N 3 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 3\n"
              "> !bad = OBJECT POINTVECTOR(!o, !o)\n"
              "(46,58)   No function or method fits the call POINTVECTOR\n"
              " In line 70 of Command/Form Input\n"
              "!bad = OBJECT POINTVECTOR(!o, !o)\n"
              "--- done\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
