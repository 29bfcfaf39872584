// LINEARGRID, PLANTGRID and RADIALGRID methods called by macro lines on the
// sample project ABC, their results and errors as the user sees them.
#include <string>

#include <gtest/gtest.h>

#include "language/objects/geometry/macro_lines.h"

namespace krv::testing {
namespace {

// Builds linear, plant and radial grids by macro lines in a child process and compares the
// transcript, character for character, with an expected text. grid_checks runs in that child: it
// starts the value types and passes the lines to the engine in order, while the test hands the
// function to check_on_design and reads back its status and output. The lines share one set of
// macro variables, so their order counts: !o, !ori, !none and !q are made once and serve many
// later lines. A changed line needs its echo and its report changed at the same place in the
// expected text.
int grid_checks() {
    // The types and methods must be defined before the first line runs, since that line already
    // makes a POSITION and the second calls a method on it. The start also takes an error left
    // pending by the definitions, so that it is not carried into the first line.
    start_geometry_types();
    // The linear grid's points lie at multiples of 1000 and 500, at negative indices too. A half
    // index goes away from zero: GRIDPOINT(2.5, -0.5) becomes 3 and -1, so E 3000 S 500. SNAP
    // rounds the same way: E 1499 is 1.499 spacings and gives 1, N -250 is -0.5 and gives -1, so E
    // 1000 S 500. SNAPTOCENTRE takes the middle of the cell, E 1000 to 2000 and S 500 to 0, so E
    // 1500 S 250. The U 700 of !q is dropped, as the answer lies in the grid's plane.
    for (const std::string_view text : {
             "!o = E 0 N 0 U 0",
             "!pl = !o.PLANE(E 1 N 0 U 0, E 0 N 1 U 0)",
             "!ori = !pl.ORIENTATION",
             "!ori.ALPHA = 0",
             "!ori.BETA = 0",
             "!ori.GAMMA = 0",
             "!g = OBJECT LINEARGRID(!o, !ori, 1000, 500)",
             "Q VAR !g.STRING()",
             "Q VAR !g.GRIDPOINT(2.5, -0.5)",
             "!q = E 1499 N -250 U 700",
             "Q VAR !g.SNAP(!q)",
             "Q VAR !g.SNAPTOCENTRE(!q)",
             "!r = E 1234 N 56 U 7",
             "Q VAR !g.XYOFFSET(!r)",
             "Q VAR !g.PLANE()",
             "!down = !q.LINE(E 1499 N -250 U -700)",
             "Q VAR !g.SNAP(!down)",
             "!d = !q.DIRECTION(E 2600 N 740 U -700)",
             "!pv = OBJECT POINTVECTOR(!q, !d)",
             "Q VAR !g.SNAPTOCENTRE(!pv)",
             "!flat = !q.LINE(E 5 N 0 U 700)",
             "Q VAR !g.SNAP(!flat)",
             "!g0 = OBJECT LINEARGRID(!o, !ori, 0, 500)",
             "Q VAR !g0.SNAP(!q)",
             "Q VAR !g0.STRING()",
             "!xs = ARRAY()",
             "!xs[1] = 1000",
             "!xs[2] = 2000",
             "!ys = ARRAY()",
             "!ys[1] = 500",
             "!ys[2] = 500",
             "!pg = OBJECT PLANTGRID(!o, !ori, !xs, !ys)",
             "Q VAR !pg.XSIZE()",
             "Q VAR !pg.YSIZE()",
             "Q VAR !pg.GRIDPOINT(2, 2)",
             "Q VAR !pg.GRIDPOINT(3, 0)",
             "Q VAR !pg.GRIDPOINT(-1, 0)",
             "!far = E 5000 N 200 U 0",
             "Q VAR !pg.SNAP(!far)",
             "Q VAR !pg.SNAPTOCENTRE(!far)",
             "!edge = E 3000 N 1000 U 0",
             "Q VAR !pg.OUTOFBOUNDS(!edge)",
             "!out = E 3000.001 N 0 U 0",
             "Q VAR !pg.OUTOFBOUNDS(!out)",
             "!in = E -0.0000005 N 0 U 0",
             "Q VAR !pg.OUTOFBOUNDS(!in)",
             "!one = ARRAY()",
             "!one[1] = 1000",
             "!pg1 = OBJECT PLANTGRID(!o, !ori, !one, !ys)",
             "Q VAR !pg1.XSIZE()",
             "Q VAR !pg1.STRING()",
             "!angles = ARRAY()",
             "!angles[1] = 10",
             "!angles[2] = 350",
             "!none = ARRAY()",
             "!rg = OBJECT RADIALGRID(!o, !ori, !none, !angles)",
             "!at355 = E 99.61946980917456 N -8.715574274765817 U 0",
             "Q VAR !rg.SNAP(!at355)",
             "!at5 = E 99.61946980917456 N 8.715574274765817 U 0",
             "Q VAR !rg.SNAP(!at5)",
             "!at0 = E 100 N 0 U 0",
             "Q VAR !rg.SNAP(!at0)",
             "Q VAR !rg.STRING()",
             "!radii = ARRAY()",
             "!radii[1] = 2000",
             "!radii[2] = 1000",
             "!quarter = ARRAY()",
             "!quarter[1] = 90",
             "!quarter[2] = 0",
             "!rg2 = OBJECT RADIALGRID(!o, !ori, !radii, !quarter)",
             "Q VAR !rg2.GRIDPOINT(0, 0)",
             "Q VAR !rg2.GRIDPOINT(1, 1)",
             "Q VAR !rg2.GRIDPOINT(2, 0)",
             "!empty = OBJECT RADIALGRID(!o, !ori, !none, !none)",
             "Q VAR !empty.GRIDPOINT(0, 0)",
             "Q VAR !empty.SNAP(!q)",
             "Q VAR !empty.XYOFFSET(!r)",
             "!ring = ARRAY()",
             "!ring[1] = 1000",
             "!circle = OBJECT RADIALGRID(!o, !ori, !ring, !none)",
             "Q VAR !circle.SNAP(!q)",
             "Q VAR !circle.SNAPTOCENTRE(!q)",
             "Q VAR !circle.GRIDPOINT(0, 0)",
         }) {
        // A line that raises an error does not end the run: the lines after it still execute and
        // their output follows the error's text. Spacings are judged when a method reads the grid,
        // not when the object is made. So !g0 with XSPACING 0 and !pg1 with a single x spacing are
        // built without a report, and then SNAP, XSIZE and even STRING answer 2,785. Error 2,886
        // comes from !flat, which stays at U 700 and so runs parallel to the grid's plane.
        run_macro_line(text);
    }
    // The marker closes the transcript, so a child that stops part way fails the comparison even
    // when the lines before it match.
    check_output_line("--- done");
    return 0;
}

class GridMethodsOnAbc : public ProjectCommands {};

// The plant grid's spacings add up from its origin: 1000 and 2000 put x lines at 0, 1000 and 3000,
// and 500 twice puts y lines at 0, 500 and 1000. The indices run from 0 to 2, so 3 and -1 raise
// 2,895. Unlike the linear grid it has an edge: SNAP of E 5000 N 200 stops at E 3000 N 0, and
// SNAPTOCENTRE at the last x cell's middle, (1000 + 3000) / 2 = 2000. OUTOFBOUNDS counts the edge
// as inside and forgives E -0.0000005, but not E 3000.001.
TEST_F(GridMethodsOnAbc, GridPointsSnapsAndBounds) {
    // Among the lines run here, a LINE or POINTVECTOR argument is first brought to its meeting
    // point with the grid's plane. !down falls straight from !q and snaps as !q does. !pv starts
    // at U 700 and aims at U -700, so it meets the plane half way, at E (1499 + 2600) / 2 = 2049.5
    // and N (-250 + 740) / 2 = 245. That cell is E 2000 to 3000, N 0 to 500, with its centre at E
    // 2500 N 250.
    const Outcome outcome = check_on_design(grid_checks);
    // An EXPECT and not an ASSERT, so that the transcript is still compared when the status is
    // wrong and shows how far the child got.
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The radial grid is ordered by value, not by entry: radii 2000, 1000 and angles 90, 0 put
    // GRIDPOINT(0, 0) at radius 1000, angle 0. Without radii SNAP keeps the distance and turns to
    // the nearest angle across 0: 355 degrees goes to 350, and 0, which is 10 from both angles,
    // goes to 350 too. Without angles it moves straight to the ring: !q is 1519.7 out, so E
    // becomes 1499 / 1519.7 * 1000 = 986.38. With neither list SNAP raises 2,896, but XYOFFSET
    // still answers.
    EXPECT_EQ(checks_of(outcome.out),
              "> !o = E 0 N 0 U 0\n"
              "> !pl = !o.PLANE(E 1 N 0 U 0, E 0 N 1 U 0)\n"
              "> !ori = !pl.ORIENTATION\n"
              "> !ori.ALPHA = 0\n"
              "> !ori.BETA = 0\n"
              "> !ori.GAMMA = 0\n"
              "> !g = OBJECT LINEARGRID(!o, !ori, 1000, 500)\n"
              "> Q VAR !g.STRING()\n"
              "<STRING> 'LINEARGRID  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  XSPACING 1000  YSPACING 500'\n"
              "> Q VAR !g.GRIDPOINT(2.5, -0.5)\n"
              "<POSITION> E 3000 S 500 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 3000\n"
              "   NORTH <REAL> -500\n"
              "> !q = E 1499 N -250 U 700\n"
              "> Q VAR !g.SNAP(!q)\n"
              "<POSITION> E 1000 S 500 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 1000\n"
              "   NORTH <REAL> -500\n"
              "> Q VAR !g.SNAPTOCENTRE(!q)\n"
              "<POSITION> E 1500 S 250 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 1500\n"
              "   NORTH <REAL> -250\n"
              "> !r = E 1234 N 56 U 7\n"
              "> Q VAR !g.XYOFFSET(!r)\n"
              "<XYPOSITION> XYPOSITION  X 1234  Y 56 - Unset\n"
              "   Y <REAL> 56\n"
              "   X <REAL> 1234\n"
              "> Q VAR !g.PLANE()\n"
              "<PLANE> PLANE  POS E 0 N 0 U 0 WRT /*  ORI Y is W WRT /* and Z is U WRT /* - Unset\n"
              "   POSITION <POSITION> E 0 N 0 U 0 WRT /*\n"
              "   ORIENTATION <ORIENTATION> Y is W WRT /* and Z is U WRT /*\n"
              "> !down = !q.LINE(E 1499 N -250 U -700)\n"
              "> Q VAR !g.SNAP(!down)\n"
              "<POSITION> E 1000 S 500 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 1000\n"
              "   NORTH <REAL> -500\n"
              "> !d = !q.DIRECTION(E 2600 N 740 U -700)\n"
              "> !pv = OBJECT POINTVECTOR(!q, !d)\n"
              "> Q VAR !g.SNAPTOCENTRE(!pv)\n"
              "<POSITION> E 2500 N 250 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 2500\n"
              "   NORTH <REAL> 250\n"
              "> !flat = !q.LINE(E 5 N 0 U 700)\n"
              "> Q VAR !g.SNAP(!flat)\n"
              " (2,886)   The arguments define no plane or no meeting point with it\n"
              "> !g0 = OBJECT LINEARGRID(!o, !ori, 0, 500)\n"
              "> Q VAR !g0.SNAP(!q)\n"
              " (2,785)   The object or an argument of the method cannot be read\n"
              "> Q VAR !g0.STRING()\n"
              " (2,785)   The object or an argument of the method cannot be read\n"
              "> !xs = ARRAY()\n"
              "> !xs[1] = 1000\n"
              "> !xs[2] = 2000\n"
              "> !ys = ARRAY()\n"
              "> !ys[1] = 500\n"
              "> !ys[2] = 500\n"
              "> !pg = OBJECT PLANTGRID(!o, !ori, !xs, !ys)\n"
              "> Q VAR !pg.XSIZE()\n"
              "<REAL> 3000\n"
              "> Q VAR !pg.YSIZE()\n"
              "<REAL> 1000\n"
              "> Q VAR !pg.GRIDPOINT(2, 2)\n"
              "<POSITION> E 3000 N 1000 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 3000\n"
              "   NORTH <REAL> 1000\n"
              "> Q VAR !pg.GRIDPOINT(3, 0)\n"
              " (2,895)   The grid index lies outside the grid\n"
              "> Q VAR !pg.GRIDPOINT(-1, 0)\n"
              " (2,895)   The grid index lies outside the grid\n"
              "> !far = E 5000 N 200 U 0\n"
              "> Q VAR !pg.SNAP(!far)\n"
              "<POSITION> E 3000 N 0 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 3000\n"
              "   NORTH <REAL> 0\n"
              "> Q VAR !pg.SNAPTOCENTRE(!far)\n"
              "<POSITION> E 2000 N 250 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 2000\n"
              "   NORTH <REAL> 250\n"
              "> !edge = E 3000 N 1000 U 0\n"
              "> Q VAR !pg.OUTOFBOUNDS(!edge)\n"
              "<BOOLEAN> FALSE\n"
              "> !out = E 3000.001 N 0 U 0\n"
              "> Q VAR !pg.OUTOFBOUNDS(!out)\n"
              "<BOOLEAN> TRUE\n"
              "> !in = E -0.0000005 N 0 U 0\n"
              "> Q VAR !pg.OUTOFBOUNDS(!in)\n"
              "<BOOLEAN> FALSE\n"
              "> !one = ARRAY()\n"
              "> !one[1] = 1000\n"
              "> !pg1 = OBJECT PLANTGRID(!o, !ori, !one, !ys)\n"
              "> Q VAR !pg1.XSIZE()\n"
              " (2,785)   The object or an argument of the method cannot be read\n"
              "> Q VAR !pg1.STRING()\n"
              " (2,785)   The object or an argument of the method cannot be read\n"
              "> !angles = ARRAY()\n"
              "> !angles[1] = 10\n"
              "> !angles[2] = 350\n"
              "> !none = ARRAY()\n"
              "> !rg = OBJECT RADIALGRID(!o, !ori, !none, !angles)\n"
              "> !at355 = E 99.61946980917456 N -8.715574274765817 U 0\n"
              "> Q VAR !rg.SNAP(!at355)\n"
              "<POSITION> E 98.48 S 17.36 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 98.4808\n"
              "   NORTH <REAL> -17.3648\n"
              "> !at5 = E 99.61946980917456 N 8.715574274765817 U 0\n"
              "> Q VAR !rg.SNAP(!at5)\n"
              "<POSITION> E 98.48 N 17.36 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 98.4808\n"
              "   NORTH <REAL> 17.3648\n"
              "> !at0 = E 100 N 0 U 0\n"
              "> Q VAR !rg.SNAP(!at0)\n"
              "<POSITION> E 98.48 S 17.36 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 98.4808\n"
              "   NORTH <REAL> -17.3648\n"
              "> Q VAR !rg.STRING()\n"
              "<STRING> 'RADIALGRID  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*'\n"
              "> !radii = ARRAY()\n"
              "> !radii[1] = 2000\n"
              "> !radii[2] = 1000\n"
              "> !quarter = ARRAY()\n"
              "> !quarter[1] = 90\n"
              "> !quarter[2] = 0\n"
              "> !rg2 = OBJECT RADIALGRID(!o, !ori, !radii, !quarter)\n"
              "> Q VAR !rg2.GRIDPOINT(0, 0)\n"
              "<POSITION> E 1000 N 0 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 1000\n"
              "   NORTH <REAL> 0\n"
              "> Q VAR !rg2.GRIDPOINT(1, 1)\n"
              "<POSITION> E 0 N 2000 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 0\n"
              "   NORTH <REAL> 2000\n"
              "> Q VAR !rg2.GRIDPOINT(2, 0)\n"
              " (2,895)   The grid index lies outside the grid\n"
              "> !empty = OBJECT RADIALGRID(!o, !ori, !none, !none)\n"
              "> Q VAR !empty.GRIDPOINT(0, 0)\n"
              " (2,896)   The grid has no answer here: it is empty or has no cells of that kind\n"
              "> Q VAR !empty.SNAP(!q)\n"
              " (2,896)   The grid has no answer here: it is empty or has no cells of that kind\n"
              "> Q VAR !empty.XYOFFSET(!r)\n"
              "<XYPOSITION> XYPOSITION  X 1234  Y 56 - Unset\n"
              "   Y <REAL> 56\n"
              "   X <REAL> 1234\n"
              "> !ring = ARRAY()\n"
              "> !ring[1] = 1000\n"
              "> !circle = OBJECT RADIALGRID(!o, !ori, !ring, !none)\n"
              "> Q VAR !circle.SNAP(!q)\n"
              "<POSITION> E 986.38 S 164.51 U 0 WRT /* - Unset\n"
              "   ORIGIN <DBREF> =8193/0\n"
              "   UP <REAL> 0\n"
              "   EAST <REAL> 986.376\n"
              "   NORTH <REAL> -164.506\n"
              "> Q VAR !circle.SNAPTOCENTRE(!q)\n"
              " (2,896)   The grid has no answer here: it is empty or has no cells of that kind\n"
              "> Q VAR !circle.GRIDPOINT(0, 0)\n"
              " (2,895)   The grid index lies outside the grid\n"
              "--- done\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
