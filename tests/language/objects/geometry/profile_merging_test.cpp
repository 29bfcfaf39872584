// PROFILE objects merged, projected onto straight spans and transformed by
// macro lines on the sample project ABC.
#include <string>

#include <gtest/gtest.h>

#include "language/objects/geometry/macro_lines.h"

namespace krv::testing {
namespace {

int merging_checks() {
    start_geometry_types();
    define_world_plane();
    run_macro_lines({
        "!unset = REAL()",
        "Q VAR !unset",
        // Three quarter arcs in a row: one arc of 270, or with a limit of 200
        // a half and a quarter.
        "!q = ARRAY()",
        "!q[1] = OBJECT ARC(!o, !ori, 0, 90, 10, TRUE)",
        "!q[2] = OBJECT ARC(!o, !ori, 90, 180, 10, TRUE)",
        "!q[3] = OBJECT ARC(!o, !ori, 180, 270, 10, TRUE)",
        "!three = OBJECT PROFILE(!o, !ori, !q)",
        "!m = OBJECT PROFILE(!three)",
        "!m.MERGEARCS()",
        "Q VAR !m.NUMBEREDGES()",
        "Q VAR !m.EDGE(1).STRING()",
        "!m = OBJECT PROFILE(!three)",
        "!m.MERGEARCS(200, 0.0001)",
        "Q VAR !m.NUMBEREDGES()",
        "Q VAR !m.EDGE(1).STRING()",
        "Q VAR !m.EDGE(2).STRING()",
        "Q VAR !m.MERGEARCS(351, 0.0001).NUMBEREDGES()",
        // A square whose sides are in pieces: four spans again.
        "!s = ARRAY()",
        "!s[1] = E 0 N 0 U 0",
        "!s[2] = E 5 N 0 U 0",
        "!s[3] = E 10 N 0 U 0",
        "!s[4] = E 10 N 3 U 0",
        "!s[5] = E 10 N 10 U 0",
        "!s[6] = E 0 N 10 U 0",
        "!s[7] = E 0 N 4 U 0",
        "!s[8] = E 0 N 0 U 0",
        "!sq = OBJECT PROFILE(!o, !ori, !s)",
        "!sq.MERGELINES()",
        "Q VAR !sq.NUMBEREDGES()",
        "Q VAR !sq.EDGE(1).STRING()",
        "Q VAR !sq.AREA()",
        "!sq.MERGELINES(!unset)",
        "Q VAR !sq.NUMBEREDGES()",
        // Points nearer than the tolerance are dropped.
        "!n = ARRAY()",
        "!n[1] = E 0 N 0 U 0",
        "!n[2] = E 10 N 0 U 0",
        "!n[3] = E 10.5 N 0 U 0",
        "!n[4] = E 10 N 10 U 0",
        "!near = OBJECT PROFILE(!o, !ori, !n)",
        "!near.MERGEPOINTS(1)",
        "Q VAR !near.NUMBEREDGES()",
        // A semicircle projected: two corners and its end.
        "!h = ARRAY()",
        "!h[1] = OBJECT ARC(!o, !ori, 0, 180, 10, TRUE)",
        "!half = OBJECT PROFILE(!o, !ori, !h)",
        "!poly = !half.POLYLINE()",
        "Q VAR !poly.NUMBEREDGES()",
        "Q VAR !half.NUMBEREDGES()",
        "Q VAR !half.EDGE(1).STRING()",
        "Q VAR !half.POLYLINE(0)",
        "!half.PROJECTARCS(!unset)",
        "Q VAR !half.NUMBEREDGES()",
        "Q VAR !half.EDGE(1).STRING()",
        "Q VAR !half.EDGE(2).STRING()",
        "Q VAR !half.EDGE(3).STRING()",
        // Turned by 90 degrees about the origin, (10, 0) goes to (0, 10).
        "!t = ARRAY()",
        "!t[1] = E 10 N 0 U 0",
        "!t[2] = E 20 N 0 U 0",
        "!t[3] = E 20 N 5 U 0",
        "!t[4] = E 10 N 0 U 0",
        "!tri = OBJECT PROFILE(!o, !ori, !t)",
        "!turned = OBJECT PROFILE(!tri)",
        "!turned.ROTATE(90, !o)",
        "Q VAR !turned.EDGE(1).STRING()",
        "!turned.ROTATE(!unset, !o)",
        "Q VAR !turned.EDGE(1).STRING()",
        "!turned.TRANSLATE(1, 2)",
        "Q VAR !turned.EDGE(1).STRING()",
        // Mirrored or reversed twice, the outline is as it was.
        "!y = E 0 N 0 U 0",
        "!axis = !y.LINE(E 0 N 1 U 0)",
        "!mir = OBJECT PROFILE(!tri)",
        "!mir.MIRROR(!axis)",
        "Q VAR !mir.EDGE(1).STRING()",
        "Q VAR !mir.SENSE()",
        "!mir.MIRROR(!axis)",
        "Q VAR !mir.EDGE(1).STRING()",
        "Q VAR !mir.SENSE()",
        "!rev = OBJECT PROFILE(!three)",
        "!rev.REVERSE()",
        "Q VAR !rev.EDGE(1).STRING()",
        "!rev.REVERSE()",
        "Q VAR !rev.EDGE(1).STRING()",
        "!dot = E 0 N 0 U 0",
        "Q VAR !tri.MIRROR(!dot.LINE(E 0 N 0.00001 U 0))",
    });
    check_output_line("--- done");
    return 0;
}

class ProfileMergingOnAbc : public ProjectCommands {};

TEST_F(ProfileMergingOnAbc, MergesProjectsAndTransforms) {
    const Outcome outcome = check_on_design(merging_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "> !o = E 0 N 0 U 0\n"
              "> !pl = !o.PLANE(E 1 N 0 U 0, E 0 N 1 U 0)\n"
              "> !ori = !pl.ORIENTATION\n"
              "> !ori.ALPHA = 0\n"
              "> !ori.BETA = 0\n"
              "> !ori.GAMMA = 0\n"
              "> !unset = REAL()\n"
              "> Q VAR !unset\n"
              "<REAL> Unset\n"
              "> !q = ARRAY()\n"
              "> !q[1] = OBJECT ARC(!o, !ori, 0, 90, 10, TRUE)\n"
              "> !q[2] = OBJECT ARC(!o, !ori, 90, 180, 10, TRUE)\n"
              "> !q[3] = OBJECT ARC(!o, !ori, 180, 270, 10, TRUE)\n"
              "> !three = OBJECT PROFILE(!o, !ori, !q)\n"
              "> !m = OBJECT PROFILE(!three)\n"
              "> !m.MERGEARCS()\n"
              "> Q VAR !m.NUMBEREDGES()\n"
              "<REAL> 1\n"
              "> Q VAR !m.EDGE(1).STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 270  RADIUS 10  SENSE TRUE'\n"
              "> !m = OBJECT PROFILE(!three)\n"
              "> !m.MERGEARCS(200, 0.0001)\n"
              "> Q VAR !m.NUMBEREDGES()\n"
              "<REAL> 2\n"
              "> Q VAR !m.EDGE(1).STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 180  RADIUS 10  SENSE TRUE'\n"
              "> Q VAR !m.EDGE(2).STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 180  ENDANGLE 270  RADIUS 10  SENSE TRUE'\n"
              "> Q VAR !m.MERGEARCS(351, 0.0001).NUMBEREDGES()\n"
              " (2,838)   Arcs are merged up to 350 degrees at most\n"
              "> !s = ARRAY()\n"
              "> !s[1] = E 0 N 0 U 0\n"
              "> !s[2] = E 5 N 0 U 0\n"
              "> !s[3] = E 10 N 0 U 0\n"
              "> !s[4] = E 10 N 3 U 0\n"
              "> !s[5] = E 10 N 10 U 0\n"
              "> !s[6] = E 0 N 10 U 0\n"
              "> !s[7] = E 0 N 4 U 0\n"
              "> !s[8] = E 0 N 0 U 0\n"
              "> !sq = OBJECT PROFILE(!o, !ori, !s)\n"
              "> !sq.MERGELINES()\n"
              "> Q VAR !sq.NUMBEREDGES()\n"
              "<REAL> 4\n"
              "> Q VAR !sq.EDGE(1).STRING()\n"
              "<STRING> 'LINE  START E 0 N 0 U 0 WRT /*  END E 10 N 0 U 0 WRT /*'\n"
              "> Q VAR !sq.AREA()\n"
              "<REAL> 100\n"
              "> !sq.MERGELINES(!unset)\n"
              "> Q VAR !sq.NUMBEREDGES()\n"
              "<REAL> 4\n"
              "> !n = ARRAY()\n"
              "> !n[1] = E 0 N 0 U 0\n"
              "> !n[2] = E 10 N 0 U 0\n"
              "> !n[3] = E 10.5 N 0 U 0\n"
              "> !n[4] = E 10 N 10 U 0\n"
              "> !near = OBJECT PROFILE(!o, !ori, !n)\n"
              "> !near.MERGEPOINTS(1)\n"
              "> Q VAR !near.NUMBEREDGES()\n"
              "<REAL> 2\n"
              "> !h = ARRAY()\n"
              "> !h[1] = OBJECT ARC(!o, !ori, 0, 180, 10, TRUE)\n"
              "> !half = OBJECT PROFILE(!o, !ori, !h)\n"
              "> !poly = !half.POLYLINE()\n"
              "> Q VAR !poly.NUMBEREDGES()\n"
              "<REAL> 4\n"
              "> Q VAR !half.NUMBEREDGES()\n"
              "<REAL> 1\n"
              "> Q VAR !half.EDGE(1).STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 180  RADIUS 10  SENSE TRUE'\n"
              "> Q VAR !half.POLYLINE(0)\n"
              " (2,785)   The object or an argument of the method cannot be read\n"
              "> !half.PROJECTARCS(!unset)\n"
              "> Q VAR !half.NUMBEREDGES()\n"
              "<REAL> 3\n"
              "> Q VAR !half.EDGE(1).STRING()\n"
              "<STRING> 'LINE  START E 10 N 0 U 0 WRT /*  END E 10 N 10 U 0 WRT /*'\n"
              "> Q VAR !half.EDGE(2).STRING()\n"
              "<STRING> 'LINE  START E 10 N 10 U 0 WRT /*  END W 10 N 10 U 0 WRT /*'\n"
              "> Q VAR !half.EDGE(3).STRING()\n"
              "<STRING> 'LINE  START W 10 N 10 U 0 WRT /*  END W 10 N 0 U 0 WRT /*'\n"
              "> !t = ARRAY()\n"
              "> !t[1] = E 10 N 0 U 0\n"
              "> !t[2] = E 20 N 0 U 0\n"
              "> !t[3] = E 20 N 5 U 0\n"
              "> !t[4] = E 10 N 0 U 0\n"
              "> !tri = OBJECT PROFILE(!o, !ori, !t)\n"
              "> !turned = OBJECT PROFILE(!tri)\n"
              "> !turned.ROTATE(90, !o)\n"
              "> Q VAR !turned.EDGE(1).STRING()\n"
              "<STRING> 'LINE  START E 0 N 10 U 0 WRT /*  END E 0 N 20 U 0 WRT /*'\n"
              "> !turned.ROTATE(!unset, !o)\n"
              "(2,785)   The object or an argument of the method cannot be read\n"
              " In line 74 of Command/Form Input\n"
              "!turned.ROTATE(!unset, !o)\n"
              "> Q VAR !turned.EDGE(1).STRING()\n"
              "<STRING> 'LINE  START E 0 N 10 U 0 WRT /*  END E 0 N 20 U 0 WRT /*'\n"
              "> !turned.TRANSLATE(1, 2)\n"
              "> Q VAR !turned.EDGE(1).STRING()\n"
              "<STRING> 'LINE  START E 1 N 12 U 0 WRT /*  END E 1 N 22 U 0 WRT /*'\n"
              "> !y = E 0 N 0 U 0\n"
              "> !axis = !y.LINE(E 0 N 1 U 0)\n"
              "> !mir = OBJECT PROFILE(!tri)\n"
              "> !mir.MIRROR(!axis)\n"
              "> Q VAR !mir.EDGE(1).STRING()\n"
              "<STRING> 'LINE  START W 10 N 0 U 0 WRT /*  END W 20 N 0 U 0 WRT /*'\n"
              "> Q VAR !mir.SENSE()\n"
              "<BOOLEAN> FALSE\n"
              "> !mir.MIRROR(!axis)\n"
              "> Q VAR !mir.EDGE(1).STRING()\n"
              "<STRING> 'LINE  START E 10 N 0 U 0 WRT /*  END E 20 N 0 U 0 WRT /*'\n"
              "> Q VAR !mir.SENSE()\n"
              "<BOOLEAN> TRUE\n"
              "> !rev = OBJECT PROFILE(!three)\n"
              "> !rev.REVERSE()\n"
              "> Q VAR !rev.EDGE(1).STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 270  ENDANGLE 180  RADIUS 10  SENSE FALSE'\n"
              "> !rev.REVERSE()\n"
              "> Q VAR !rev.EDGE(1).STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 90  RADIUS 10  SENSE TRUE'\n"
              "> !dot = E 0 N 0 U 0\n"
              "> Q VAR !tri.MIRROR(!dot.LINE(E 0 N 0.00001 U 0))\n"
              " (2,837)   The line is too short to cut or mirror the profile\n"
              "--- done\n");
}

}  // namespace
}  // namespace krv::testing
