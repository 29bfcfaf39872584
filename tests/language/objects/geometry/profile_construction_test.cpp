// PROFILE objects built from positions, lines and arcs by macro lines on
// the sample project ABC, measured and asked about their shape: what the
// user sees of them.
#include <string>

#include <gtest/gtest.h>

#include "language/expressions/plant_value_methods.h"
#include "language/macro/macro_variables.h"
#include "language/objects/geometry/macro_lines.h"
#include "language/objects/geometry/profile/profile_store.h"
#include "language/values/object_callbacks.h"
#include "model/catalogue/unit_settings.h"

namespace krv::testing {
namespace {

// Builds profiles from positions, lines and arcs through macro lines and checks their edges,
// areas, sense, shape tests and ownership of geometry. Three check functions each play a script,
// and three tests compare the printed text with a literal; a further test needs no project and
// goes through the table of method bindings. The scripts take !o and !ori from define_world_plane,
// which therefore runs before them. The ownership script also steps outside the macro language: it
// destroys variables by token, using the helper here, and counts live geometries in the store
// shared by all profiles.
int32_t profile_token(std::string_view name) {
    // Collects the name as the lookup gets it: without its first character and in capitals, so
    // "!circle" becomes "CIRCLE".
    std::string bare;
    // substr(1) drops the leading mark whatever it is, so the name must be passed with it; an
    // empty name would make substr throw. The cast to unsigned char is needed because toupper is
    // undefined for negative values, which a plain char can hold.
    for (const char c : name.substr(1)) bare += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The length goes along as a separate 32-bit number and must be that of the shortened name, 6
    // for "CIRCLE", not that of the argument.
    return ZEKGTK(bare, static_cast<int32_t>(bare.size()), false);
}

// Plays the script on how an outline is put together and measured; its variables !p and !circle
// are asked again long after they are made.
int construction_checks() {
    // Stands ahead of define_world_plane, whose own lines already call PLANE and read ORIENTATION.
    start_geometry_types();
    // Plays six macro lines that leave !o and !ori for the script below. They are echoed too, so
    // the expected text starts with them and not with !one.
    define_world_plane();
    // Reusing !p matters: the second OBJECT PROFILE replaces the one-vertex profile, and the NEAR,
    // NEAREDGES and ONPROFILE lines near the end mean this square. Its fourth element joins the
    // outline directly, while the fifth starts at E 5 N 10, away from E 10 N 10, and adds a
    // joining span as well; that makes 4 edges, and CLOSE() adds the fifth. EDGE(2.9) drops the
    // fraction and gives edge 2. Numbers run from 1, so 0 and 6 both raise (2,828).
    run_macro_lines({
        // One vertex: no edges, no area, no sense.
        "!one = ARRAY()",
        "!one[1] = E 3 N 4 U 0",
        "!p = OBJECT PROFILE(!o, !ori, !one)",
        "Q VAR !p.NUMBEREDGES()",
        "Q VAR !p.ISCLOSED()",
        "Q VAR !p.AREA()",
        "Q VAR !p.SENSE()",
        "Q VAR !p.LIMITS()[2]",
        // Positions nearer than the outline tolerance give one vertex; a line
        // that meets the last end adds one span, one that does not two.
        "!a = ARRAY()",
        "!a[1] = E 0 N 0 U 0",
        "!a[2] = E 0.00005 N 0 U 0",
        "!a[3] = E 10 N 0 U 0",
        "!s4 = E 10.00005 N 0 U 0",
        "!a[4] = !s4.LINE(E 10 N 10 U 0)",
        "!s5 = E 5 N 10 U 0",
        "!a[5] = !s5.LINE(E 0 N 10 U 0)",
        "!p = OBJECT PROFILE(!o, !ori, !a)",
        "Q VAR !p.NUMBEREDGES()",
        "Q VAR !p.ISCLOSED()",
        "!p.CLOSE()",
        "Q VAR !p.ISCLOSED()",
        "Q VAR !p.NUMBEREDGES()",
        "Q VAR !p.AREA()",
        "Q VAR !p.LENGTH()",
        "Q VAR !p.SENSE()",
        "Q VAR !p.ISVALIDCLOSED()",
        "Q VAR !p.EDGE(2.9).STRING()",
        "Q VAR !p.EDGE(0)",
        "Q VAR !p.EDGE(6)",
        // Reversed by hand: clockwise.
        "!cw = ARRAY()",
        "!cw[1] = E 0 N 0 U 0",
        "!cw[2] = E 0 N 10 U 0",
        "!cw[3] = E 10 N 10 U 0",
        "!cw[4] = E 10 N 0 U 0",
        "!cw[5] = E 0 N 0.00009 U 0",
        "!q = OBJECT PROFILE(!o, !ori, !cw)",
        "Q VAR !q.ISCLOSED()",
        "Q VAR !q.AREA()",
        "Q VAR !q.SENSE()",
        // A figure of eight has no area and no sense; its length stands.
        "!eight = ARRAY()",
        "!eight[1] = E 0 N 0 U 0",
        "!eight[2] = E 10 N 10 U 0",
        "!eight[3] = E 10 N 0 U 0",
        "!eight[4] = E 0 N 10 U 0",
        "!eight[5] = E 0 N 0 U 0",
        "!f = OBJECT PROFILE(!o, !ori, !eight)",
        "Q VAR !f.ISVALIDCLOSED()",
        "Q VAR !f.AREA()",
        "Q VAR !f.SENSE()",
        "Q VAR !f.LENGTH()",
        // A whole circle is two half arcs, closed, a circle; its one edge
        // runs from 0 to 360.
        "!c = ARRAY()",
        "!c[1] = OBJECT ARC(!o, !ori, 0, 360, 1, TRUE)",
        "!circle = OBJECT PROFILE(!o, !ori, !c)",
        "Q VAR !circle.NUMBEREDGES()",
        "Q VAR !circle.ISCLOSED()",
        "Q VAR !circle.ISVALIDCLOSED()",
        "Q VAR !circle.ISCIRCLE()",
        "Q VAR !circle.EDGE(1).STRING()",
        "Q VAR !circle.EDGES().SIZE()",
        "Q VAR !circle.EDGES()[1].STRING()",
        "!box = !circle.LIMITS()",
        "Q VAR !box[1].STRING()",
        "Q VAR !box[2].STRING()",
        "Q VAR !circle.AREA()",
        // An arc in a plane whose normal points down turns the other way in
        // the profile's plane.
        "!down = !o.PLANE(E 1 N 0 U 0, E 0 N -1 U 0)",
        "!d = ARRAY()",
        "!d[1] = OBJECT ARC(!o, !down.ORIENTATION, 0, 90, 10, TRUE)",
        "!flip = OBJECT PROFILE(!o, !ori, !d)",
        "Q VAR !d[1].STRING()",
        "Q VAR !d[1].ANGLEPOSITION(0).STRING()",
        "Q VAR !d[1].ANGLEPOSITION(90).STRING()",
        "Q VAR !flip.EDGE(1).STRING()",
        "Q VAR !flip.EDGE(1).SENSE",
        // Nearest points and positions on the outline, in any height.
        "Q VAR !p.NEAR(E 5 N -3 U 7).STRING()",
        "Q VAR !p.NEAR(2, E 20 N 20 U 0).STRING()",
        "Q VAR !p.NEAREDGES(E 12 N 12 U 0)",
        "Q VAR !p.NEAREDGES(E 12 N 12 U 0)[2]",
        "Q VAR !p.ONPROFILE(E 0 N 0 U 5)",
        "Q VAR !p.ONPROFILE(E 1 N 1 U 0)",
        // Other elements than arcs, lines and positions are refused.
        "!bad = ARRAY()",
        "!bad[1] = E 0 N 0 U 0",
        "!bad[2] = 'text'",
        "!b = OBJECT PROFILE(!o, !ori, !bad)",
        "!none = ARRAY()",
        "!e = OBJECT PROFILE(!o, !ori, !none)",
        "Q VAR !e.NUMBEREDGES()",
        "Q VAR !e.AREA()",
    });
    // Printed after the lines that fail on purpose, which proves that the refused !b and !e did
    // not end the run.
    check_output_line("--- done");
    // The refused constructions above do not alter this value; their messages are checked as text.
    return 0;
}

// Covers the questions whose answer turns on a limit, such as when an arc is a whole circle, a
// fillet or as good as straight.
int shape_checks() {
    // Repeated here because each script is handed to check_on_design by itself and can't rely on
    // what another one has set up.
    start_geometry_types();
    // Gives the plane with east as X and north as Y, so the angles of the arcs below can be read
    // as 0 for east and 90 for north.
    define_world_plane();
    // The element arrays !w and !t are filled again with another arc and a new profile is built
    // from them, so each profile has to be made after the assignment it is meant to show. The
    // fillet arc has its centre at E 10 N 10 and radius 10: it leaves E 10 N 0 heading east and
    // reaches E 20 N 10 heading north, in line with the straights on both sides. In !beside its
    // neighbour is an arc of radius 5 that ends at the same E 10 N 0.
    run_macro_lines({
        // Two half circles of one circle.
        "!h = ARRAY()",
        "!h[1] = OBJECT ARC(!o, !ori, 90, 270, 5, TRUE)",
        "!h[2] = OBJECT ARC(!o, !ori, 270, 450, 5, TRUE)",
        "!halves = OBJECT PROFILE(!o, !ori, !h)",
        "Q VAR !halves.ISVALIDCLOSED()",
        "Q VAR !halves.ISCIRCLE()",
        "Q VAR !halves.EDGES()[1].STRING()",
        // An arc of 359.5 degrees is taken as a whole circle, one of 359 not.
        "!w = ARRAY()",
        "!w[1] = OBJECT ARC(!o, !ori, 0, 359.5, 5, TRUE)",
        "!whole = OBJECT PROFILE(!o, !ori, !w)",
        "Q VAR !whole.NUMBEREDGES()",
        "Q VAR !whole.ISCLOSED()",
        "!w[1] = OBJECT ARC(!o, !ori, 0, 359, 5, TRUE)",
        "!part = OBJECT PROFILE(!o, !ori, !w)",
        "Q VAR !part.NUMBEREDGES()",
        "Q VAR !part.ISCLOSED()",
        // A quarter arc between straights that run into it is a fillet; beside
        // a smaller arc that runs into it, it is not.
        "!f = ARRAY()",
        "!f[1] = E 0 N 0 U 0",
        "!f[2] = OBJECT ARC(E 10 N 10 U 0, !ori, 270, 360, 10, TRUE)",
        "!f[3] = E 20 N 20 U 0",
        "!f[4] = E 0 N 20 U 0",
        "!f[5] = E 0 N 0 U 0",
        "!fillet = OBJECT PROFILE(!o, !ori, !f)",
        "Q VAR !fillet.NUMBEREDGES()",
        "Q VAR !fillet.ISFILLET(2)",
        "Q VAR !fillet.ISFILLET(3)",
        "Q VAR !fillet.ISFILLET(0)",
        "!g = ARRAY()",
        "!g[1] = OBJECT ARC(E 10 N 5 U 0, !ori, 180, 270, 5, TRUE)",
        "!g[2] = OBJECT ARC(E 10 N 10 U 0, !ori, 270, 360, 10, TRUE)",
        "!g[3] = E 20 N 20 U 0",
        "!g[4] = E 5 N 20 U 0",
        "!g[5] = E 5 N 5 U 0",
        "!beside = OBJECT PROFILE(!o, !ori, !g)",
        "Q VAR !beside.ISCLOSED()",
        "Q VAR !beside.ISFILLET(2)",
        "Q VAR !halves.ISFILLET(1)",
        // A bulge below the straight-edge limit comes back as a LINE.
        "!tiny = OBJECT ARC(E 0 N -10000 U 0, !ori, 89.965623, 90.034377, 10000, TRUE)",
        "!t = ARRAY()",
        "!t[1] = !tiny",
        "!shallow = OBJECT PROFILE(!o, !ori, !t)",
        "Q VAR !shallow.EDGE(1).STRING()",
        "!wider = OBJECT ARC(E 0 N -10000 U 0, !ori, 89.942704, 90.057296, 10000, TRUE)",
        "!t[1] = !wider",
        "!shallow = OBJECT PROFILE(!o, !ori, !t)",
        "Q VAR !shallow.EDGE(1).STRING()",
        // A position, then a line: the position stays the first vertex.
        "!s2 = E 10 N 0 U 0",
        "!pl2 = ARRAY()",
        "!pl2[1] = E 0 N 0 U 0",
        "!pl2[2] = !s2.LINE(E 10 N 10 U 0)",
        "!joined = OBJECT PROFILE(!o, !ori, !pl2)",
        "Q VAR !joined.NUMBEREDGES()",
        "Q VAR !joined.EDGE(1).STRING()",
    });
    // Ends this script's text too; without it a stop after the last EDGE(1) answer would go
    // unnoticed.
    check_output_line("--- done");
    // Has no bearing on the shape answers, which the test reads from the output.
    return 0;
}

// A copy owns a geometry of its own; destroying one of the two leaves the
// other whole, and a POINTER typed in by hand names nothing.
int ownership_checks() {
    // Must come before the store is counted, together with the world plane, so that the count
    // starts from a finished set-up.
    start_geometry_types();
    // Makes a plane and an orientation but no PROFILE, so it adds no geometry of the kind counted
    // below.
    define_world_plane();
    // Taken before the first profile exists. All later counts are differences from it, which keeps
    // them independent of what the store already held. The type is unsigned, so a count below this
    // start would print as a huge number and not as a negative one.
    const std::size_t before = profile_store().live();
    // Makes three owners of equal circles: the original, one built by OBJECT PROFILE(!circle) and
    // one by plain assignment. The comparison of POINTER.BOTTOM must say FALSE, as equal handles
    // would mean that the copy shares its geometry.
    run_macro_lines({
        "!c = ARRAY()",
        "!c[1] = OBJECT ARC(!o, !ori, 0, 360, 10, TRUE)",
        "!circle = OBJECT PROFILE(!o, !ori, !c)",
        "!copy = OBJECT PROFILE(!circle)",
        "!other = !circle",
        "Q VAR !copy.POINTER.BOTTOM EQ !circle.POINTER.BOTTOM",
    });
    // Expected to print 3, one geometry for each of !circle, !copy and !other; a shared one would
    // lower the number.
    check_output_line("live geometries: " + std::to_string(profile_store().live() - before));
    // Destroys the variable from C++, past the macro language, so that the count right after it
    // shows the effect of this one call.
    ZEKDVT(profile_token("!circle"));
    // Expected to print 2: the geometry of !circle is gone and those of the two copies stay.
    check_output_line("after the original is destroyed: " + std::to_string(profile_store().live() - before));
    // Both copies are measured after the original is gone and still give 314.159, the area for
    // radius 10. !forged then gets its own geometry by copying, after which its handle is
    // overwritten with invented numbers; it answers like a profile with no geometry, 0 edges and
    // area 0, without an error.
    run_macro_lines({
        "Q VAR !copy.AREA()",
        "Q VAR !other.AREA()",
        "!forged = OBJECT PROFILE(!copy)",
        "!forged.POINTER.TOP = 12345",
        "!forged.POINTER.BOTTOM = 7",
        "Q VAR !forged.NUMBEREDGES()",
        "Q VAR !forged.AREA()",
    });
    // The handle now holds invented numbers, so this call has to cope with one that matches
    // nothing in the store and must not release the geometry of another profile.
    ZEKDVT(profile_token("!forged"));
    // Expected to print 3, not 2: !copy, !other and the geometry first given to !forged, which the
    // overwritten handle no longer reaches, are all still counted.
    check_output_line("after the forged one is destroyed: " + std::to_string(profile_store().live() - before));
    // Assigns a profile without geometry over one that owns a circle. The target has to give up
    // its old geometry, and what it takes over is nothing, so it reports 0 edges.
    run_macro_lines({
        "!empty = OBJECT PROFILE()",
        "!other = !empty",
        "Q VAR !other.NUMBEREDGES()",
    });
    // Expected to print 2, one fewer than before: the circle of !other was released by the
    // assignment and !empty brought none in its place.
    check_output_line("after copying no geometry: " + std::to_string(profile_store().live() - before));
    // Lengths and areas in the user's unit, limits in millimetres.
    int32_t inch = kInchUnit;
    // Switched after the circles have been measured, since their 314.159 is the area for a radius
    // of 10 millimetres.
    SDISUN(inch);
    // The unit holds for the coordinates read as well as for the results: a square of side 1 is
    // stored with side 25.4 millimetres. LENGTH gives 4 and AREA 1 in inches, while LIMITS shows
    // the stored 25.4.
    run_macro_lines({
        "!sq = ARRAY()",
        "!sq[1] = E 0 N 0 U 0",
        "!sq[2] = E 1 N 0 U 0",
        "!sq[3] = E 1 N 1 U 0",
        "!sq[4] = E 0 N 1 U 0",
        "!sq[5] = E 0 N 0 U 0",
        "!inch = OBJECT PROFILE(!o, !ori, !sq)",
        "Q VAR !inch.LENGTH()",
        "Q VAR !inch.AREA()",
        "Q VAR !inch.LIMITS()[2].STRING()",
    });
    // Held in a variable like the inch above and passed to the same call.
    int32_t millimetre = kMillimetreUnit;
    // The unit is a setting outside this function, so it is set to millimetres again before
    // leaving; otherwise whatever follows in the same session would read and print inches.
    SDISUN(millimetre);
    // Written after the unit has been switched back, so the text also shows that this call was
    // passed.
    check_output_line("--- done");
    // The counts printed along the way are judged in the test's literal, not through this value.
    return 0;
}

// Every method of the type's table reaches a callback of its own, none the
// stand-in that reports a method not available.
TEST(ProfileMethods, EveryBindingHasItsCallback) {
    // Fills the callback table that the loop searches. Without it the lookups would depend on
    // whether another test had registered the methods earlier.
    register_geometry_methods();
    // Counts the bindings that were looked up, so that the loop can't pass merely by having
    // nothing to do.
    std::size_t bound = 0;
    // Goes through the table itself and not a list kept here, so a method added to the table is
    // checked without a change to the loop, though the total below must then be raised.
    for (const CxBinding& binding : cx_profile_bindings()) {
        // Entries that carry a routine of their own are passed over; they are neither looked up
        // nor counted.
        if (binding.routine != nullptr) continue;
        // The key is made of owner, method and arguments together, so two forms of one method,
        // such as NEAR with one argument and with two, need a callback each. The streamed name and
        // arguments tell which entry failed, as the loop goes on after a failure.
        EXPECT_NE(object_callback(object_method_name(binding.owner, binding.method, binding.arguments)), nullptr)
            << binding.method << "(" << binding.arguments << ")";
        // Reached after a failed lookup too, since EXPECT_NE does not leave the loop; the total
        // counts entries examined, not entries found.
        ++bound;
    }
    // Changes whenever a binding without a routine is added or removed. A wrong total with no
    // failure above points to the table, not to the registration.
    EXPECT_EQ(bound, 50U);
    // The destructor is registered apart from the methods and would not be noticed by the loop.
    EXPECT_NE(object_destructor("PROFILE"), nullptr);
}

// Shared by three tests, which thus form one suite; it brings no state of its own, so what they
// need from one another's scripts is nothing.
class ProfileOnAbc : public ProjectCommands {};

// Holds the odd cases of measuring: a profile of one vertex has area 0 but raises an error for its
// sense, and a figure of eight has a length, 2 * 14.1421 + 2 * 10 = 48.2843, but neither area nor
// sense.
TEST_F(ProfileOnAbc, BuildsMeasuresAndTestsShapes) {
    // Runs the script and keeps its text; none of the profiles can be reached from here
    // afterwards.
    const Outcome outcome = check_on_design(construction_checks);
    // Adds both streams to a failure, because the comparison that follows attaches no error text
    // of its own.
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "> !o = E 0 N 0 U 0\n"
              "> !pl = !o.PLANE(E 1 N 0 U 0, E 0 N 1 U 0)\n"
              "> !ori = !pl.ORIENTATION\n"
              "> !ori.ALPHA = 0\n"
              "> !ori.BETA = 0\n"
              "> !ori.GAMMA = 0\n"
              "> !one = ARRAY()\n"
              "> !one[1] = E 3 N 4 U 0\n"
              "> !p = OBJECT PROFILE(!o, !ori, !one)\n"
              "> Q VAR !p.NUMBEREDGES()\n"
              "<REAL> 0\n"
              "> Q VAR !p.ISCLOSED()\n"
              "<BOOLEAN> FALSE\n"
              "> Q VAR !p.AREA()\n"
              "<REAL> 0\n"
              "> Q VAR !p.SENSE()\n"
              " (2,826)   The profile has fewer than two spans: it has no sense\n"
              "> Q VAR !p.LIMITS()[2]\n"
              "<XYPOSITION> XYPOSITION  X 3  Y 4 - Unset\n"
              "   Y <REAL> 4\n"
              "   X <REAL> 3\n"
              "> !a = ARRAY()\n"
              "> !a[1] = E 0 N 0 U 0\n"
              "> !a[2] = E 0.00005 N 0 U 0\n"
              "> !a[3] = E 10 N 0 U 0\n"
              "> !s4 = E 10.00005 N 0 U 0\n"
              "> !a[4] = !s4.LINE(E 10 N 10 U 0)\n"
              "> !s5 = E 5 N 10 U 0\n"
              "> !a[5] = !s5.LINE(E 0 N 10 U 0)\n"
              "> !p = OBJECT PROFILE(!o, !ori, !a)\n"
              "> Q VAR !p.NUMBEREDGES()\n"
              "<REAL> 4\n"
              "> Q VAR !p.ISCLOSED()\n"
              "<BOOLEAN> FALSE\n"
              "> !p.CLOSE()\n"
              "> Q VAR !p.ISCLOSED()\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !p.NUMBEREDGES()\n"
              "<REAL> 5\n"
              "> Q VAR !p.AREA()\n"
              "<REAL> 100\n"
              "> Q VAR !p.LENGTH()\n"
              "<REAL> 40\n"
              "> Q VAR !p.SENSE()\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !p.ISVALIDCLOSED()\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !p.EDGE(2.9).STRING()\n"
              "<STRING> 'LINE  START E 10 N 0 U 0 WRT /*  END E 10 N 10 U 0 WRT /*'\n"
              "> Q VAR !p.EDGE(0)\n"
              " (2,828)   The profile has no edge of that number\n"
              "> Q VAR !p.EDGE(6)\n"
              " (2,828)   The profile has no edge of that number\n"
              "> !cw = ARRAY()\n"
              "> !cw[1] = E 0 N 0 U 0\n"
              "> !cw[2] = E 0 N 10 U 0\n"
              "> !cw[3] = E 10 N 10 U 0\n"
              "> !cw[4] = E 10 N 0 U 0\n"
              "> !cw[5] = E 0 N 0.00009 U 0\n"
              "> !q = OBJECT PROFILE(!o, !ori, !cw)\n"
              "> Q VAR !q.ISCLOSED()\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !q.AREA()\n"
              "<REAL> 100\n"
              "> Q VAR !q.SENSE()\n"
              "<BOOLEAN> FALSE\n"
              "> !eight = ARRAY()\n"
              "> !eight[1] = E 0 N 0 U 0\n"
              "> !eight[2] = E 10 N 10 U 0\n"
              "> !eight[3] = E 10 N 0 U 0\n"
              "> !eight[4] = E 0 N 10 U 0\n"
              "> !eight[5] = E 0 N 0 U 0\n"
              "> !f = OBJECT PROFILE(!o, !ori, !eight)\n"
              "> Q VAR !f.ISVALIDCLOSED()\n"
              "<BOOLEAN> FALSE\n"
              "> Q VAR !f.AREA()\n"
              " (2,834)   The profile crosses itself: it has no area\n"
              "> Q VAR !f.SENSE()\n"
              " (2,835)   The profile crosses itself: it has no sense\n"
              "> Q VAR !f.LENGTH()\n"
              "<REAL> 48.2843\n"
              "> !c = ARRAY()\n"
              "> !c[1] = OBJECT ARC(!o, !ori, 0, 360, 1, TRUE)\n"
              "> !circle = OBJECT PROFILE(!o, !ori, !c)\n"
              "> Q VAR !circle.NUMBEREDGES()\n"
              "<REAL> 2\n"
              "> Q VAR !circle.ISCLOSED()\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !circle.ISVALIDCLOSED()\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !circle.ISCIRCLE()\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !circle.EDGE(1).STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 180  RADIUS 1  SENSE TRUE'\n"
              "> Q VAR !circle.EDGES().SIZE()\n"
              "<REAL> 1\n"
              "> Q VAR !circle.EDGES()[1].STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 360  RADIUS 1  SENSE TRUE'\n"
              "> !box = !circle.LIMITS()\n"
              "> Q VAR !box[1].STRING()\n"
              "<STRING> 'XYPOSITION  X -1  Y -1'\n"
              "> Q VAR !box[2].STRING()\n"
              "<STRING> 'XYPOSITION  X 1  Y 1'\n"
              "> Q VAR !circle.AREA()\n"
              "<REAL> 3.14159\n"
              "> !down = !o.PLANE(E 1 N 0 U 0, E 0 N -1 U 0)\n"
              "> !d = ARRAY()\n"
              "> !d[1] = OBJECT ARC(!o, !down.ORIENTATION, 0, 90, 10, TRUE)\n"
              "> !flip = OBJECT PROFILE(!o, !ori, !d)\n"
              "> Q VAR !d[1].STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is W WRT /* and Z is D WRT /*  STARTANGLE 0  ENDANGLE 90  RADIUS 10  SENSE TRUE'\n"
              "> Q VAR !d[1].ANGLEPOSITION(0).STRING()\n"
              "<STRING> 'E 0 S 10 U 0 WRT /*'\n"
              "> Q VAR !d[1].ANGLEPOSITION(90).STRING()\n"
              "<STRING> 'W 10 N 0 U 0 WRT /*'\n"
              "> Q VAR !flip.EDGE(1).STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 270  ENDANGLE 180  RADIUS 10  SENSE FALSE'\n"
              "> Q VAR !flip.EDGE(1).SENSE\n"
              "<BOOLEAN> FALSE\n"
              "> Q VAR !p.NEAR(E 5 N -3 U 7).STRING()\n"
              "<STRING> 'E 5 N 0 U 0 WRT /*'\n"
              "> Q VAR !p.NEAR(2, E 20 N 20 U 0).STRING()\n"
              "<STRING> 'E 10 N 10 U 0 WRT /*'\n"
              "> Q VAR !p.NEAREDGES(E 12 N 12 U 0)\n"
              "<ARRAY>\n"
              "   [1]  <REAL> 2\n"
              "   [2]  <REAL> 3\n"
              "> Q VAR !p.NEAREDGES(E 12 N 12 U 0)[2]\n"
              "<REAL> 3\n"
              "> Q VAR !p.ONPROFILE(E 0 N 0 U 5)\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !p.ONPROFILE(E 1 N 1 U 0)\n"
              "<BOOLEAN> FALSE\n"
              "> !bad = ARRAY()\n"
              "> !bad[1] = E 0 N 0 U 0\n"
              "> !bad[2] = 'text'\n"
              "> !b = OBJECT PROFILE(!o, !ori, !bad)\n"
              "(2,832)   A profile is made only of ARC, LINE and POSITION objects\n"
              " In line 93 of Command/Form Input\n"
              "!b = OBJECT PROFILE(!o, !ori, !bad)\n"
              "> !none = ARRAY()\n"
              "> !e = OBJECT PROFILE(!o, !ori, !none)\n"
              "(2,785)   The object or an argument of the method cannot be read\n"
              " In line 95 of Command/Form Input\n"
              "!e = OBJECT PROFILE(!o, !ori, !none)\n"
              "> Q VAR !e.NUMBEREDGES()\n"
              "<REAL> 0\n"
              "> Q VAR !e.AREA()\n"
              "<REAL> 0\n"
              "--- done\n");
}

// Each limit is tried from both sides, so a changed tolerance shows up as one swapped answer:
// 359.5 degrees gives 2 edges and a closed outline, 359 gives 1 edge and an open one.
TEST_F(ProfileOnAbc, TellsCirclesAndFillets) {
    // Uses a script of its own, so the variable names !f and !c can't clash with those of the
    // construction test.
    const Outcome outcome = check_on_design(shape_checks);
    // Failing here points to the run as a whole; a wrong shape answer fails in the comparison
    // below.
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The limit for a straight edge is a bulge, not an angle. With radius 10000, !tiny opens
    // 0.034377 degrees to each side: half its chord is 6 and the bulge 6 * 6 / 20000 = 0.0018, and
    // it returns as a LINE from E 6 to W 6. !wider has half a chord of 10 and a bulge of 100 /
    // 20000 = 0.005 and stays an ARC. The two halves of !halves, from 90 to 270 and on to 450,
    // come back as one arc that starts at 0.
    EXPECT_EQ(checks_of(outcome.out),
              "> !o = E 0 N 0 U 0\n"
              "> !pl = !o.PLANE(E 1 N 0 U 0, E 0 N 1 U 0)\n"
              "> !ori = !pl.ORIENTATION\n"
              "> !ori.ALPHA = 0\n"
              "> !ori.BETA = 0\n"
              "> !ori.GAMMA = 0\n"
              "> !h = ARRAY()\n"
              "> !h[1] = OBJECT ARC(!o, !ori, 90, 270, 5, TRUE)\n"
              "> !h[2] = OBJECT ARC(!o, !ori, 270, 450, 5, TRUE)\n"
              "> !halves = OBJECT PROFILE(!o, !ori, !h)\n"
              "> Q VAR !halves.ISVALIDCLOSED()\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !halves.ISCIRCLE()\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !halves.EDGES()[1].STRING()\n"
              "<STRING> 'ARC  POS E 0 N 0 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 0  ENDANGLE 360  RADIUS 5  SENSE TRUE'\n"
              "> !w = ARRAY()\n"
              "> !w[1] = OBJECT ARC(!o, !ori, 0, 359.5, 5, TRUE)\n"
              "> !whole = OBJECT PROFILE(!o, !ori, !w)\n"
              "> Q VAR !whole.NUMBEREDGES()\n"
              "<REAL> 2\n"
              "> Q VAR !whole.ISCLOSED()\n"
              "<BOOLEAN> TRUE\n"
              "> !w[1] = OBJECT ARC(!o, !ori, 0, 359, 5, TRUE)\n"
              "> !part = OBJECT PROFILE(!o, !ori, !w)\n"
              "> Q VAR !part.NUMBEREDGES()\n"
              "<REAL> 1\n"
              "> Q VAR !part.ISCLOSED()\n"
              "<BOOLEAN> FALSE\n"
              "> !f = ARRAY()\n"
              "> !f[1] = E 0 N 0 U 0\n"
              "> !f[2] = OBJECT ARC(E 10 N 10 U 0, !ori, 270, 360, 10, TRUE)\n"
              "> !f[3] = E 20 N 20 U 0\n"
              "> !f[4] = E 0 N 20 U 0\n"
              "> !f[5] = E 0 N 0 U 0\n"
              "> !fillet = OBJECT PROFILE(!o, !ori, !f)\n"
              "> Q VAR !fillet.NUMBEREDGES()\n"
              "<REAL> 5\n"
              "> Q VAR !fillet.ISFILLET(2)\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !fillet.ISFILLET(3)\n"
              "<BOOLEAN> FALSE\n"
              "> Q VAR !fillet.ISFILLET(0)\n"
              " (2,828)   The profile has no edge of that number\n"
              "> !g = ARRAY()\n"
              "> !g[1] = OBJECT ARC(E 10 N 5 U 0, !ori, 180, 270, 5, TRUE)\n"
              "> !g[2] = OBJECT ARC(E 10 N 10 U 0, !ori, 270, 360, 10, TRUE)\n"
              "> !g[3] = E 20 N 20 U 0\n"
              "> !g[4] = E 5 N 20 U 0\n"
              "> !g[5] = E 5 N 5 U 0\n"
              "> !beside = OBJECT PROFILE(!o, !ori, !g)\n"
              "> Q VAR !beside.ISCLOSED()\n"
              "<BOOLEAN> TRUE\n"
              "> Q VAR !beside.ISFILLET(2)\n"
              "<BOOLEAN> FALSE\n"
              "> Q VAR !halves.ISFILLET(1)\n"
              "<BOOLEAN> FALSE\n"
              "> !tiny = OBJECT ARC(E 0 N -10000 U 0, !ori, 89.965623, 90.034377, 10000, TRUE)\n"
              "> !t = ARRAY()\n"
              "> !t[1] = !tiny\n"
              "> !shallow = OBJECT PROFILE(!o, !ori, !t)\n"
              "> Q VAR !shallow.EDGE(1).STRING()\n"
              "<STRING> 'LINE  START E 6 N 0 U 0 WRT /*  END W 6 N 0 U 0 WRT /*'\n"
              "> !wider = OBJECT ARC(E 0 N -10000 U 0, !ori, 89.942704, 90.057296, 10000, TRUE)\n"
              "> !t[1] = !wider\n"
              "> !shallow = OBJECT PROFILE(!o, !ori, !t)\n"
              "> Q VAR !shallow.EDGE(1).STRING()\n"
              "<STRING> 'ARC  POS E 0 S 10000 U 0 WRT /*  ORI Y is N WRT /* and Z is U WRT /*  STARTANGLE 89.9427  ENDANGLE 90.0573  RADIUS 10000  SENSE TRUE'\n"
              "> !s2 = E 10 N 0 U 0\n"
              "> !pl2 = ARRAY()\n"
              "> !pl2[1] = E 0 N 0 U 0\n"
              "> !pl2[2] = !s2.LINE(E 10 N 10 U 0)\n"
              "> !joined = OBJECT PROFILE(!o, !ori, !pl2)\n"
              "> Q VAR !joined.NUMBEREDGES()\n"
              "<REAL> 2\n"
              "> Q VAR !joined.EDGE(1).STRING()\n"
              "<STRING> 'LINE  START E 0 N 0 U 0 WRT /*  END E 10 N 0 U 0 WRT /*'\n"
              "--- done\n");
}

// Puts the counts from the store and the macro results into one sequence, so a count can be read
// against the line that caused it.
TEST_F(ProfileOnAbc, CopiesOwnTheirGeometryAndUnitsApply) {
    // The script destroys variables and switches the unit, which is why it is kept apart from the
    // two that measure shapes.
    const Outcome outcome = check_on_design(ownership_checks);
    // Worth reading first when this test fails: a destroy call that broke the run would show here,
    // before the counts are compared.
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The counts must read 3, 2, 3 and 2. They rise by one when !forged is copied, do not fall
    // when it is destroyed, and fall by one when !other takes over the empty profile. A profile
    // line added to the script shifts all the counts printed after it.
    EXPECT_EQ(checks_of(outcome.out),
              "> !o = E 0 N 0 U 0\n"
              "> !pl = !o.PLANE(E 1 N 0 U 0, E 0 N 1 U 0)\n"
              "> !ori = !pl.ORIENTATION\n"
              "> !ori.ALPHA = 0\n"
              "> !ori.BETA = 0\n"
              "> !ori.GAMMA = 0\n"
              "> !c = ARRAY()\n"
              "> !c[1] = OBJECT ARC(!o, !ori, 0, 360, 10, TRUE)\n"
              "> !circle = OBJECT PROFILE(!o, !ori, !c)\n"
              "> !copy = OBJECT PROFILE(!circle)\n"
              "> !other = !circle\n"
              "> Q VAR !copy.POINTER.BOTTOM EQ !circle.POINTER.BOTTOM\n"
              "<BOOLEAN> FALSE\n"
              "live geometries: 3\n"
              "after the original is destroyed: 2\n"
              "> Q VAR !copy.AREA()\n"
              "<REAL> 314.159\n"
              "> Q VAR !other.AREA()\n"
              "<REAL> 314.159\n"
              "> !forged = OBJECT PROFILE(!copy)\n"
              "> !forged.POINTER.TOP = 12345\n"
              "> !forged.POINTER.BOTTOM = 7\n"
              "> Q VAR !forged.NUMBEREDGES()\n"
              "<REAL> 0\n"
              "> Q VAR !forged.AREA()\n"
              "<REAL> 0\n"
              "after the forged one is destroyed: 3\n"
              "> !empty = OBJECT PROFILE()\n"
              "> !other = !empty\n"
              "> Q VAR !other.NUMBEREDGES()\n"
              "<REAL> 0\n"
              "after copying no geometry: 2\n"
              "> !sq = ARRAY()\n"
              "> !sq[1] = E 0 N 0 U 0\n"
              "> !sq[2] = E 1 N 0 U 0\n"
              "> !sq[3] = E 1 N 1 U 0\n"
              "> !sq[4] = E 0 N 1 U 0\n"
              "> !sq[5] = E 0 N 0 U 0\n"
              "> !inch = OBJECT PROFILE(!o, !ori, !sq)\n"
              "> Q VAR !inch.LENGTH()\n"
              "<REAL> 4\n"
              "> Q VAR !inch.AREA()\n"
              "<REAL> 1\n"
              "> Q VAR !inch.LIMITS()[2].STRING()\n"
              "<STRING> 'XYPOSITION  X 25.4  Y 25.4'\n"
              "--- done\n");
}

}  // namespace
}  // namespace krv::testing
