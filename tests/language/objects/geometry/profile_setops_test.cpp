// Union, intersection and difference of PROFILE objects, asked by macro
// lines on the sample project ABC: the pieces that come back.
#include <string>

#include <gtest/gtest.h>

#include "geometry/planar/setops/z2q_work_area.h"
#include "language/objects/geometry/macro_lines.h"

namespace krv::testing {
namespace {

int setop_checks() {
    start_geometry_types();
    // The module's start makes the set operations' work area.
    INIGM2();
    define_world_plane();
    run_macro_lines({
        "!a = ARRAY()",
        "!a[1] = E 0 N 0 U 0",
        "!a[2] = E 1000 N 0 U 0",
        "!a[3] = E 1000 N 500 U 0",
        "!a[4] = E 0 N 500 U 0",
        "!a[5] = E 0 N 0 U 0",
        "!pa = OBJECT PROFILE(!o, !ori, !a)",
        "!b = ARRAY()",
        "!b[1] = E 500 N 250 U 0",
        "!b[2] = E 1500 N 250 U 0",
        "!b[3] = E 1500 N 750 U 0",
        "!b[4] = E 500 N 750 U 0",
        "!b[5] = E 500 N 250 U 0",
        "!pb = OBJECT PROFILE(!o, !ori, !b)",
        "!u = !pa.UNION(!pb)",
        "Q VAR !u.SIZE()",
        "Q VAR !u[1].AREA()",
        "Q VAR !u[1].ISCLOSED()",
        "Q VAR !u[1].SENSE()",
        "!i = !pa.INTERSECT(!pb)",
        "Q VAR !i.SIZE()",
        "Q VAR !i[1].AREA()",
        "Q VAR !i[1].NUMBEREDGES()",
        "Q VAR !i[1].PLANE().STRING()",
        "!d = !pa.DIFFERENCE(!pb)",
        "Q VAR !d.SIZE()",
        "Q VAR !d[1].AREA()",
        // B in a plane turned upside down about the x axis: the same region.
        "!flip = !o.PLANE(E 1 N 0 U 0, E 0 N -1 U 0)",
        "!f = ARRAY()",
        "!f[1] = E 500 N 250 U 0",
        "!f[2] = E 1500 N 250 U 0",
        "!f[3] = E 1500 N 750 U 0",
        "!f[4] = E 500 N 750 U 0",
        "!f[5] = E 500 N 250 U 0",
        "!pf = OBJECT PROFILE(!o, !flip.ORIENTATION, !f)",
        "Q VAR !pf.SENSE()",
        "Q VAR !pa.INTERSECT(!pf)[1].AREA()",
        // Apart: nothing in common, and no error.
        "!far = ARRAY()",
        "!far[1] = E 5000 N 0 U 0",
        "!far[2] = E 6000 N 0 U 0",
        "!far[3] = E 6000 N 500 U 0",
        "!far[4] = E 5000 N 0 U 0",
        "!pfar = OBJECT PROFILE(!o, !ori, !far)",
        "Q VAR !pa.INTERSECT(!pfar).SIZE()",
        // A hole: the outline and the hole come back as two profiles.
        "!h = ARRAY()",
        "!h[1] = E 100 N 100 U 0",
        "!h[2] = E 200 N 100 U 0",
        "!h[3] = E 200 N 200 U 0",
        "!h[4] = E 100 N 200 U 0",
        "!h[5] = E 100 N 100 U 0",
        "!ph = OBJECT PROFILE(!o, !ori, !h)",
        "!holed = !pa.DIFFERENCE(!ph)",
        "Q VAR !holed.SIZE()",
        "Q VAR !holed[1].AREA()",
        "Q VAR !holed[2].AREA()",
        "Q VAR !holed[2].ISCLOSED()",
        // An operand that crosses itself is refused before anything is fed.
        "!e = ARRAY()",
        "!e[1] = E 0 N 0 U 0",
        "!e[2] = E 10 N 10 U 0",
        "!e[3] = E 10 N 0 U 0",
        "!e[4] = E 0 N 10 U 0",
        "!e[5] = E 0 N 0 U 0",
        "!eight = OBJECT PROFILE(!o, !ori, !e)",
        "Q VAR !pa.UNION(!eight)",
        "!stand = !o.PLANE(E 1 N 0 U 0, E 0 N 0 U 1)",
        "!ps = OBJECT PROFILE(!o, !stand.ORIENTATION, !h)",
        "Q VAR !pa.UNION(!ps)",
        // Arcs stay arcs: a circle inside the rectangle.
        "!c = ARRAY()",
        "!c[1] = OBJECT ARC(E 500 N 250 U 0, !ori, 0, 360, 100, TRUE)",
        "!pc = OBJECT PROFILE(!o, !ori, !c)",
        "!ic = !pa.INTERSECT(!pc)",
        "Q VAR !ic[1].AREA()",
        "Q VAR !ic[1].ISCIRCLE()",
    });
    check_output_line("--- done");
    return 0;
}

class ProfileSetsOnAbc : public ProjectCommands {};

TEST_F(ProfileSetsOnAbc, UnitesIntersectsAndSubtracts) {
    const Outcome outcome = check_on_design(setop_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "> !o = E 0 N 0 U 0\n"
              "> !pl = !o.PLANE(E 1 N 0 U 0, E 0 N 1 U 0)\n"
              "> !ori = !pl.ORIENTATION\n"
              "> !ori.ALPHA = 0\n"
              "> !ori.BETA = 0\n"
              "> !ori.GAMMA = 0\n"
              "> !a = ARRAY()\n"
              "> !a[1] = E 0 N 0 U 0\n"
              "> !a[2] = E 1000 N 0 U 0\n"
              "> !a[3] = E 1000 N 500 U 0\n"
              "> !a[4] = E 0 N 500 U 0\n"
              "> !a[5] = E 0 N 0 U 0\n"
              "> !pa = OBJECT PROFILE(!o, !ori, !a)\n"
              "> !b = ARRAY()\n"
              "> !b[1] = E 500 N 250 U 0\n"
              "> !b[2] = E 1500 N 250 U 0\n"
              "> !b[3] = E 1500 N 750 U 0\n"
              "> !b[4] = E 500 N 750 U 0\n"
              "> !b[5] = E 500 N 250 U 0\n"
              "> !pb = OBJECT PROFILE(!o, !ori, !b)\n"
              "> !u = !pa.UNION(!pb)\n"
              "> Q VAR !u.SIZE()\n"
              "<REAL> 1\n"
              "> Q VAR !u[1].AREA()\n"
              "<REAL> 875000\n"
              "> Q VAR !u[1].ISCLOSED()\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !u[1].SENSE()\n"
              "<BOOLEAN> TRUE\n"
              "> !i = !pa.INTERSECT(!pb)\n"
              "> Q VAR !i.SIZE()\n"
              "<REAL> 1\n"
              "> Q VAR !i[1].AREA()\n"
              "<REAL> 125000\n"
              "> Q VAR !i[1].NUMBEREDGES()\n"
              "<REAL> 4\n"
              "> Q VAR !i[1].PLANE().STRING()\n"
              "<STRING> 'PLANE  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*'\n"
              "> !d = !pa.DIFFERENCE(!pb)\n"
              "> Q VAR !d.SIZE()\n"
              "<REAL> 1\n"
              "> Q VAR !d[1].AREA()\n"
              "<REAL> 375000\n"
              "> !flip = !o.PLANE(E 1 N 0 U 0, E 0 N -1 U 0)\n"
              "> !f = ARRAY()\n"
              "> !f[1] = E 500 N 250 U 0\n"
              "> !f[2] = E 1500 N 250 U 0\n"
              "> !f[3] = E 1500 N 750 U 0\n"
              "> !f[4] = E 500 N 750 U 0\n"
              "> !f[5] = E 500 N 250 U 0\n"
              "> !pf = OBJECT PROFILE(!o, !flip.ORIENTATION, !f)\n"
              "> Q VAR !pf.SENSE()\n"
              "<BOOLEAN> FALSE\n"
              "> Q VAR !pa.INTERSECT(!pf)[1].AREA()\n"
              "<REAL> 125000\n"
              "> !far = ARRAY()\n"
              "> !far[1] = E 5000 N 0 U 0\n"
              "> !far[2] = E 6000 N 0 U 0\n"
              "> !far[3] = E 6000 N 500 U 0\n"
              "> !far[4] = E 5000 N 0 U 0\n"
              "> !pfar = OBJECT PROFILE(!o, !ori, !far)\n"
              "> Q VAR !pa.INTERSECT(!pfar).SIZE()\n"
              "<REAL> 0\n"
              "> !h = ARRAY()\n"
              "> !h[1] = E 100 N 100 U 0\n"
              "> !h[2] = E 200 N 100 U 0\n"
              "> !h[3] = E 200 N 200 U 0\n"
              "> !h[4] = E 100 N 200 U 0\n"
              "> !h[5] = E 100 N 100 U 0\n"
              "> !ph = OBJECT PROFILE(!o, !ori, !h)\n"
              "> !holed = !pa.DIFFERENCE(!ph)\n"
              "> Q VAR !holed.SIZE()\n"
              "<REAL> 2\n"
              "> Q VAR !holed[1].AREA()\n"
              "<REAL> 500000\n"
              "> Q VAR !holed[2].AREA()\n"
              "<REAL> 10000\n"
              "> Q VAR !holed[2].ISCLOSED()\n"
              "<BOOLEAN> TRUE\n"
              "> !e = ARRAY()\n"
              "> !e[1] = E 0 N 0 U 0\n"
              "> !e[2] = E 10 N 10 U 0\n"
              "> !e[3] = E 10 N 0 U 0\n"
              "> !e[4] = E 0 N 10 U 0\n"
              "> !e[5] = E 0 N 0 U 0\n"
              "> !eight = OBJECT PROFILE(!o, !ori, !e)\n"
              "> Q VAR !pa.UNION(!eight)\n"
              " (2,785)   The object or an argument of the method cannot be read\n"
              "> !stand = !o.PLANE(E 1 N 0 U 0, E 0 N 0 U 1)\n"
              "> !ps = OBJECT PROFILE(!o, !stand.ORIENTATION, !h)\n"
              "> Q VAR !pa.UNION(!ps)\n"
              " (2,830)   The profile's plane cannot be built or is not parallel to the argument's\n"
              "> !c = ARRAY()\n"
              "> !c[1] = OBJECT ARC(E 500 N 250 U 0, !ori, 0, 360, 100, TRUE)\n"
              "> !pc = OBJECT PROFILE(!o, !ori, !c)\n"
              "> !ic = !pa.INTERSECT(!pc)\n"
              "> Q VAR !ic[1].AREA()\n"
              "<REAL> 31415.9\n"
              "> Q VAR !ic[1].ISCIRCLE()\n"
              "<BOOLEAN> TRUE\n"
              "--- done\n");
}

}  // namespace
}  // namespace krv::testing
