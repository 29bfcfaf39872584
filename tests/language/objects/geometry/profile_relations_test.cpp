// PROFILE intersections with lines, arcs and other profiles, and what lies
// inside or outside, asked by macro lines on the sample project ABC.
#include <string>

#include <gtest/gtest.h>

#include "language/objects/geometry/macro_lines.h"

namespace krv::testing {
namespace {

// Profiles of the positions in the world plane.
void relation_profiles() {
    define_world_plane();
    run_macro_lines({
        "!s = ARRAY()",
        "!s[1] = E 0 N 0 U 0",
        "!s[2] = E 10 N 0 U 0",
        "!s[3] = E 10 N 10 U 0",
        "!s[4] = E 0 N 10 U 0",
        "!s[5] = E 0 N 0 U 0",
        "!sq = OBJECT PROFILE(!o, !ori, !s)",
        "!r = ARRAY()",
        "!r[1] = E 0 N 0 U 0",
        "!r[2] = E 0 N 10 U 0",
        "!r[3] = E 10 N 10 U 0",
        "!r[4] = E 10 N 0 U 0",
        "!r[5] = E 0 N 0 U 0",
        "!cw = OBJECT PROFILE(!o, !ori, !r)",
        "!b = ARRAY()",
        "!b[1] = E 5 N 5 U 0",
        "!b[2] = E 15 N 5 U 0",
        "!b[3] = E 15 N 15 U 0",
        "!b[4] = E 5 N 15 U 0",
        "!b[5] = E 5 N 5 U 0",
        "!sqb = OBJECT PROFILE(!o, !ori, !b)",
        // An L whose first vertex is its inner corner.
        "!l = ARRAY()",
        "!l[1] = E 5 N 5 U 0",
        "!l[2] = E 5 N 10 U 0",
        "!l[3] = E 0 N 10 U 0",
        "!l[4] = E 0 N 0 U 0",
        "!l[5] = E 10 N 0 U 0",
        "!l[6] = E 10 N 5 U 0",
        "!l[7] = E 5 N 5 U 0",
        "!ell = OBJECT PROFILE(!o, !ori, !l)",
    });
}

int relation_checks() {
    start_geometry_types();
    relation_profiles();
    run_macro_lines({
        // The line is infinite; a vertex on it comes once from each span.
        "!p20 = E 20 N 5 U 0",
        "!far = !p20.LINE(E 30 N 5 U 0)",
        "!x = !sq.INTERSECTIONS(!far)",
        "Q VAR !x.SIZE()",
        "Q VAR !x[1].STRING()",
        "Q VAR !x[2].STRING()",
        "!pm = E -5 N -5 U 0",
        "!diagonal = !pm.LINE(E -1 N -1 U 0)",
        "!v = !sq.INTERSECTIONS(!diagonal)",
        "Q VAR !v.SIZE()",
        "Q VAR !v[1].STRING()",
        "Q VAR !v[2].STRING()",
        "Q VAR !v[4].STRING()",
        // Only the arc's circle counts, not its range.
        "!arc = OBJECT ARC(E 10 N 10 U 0, !ori, 180, 200, 5, TRUE)",
        "!y = !sq.INTERSECTIONS(!arc)",
        "Q VAR !y.SIZE()",
        "Q VAR !y[1].STRING()",
        "Q VAR !y[2].STRING()",
        "!z = !sq.INTERSECTIONS(!sqb)",
        "Q VAR !z.SIZE()",
        "Q VAR !z[1].STRING()",
        "Q VAR !z[2].STRING()",
        "Q VAR !sq.ISINTERSECTING(!sqb)",
        // Containment of positions and profiles; clockwise answers alike.
        "Q VAR !sq.ISWITHIN(E 5 N 5 U 0)",
        "Q VAR !cw.ISWITHIN(E 5 N 5 U 0)",
        "Q VAR !sq.ISWITHOUT(E 11 N 11 U 0)",
        "Q VAR !cw.ISWITHOUT(E 11 N 11 U 0)",
        "Q VAR !sq.ISWITHIN(E 10 N 5 U 0)",
        "Q VAR !sq.ISWITHOUT(E 10 N 5 U 0)",
        "Q VAR !ell.ISWITHIN(E 4 N 4 U 0)",
        "Q VAR !ell.ISWITHOUT(E 6 N 6 U 0)",
        "Q VAR !ell.ISWITHOUT(E 11 N -1 U 0)",
        "Q VAR !sqb.ISWITHIN(!sq)",
        "Q VAR !sqb.ISWITHOUT(!sq)",
        "!sm = ARRAY()",
        "!sm[1] = E 2 N 2 U 0",
        "!sm[2] = E 3 N 2 U 0",
        "!sm[3] = E 3 N 3 U 0",
        "!sm[4] = E 2 N 2 U 0",
        "!small = OBJECT PROFILE(!o, !ori, !sm)",
        "Q VAR !sq.ISWITHIN(!small)",
        "Q VAR !sqb.ISWITHOUT(!small)",
        // An open profile cannot hold anything.
        "!open = ARRAY()",
        "!open[1] = E 0 N 0 U 0",
        "!open[2] = E 5 N 0 U 0",
        "!op = OBJECT PROFILE(!o, !ori, !open)",
        "Q VAR !op.ISWITHIN(E 1 N 1 U 0)",
    });
    check_output_line("--- done");
    return 0;
}

class ProfileRelationsOnAbc : public ProjectCommands {};

TEST_F(ProfileRelationsOnAbc, IntersectsAndContains) {
    const Outcome outcome = check_on_design(relation_checks);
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
              "> !r = ARRAY()\n"
              "> !r[1] = E 0 N 0 U 0\n"
              "> !r[2] = E 0 N 10 U 0\n"
              "> !r[3] = E 10 N 10 U 0\n"
              "> !r[4] = E 10 N 0 U 0\n"
              "> !r[5] = E 0 N 0 U 0\n"
              "> !cw = OBJECT PROFILE(!o, !ori, !r)\n"
              "> !b = ARRAY()\n"
              "> !b[1] = E 5 N 5 U 0\n"
              "> !b[2] = E 15 N 5 U 0\n"
              "> !b[3] = E 15 N 15 U 0\n"
              "> !b[4] = E 5 N 15 U 0\n"
              "> !b[5] = E 5 N 5 U 0\n"
              "> !sqb = OBJECT PROFILE(!o, !ori, !b)\n"
              "> !l = ARRAY()\n"
              "> !l[1] = E 5 N 5 U 0\n"
              "> !l[2] = E 5 N 10 U 0\n"
              "> !l[3] = E 0 N 10 U 0\n"
              "> !l[4] = E 0 N 0 U 0\n"
              "> !l[5] = E 10 N 0 U 0\n"
              "> !l[6] = E 10 N 5 U 0\n"
              "> !l[7] = E 5 N 5 U 0\n"
              "> !ell = OBJECT PROFILE(!o, !ori, !l)\n"
              "> !p20 = E 20 N 5 U 0\n"
              "> !far = !p20.LINE(E 30 N 5 U 0)\n"
              "> !x = !sq.INTERSECTIONS(!far)\n"
              "> Q VAR !x.SIZE()\n"
              "<REAL> 2\n"
              "> Q VAR !x[1].STRING()\n"
              "<STRING> 'E 10 N 5 U 0 WRT /*'\n"
              "> Q VAR !x[2].STRING()\n"
              "<STRING> 'E 0 N 5 U 0 WRT /*'\n"
              "> !pm = E -5 N -5 U 0\n"
              "> !diagonal = !pm.LINE(E -1 N -1 U 0)\n"
              "> !v = !sq.INTERSECTIONS(!diagonal)\n"
              "> Q VAR !v.SIZE()\n"
              "<REAL> 4\n"
              "> Q VAR !v[1].STRING()\n"
              "<STRING> 'E 0 N 0 U 0 WRT /*'\n"
              "> Q VAR !v[2].STRING()\n"
              "<STRING> 'E 10 N 10 U 0 WRT /*'\n"
              "> Q VAR !v[4].STRING()\n"
              "<STRING> 'E 0 N 0 U 0 WRT /*'\n"
              "> !arc = OBJECT ARC(E 10 N 10 U 0, !ori, 180, 200, 5, TRUE)\n"
              "> !y = !sq.INTERSECTIONS(!arc)\n"
              "> Q VAR !y.SIZE()\n"
              "<REAL> 2\n"
              "> Q VAR !y[1].STRING()\n"
              "<STRING> 'E 10 N 5 U 0 WRT /*'\n"
              "> Q VAR !y[2].STRING()\n"
              "<STRING> 'E 5 N 10 U 0 WRT /*'\n"
              "> !z = !sq.INTERSECTIONS(!sqb)\n"
              "> Q VAR !z.SIZE()\n"
              "<REAL> 2\n"
              "> Q VAR !z[1].STRING()\n"
              "<STRING> 'E 10 N 5 U 0 WRT /*'\n"
              "> Q VAR !z[2].STRING()\n"
              "<STRING> 'E 5 N 10 U 0 WRT /*'\n"
              "> Q VAR !sq.ISINTERSECTING(!sqb)\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !sq.ISWITHIN(E 5 N 5 U 0)\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !cw.ISWITHIN(E 5 N 5 U 0)\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !sq.ISWITHOUT(E 11 N 11 U 0)\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !cw.ISWITHOUT(E 11 N 11 U 0)\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !sq.ISWITHIN(E 10 N 5 U 0)\n"
              "<BOOLEAN> FALSE\n"
              "> Q VAR !sq.ISWITHOUT(E 10 N 5 U 0)\n"
              "<BOOLEAN> FALSE\n"
              "> Q VAR !ell.ISWITHIN(E 4 N 4 U 0)\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !ell.ISWITHOUT(E 6 N 6 U 0)\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !ell.ISWITHOUT(E 11 N -1 U 0)\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !sqb.ISWITHIN(!sq)\n"
              "<BOOLEAN> FALSE\n"
              "> Q VAR !sqb.ISWITHOUT(!sq)\n"
              "<BOOLEAN> FALSE\n"
              "> !sm = ARRAY()\n"
              "> !sm[1] = E 2 N 2 U 0\n"
              "> !sm[2] = E 3 N 2 U 0\n"
              "> !sm[3] = E 3 N 3 U 0\n"
              "> !sm[4] = E 2 N 2 U 0\n"
              "> !small = OBJECT PROFILE(!o, !ori, !sm)\n"
              "> Q VAR !sq.ISWITHIN(!small)\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !sqb.ISWITHOUT(!small)\n"
              "<BOOLEAN> TRUE\n"
              "> !open = ARRAY()\n"
              "> !open[1] = E 0 N 0 U 0\n"
              "> !open[2] = E 5 N 0 U 0\n"
              "> !op = OBJECT PROFILE(!o, !ori, !open)\n"
              "> Q VAR !op.ISWITHIN(E 1 N 1 U 0)\n"
              " (2,785)   The object or an argument of the method cannot be read\n"
              "--- done\n");
}

}  // namespace
}  // namespace krv::testing
