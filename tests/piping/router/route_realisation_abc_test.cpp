// The route writer on branches of the routing site: corners become
// components chosen from the specification and oriented, the angle folded
// and rounded, straight corners dropped, branches without bore routed
// without selection, ends joined at a free corner or through a new tee,
// and the refusals that change nothing.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_names.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/guarded_puts.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "geometry/values/mathlib_orientations.h"
#include "piping/router/pip/branch_ends.h"
#include "piping/router/pip/pipe_router_command.h"
#include "piping/router/pip/route_realisation.h"
#include "piping/router/pip/router_settings.h"
#include "piping/router/pip/routing_grid.h"
#include "project_commands_fixture.h"
#include "routing_site.h"
#include "system/text/name_codes.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

using Point = std::array<float, 3>;

// Appended to the routing site's text, so the indentation has to suit the place where that text
// ends. /RW/BC is the target of the joins: it runs from (0 10000 0) through /RW-C1 and /RW-C2 to
// (2000 11000 0), and BT, BH, BE and BN refer to it by TREF or HREF. BT and BE aim their tails at
// its two corners, BH and BN their heads at the leg between them. Moving a corner here means
// changing the paths in join_checks as well.
std::string realisation_zone() {
    return "        ZONE /RZ4\n"
           "            PIPE /RW  PSPE /A1\n"
           "                BRAN /RW/B4  PSPE /A1  HBOR 50  TBOR 50  HPSET true  TPSET true\n"
           "                    ELBO /RW-OLD  POS (5 5 5)\n"
           "                BRAN /RW/BA  PSPE /A1  HBOR 50  TBOR 50  HPSET true  TPSET true\n"
           "                BRAN /RW/B0  PSPE /A1  HPSET true  TPSET true\n"
           "                BRAN /RW/BL  PSPE /A1  HBOR 50  HPOS (1 2 3)  HPSET true  TPSET true\n"
           "                    ELBO /RW-L1  LOCK true\n"
           "                BRAN /RW/BC  PSPE /A1  HBOR 50  TBOR 50  HPOS (0 10000 0)  TPOS (2000 11000 0)  HPSET true  TPSET true\n"
           "                    BEND /RW-C1  POS (1000 10000 0)\n"
           "                    ELBO /RW-C2  POS (1000 11000 0)\n"
           "                BRAN /RW/BT  PSPE /A1  HBOR 50  TBOR 50  HPOS (0 9500 0)  HPSET true  TREF /RW/BC\n"
           "                BRAN /RW/BH  PSPE /A1  HBOR 50  TBOR 50  HREF /RW/BC  TPOS (3000 9000 0)  TPSET true\n"
           "                BRAN /RW/BE  PSPE /A1  HBOR 50  TBOR 50  HPOS (0 9500 0)  HPSET true  TREF /RW/BC\n"
           "                BRAN /RW/BN  PSPE /A1  HBOR 50  TBOR 50  HREF /RW/BC  TPOS (3000 12000 0)  TPSET true\n"
           "            PIPE /RL  PSPE /A1\n"
           "                BRAN /RL/B1  PSPE /A1  HBOR 50  HPOS (0 0 0)  TPOS (0 1000 0)  HPSET true  TPSET true\n"
           "                BRAN /RL/B2  PSPE /A1  HBOR 50  HPOS (0 0 0)  TPOS (1000 1000 0)  HPSET true  TPSET true\n";
}

// A null reference is answered before UTNAME is asked, which keeps "null" apart from the "-" that
// reference_text gives for an attribute that cannot be read. Elements without a name of their own
// come out by type and number, such as "ELBO 1".
std::string name_of(std::span<const int32_t, 2> reference) {
    if (is_null_reference(reference)) return "null";
    std::array<char, 60> text{};
    int32_t length = 0;
    UTNAME(reference, text, length);
    // Drops whatever error the naming left, so that it does not colour the reads that follow in
    // the same printed line.
    db_clear_error();
    // The length is held at zero or more because a negative one, cast to size_t, would ask for an
    // enormous string.
    return std::string(text.data(), static_cast<std::size_t>(std::max(length, 0)));
}

// Reads from the current element, so the caller has to stand on the right one first. "-" means the
// read failed and "null" that the attribute is there but unset: an unjoined /RW/B4 shows HREF
// null, while its elbows show CREF -.
std::string reference_text(int32_t attribute) {
    std::array<int32_t, 2> reference{};
    if (!read_reference(attribute, reference)) return "-";
    return name_of(reference);
}

// Like reference_text it works at the current element and gives "-" for a failed read, so a
// direction that was never set, as HDIR on /RW/BL, is not mistaken for (0 0 0).
std::string reals_text(int32_t attribute) {
    Point values{};
    if (!ppoint_reads::three_reals(attribute, values)) return "-";
    return triple(values);
}

// The tees show why the failed read has its own mark: their ANGL prints "-", whereas the bend
// /RW-C1 has the attribute and prints 0.
std::string real_text(int32_t attribute) {
    float value = 0.0F;
    if (!ppoint_reads::real(attribute, value)) return "-";
    return rounded(value);
}

// The route as PIPPTH holds it: tail first.
void set_path(std::initializer_list<Point> points) {
    int32_t count = 0;
    // The slot is taken from the count before it goes up, so the first point listed, the tail,
    // goes to table_slot(0) and the head to the last slot used.
    for (const Point& point : points) PIPPTH().points[table_slot(count++)] = point;
    // The count is what ends the path. Points of a longer path set earlier stay in the table
    // behind it: after the five points of /RW/BA, the three of /RW/B0 leave two old ones there.
    PIPCOM().path_points = count;
}

// Prints what the database holds after a route, not what the router meant to do, so a refused
// route shows the branch as it stood. It moves the current element, and the text helpers it calls
// depend on that position.
void put_branch(std::string_view name) {
    go_to_reference(element(name));
    put_line(std::string(name) + " H " + reals_text(name_code("HPOS")) + " " + reals_text(name_code("HDIR")) + " " +
             real_text(name_code("HBOR")) + " T " + reals_text(name_code("TPOS")) + " " +
             reals_text(name_code("TDIR")) + " HSTU " + reference_text(name_code("HSTU")) + " HREF " +
             reference_text(name_code("HREF")) + " TREF " + reference_text(name_code("TREF")));
    // Steps one member forward from the branch until there is none left, so members print in their
    // stored order, and a tee put between two corners appears between them.
    while (move_down(kDbDirectionForward, 1)) {
        std::array<float, 9> orientation{};
        int32_t status = 0;
        // The orientation is read as a nine-real matrix and turned into three angles for printing.
        // Both arrays start at zero, and a member that was not turned prints ORI (0 0 0).
        GETORI(name_code("ORI"), orientation, status);
        Point angles{};
        PTORI1(orientation, angles);
        put_line("  " + name_of(current_reference()) + " " + reals_text(name_code("POS")) + " ANGL " +
                 real_text(name_code("ANGL")) + " SPRE " + reference_text(name_code("SPRE")) + " LSTU " +
                 reference_text(name_code("LSTU")) + " ORI " + triple(angles) + " ORIL " +
                 std::to_string(logical_is_set(name_code("ORIL"))) + " CREF " +
                 reference_text(name_code("CREF")));
        // Back to the branch before the next step; otherwise move_down would look for members
        // below the elbow just printed. The place in the branch's list is kept, which is why the
        // same call reaches the following member.
        return_up();
    }
    // The loop ends on a step that finds nothing, and reads may have failed on the way; neither
    // should leave an error for the next check.
    db_clear_error();
}

// For branches whose ends join nothing: ROUTE3 gets empty references where join_checks passes what
// went through ROUTE1. The path has to be set beforehand, since ROUTE3 is given only the branch.
// The branch is printed whether or not the route was accepted.
void route(std::string_view name) {
    const std::array<std::array<int32_t, 2>, 2> none{};
    ROUTE3(element(name), none);
    put_branch(name);
}

// A point a length on from p at a heading in degrees in the XY plane.
Point on_from(const Point& p, float heading, float length) {
    // The angle is worked out in double and narrowed at the end, which keeps the float points
    // close enough for the three decimals compared. From (1000 0 0) at 44.4 degrees over 1000 the
    // result is about (1714.47 699.66 0).
    const double radians = static_cast<double>(heading) * 3.14159265358979 / 180.0;
    return {p[0] + length * static_cast<float>(std::cos(radians)), p[1] + length * static_cast<float>(std::sin(radians)),
            p[2]};
}

// The cases share one PIPINI and one database, so their order counts: the last one relies on the
// elbows that the earlier route of /RW/BA made, and the component type set for /RW/BL is still in
// force then.
int corner_checks() {
    KRVPPG();
    CATPPG();
    put_line("--- checks");
    PIPINI();
    PIPCOM().frame_element = element("/RFRAME");
    // These cases do not go through ROUTE1, so both ends are marked as unjoined by hand before the
    // first route.
    PIPEND().join_markers = {kNoJoin, kNoJoin};
    // From the head at the origin the route runs along x, then y, then z: three legs of 1000 and
    // two right angles, hence the length of 3000 and two elbows. The branch has no stored HPOS or
    // TPOS, so the ends printed come from this path.
    set_path({{1000, 1000, 1000}, {1000, 1000, 0}, {1000, 0, 0}, {0, 0, 0}});
    route("/RW/B4");
    // Corners of 44.4 degrees, 2 degrees (dropped) and 89.6 degrees.
    const Point head{0, 0, 0};
    // The headings 0, 44.4, 46.4 and 136 make the three corner angles by their differences. The
    // corner at second is dropped, but its legs still count in the total of 4000.
    const Point first = on_from(head, 0.0F, 1000.0F);
    const Point second = on_from(first, 44.4F, 1000.0F);
    const Point third = on_from(second, 46.4F, 1000.0F);
    const Point tail = on_from(third, 136.0F, 1000.0F);
    // Built from the head but listed from the tail, the order PIPPTH needs. Listed the other way,
    // head and tail would change places.
    set_path({tail, third, second, first, head});
    route("/RW/BA");
    // /RW/B0 has neither HBOR nor TBOR. The corner still gets its elbow with an angle of 90, but
    // SPRE and LSTU stay null and the orientation stays (0 0 0).
    set_path({{0, 500, 0}, {0, 0, 0}, {500, 0, 0}});
    route("/RW/B0");
    // Any component made from here on would be a bend. As both remaining routes are refused, a
    // BEND in their printed members would show that a refusal had changed the branch.
    PIPCOM().component_type = name_code("BEND");
    set_path({{0, 500, 0}, {0, 0, 0}, {500, 0, 0}});
    route("/RW/BL");
    // One point makes no leg. /RW/BA has to print the same ends and the same two elbows as after
    // its first route.
    set_path({{0, 0, 0}});
    route("/RW/BA");
    put_line("--- end");
    return 0;
}

// The joins build on one another: /RW/BT takes the corner /RW-C1, and /RW/BH and /RW/BN then add
// tees to the same leg of /RW/BC. Tees print by their number in the branch, so another order of
// cases could change the names expected.
int join_checks() {
    KRVPPG();
    CATPPG();
    put_line("--- checks");
    PIPINI();
    PIPCOM().frame_element = element("/RFRAME");
    // Tail first again, so BT and BE meet /RW/BC with their first point and BH and BN with their
    // last. BN's last leg runs along y, the direction of the leg it meets, while BH's stands
    // square to it.
    for (const auto& [name, path] : {std::pair{"/RW/BT", std::array<Point, 3>{{{1000, 10000, 0}, {1000, 9500, 0}, {0, 9500, 0}}}},
                                     std::pair{"/RW/BH", std::array<Point, 3>{{{3000, 9000, 0}, {3000, 10500, 0}, {1000, 10500, 0}}}},
                                     std::pair{"/RW/BE", std::array<Point, 3>{{{1000, 11000, 0}, {0, 11000, 0}, {0, 9500, 0}}}},
                                     std::pair{"/RW/BN", std::array<Point, 3>{{{3000, 12000, 0}, {1000, 12000, 0}, {1000, 10700, 0}}}}}) {
        // Declared inside the loop so that no branch starts with the references of the one before.
        std::array<std::array<int32_t, 2>, 2> joined{};
        // ROUTE1 has to come before ROUTE3 and the same array has to go to both; it carries the
        // joined elements from the one to the other.
        ROUTE1(element(name), joined);
        set_path({path[0], path[1], path[2]});
        ROUTE3(element(name), joined);
        put_branch(name);
    }
    // Printed after the four joins to show them from the other side: CREF of /RW-C1 and of the two
    // tees names the joining branch, and /RW-C2 has none.
    put_branch("/RW/BC");
    // Led onto the branch again, the end finds its corner taken and is left
    // unconnected.
    bool ok = false;
    // The first join replaced TREF by /RW-C1, so it is pointed at the branch again to ask for a
    // new join. CREF of the bend still names /RW/BT, and that alone makes the corner count as
    // taken.
    BPUTF(name_code("TREF"), element("/RW/BC"), element("/RW/BT"), name_code("BRAN"), ok);
    std::array<std::array<int32_t, 2>, 2> joined{};
    ROUTE1(element("/RW/BT"), joined);
    // The same path as the first time, so the different result comes from the state of the corner
    // and not from the route. TREF ends as null, though the members are made as before.
    set_path({{1000, 10000, 0}, {1000, 9500, 0}, {0, 9500, 0}});
    ROUTE3(element("/RW/BT"), joined);
    put_branch("/RW/BT");
    put_line("--- end");
    return 0;
}

// The type has to be that of the element named, BRAN or PIPE here. The outcome is not looked at,
// but a lock that failed would show in the route that follows, which would then go ahead.
void lock(std::string_view name, int32_t type) {
    bool ok = false;
    BPUTL(name_code("LOCK"), 1, element(name), type, ok);
}

// Reads the settings straight from PIPCOM, so it shows what the commands stored rather than what
// the query prints: a clearance of 4.9 appears here in full.
void put_settings(const std::string& what) {
    const PipeRouterSettings& settings = PIPCOM();
    put_line(what + ": frame " + name_of(settings.frame_element) + " planes " + std::to_string(settings.planes.count) +
             " volumes " + std::to_string(settings.volumes.count) + " obstacles " +
             std::to_string(settings.obstacles.count) + " bends " +
             std::to_string(settings.component_type == name_code("BEND")) + " clearance " +
             rounded(settings.clearance_factor));
}

// The settings build up from command to command, and the order is part of the test: first without
// a frame, then with full lists, then with the lists cleared, and last with the locks, which are
// not taken off again.
int command_checks() {
    // A routed branch is redrawn, as in graphics mode.
    start_draw_list();
    put_line("--- checks");
    PIPINI();
    // Without a frame element nothing is routed and nothing is said.
    type_command_line("PIPEROUTE ROUTE /RL");
    // Unlike ROUTE just before, this command does report the missing frame, with (9,11).
    type_command_line("PIPEROUTE SETCONSTRAINTS");
    // The failed name has to leave the frame unset or as it was; the next command then names the
    // real one.
    type_command_line("PIPEROUTE FRAME /NOSUCH");
    type_command_line("PIPEROUTE FRAME /RFRAME");
    std::string planes = "PIPEROUTE PLANES";
    // Runs from 0 to 20 inclusive, which is 21 names for a list that keeps 20: /RVM19 is the last
    // one the query shows.
    for (int index = 0; index <= 20; ++index) planes += " /RVM" + std::to_string(index);
    type_command_line(planes);
    // One good name and one unknown: the message is given for /NOSUCH, yet /RVOLS stays listed, so
    // the count printed below is 1.
    type_command_line("PIPEROUTE VOLUMES /RVOLS /NOSUCH");
    type_command_line("PIPEROUTE OBSTACLES /ROBST");
    // Without its number the command is refused as incomplete; the value printed later comes from
    // the next line.
    type_command_line("PIPEROUTE CLEARANCE");
    type_command_line("PIPEROUTE CLEARANCE 4.9");
    type_command_line("PIPEROUTE BENDS");
    // Routed while BENDS is in force, so the report counts bends. The ends (0 0 0) and (1000 1000
    // 0) need one corner and 2000 of length, and the specification offers no bend that fits.
    type_command_line("PIPEROUTE ROUTE /RL/B2");
    put_settings("named");
    type_command_line("Q PIPEROUTE");
    // Clearing goes list by list. The frame and the clearance have no part in it and still print
    // as /RFRAME and 4.9 under "cleared".
    type_command_line("PIPEROUTE CLEAR PLANES");
    type_command_line("PIPEROUTE CLEAR VOLUMES");
    type_command_line("PIPEROUTE CLEAR OBSTACLES");
    type_command_line("PIPEROUTE ELBOWS");
    put_settings("cleared");
    // With the frame named but the three lists empty, the command gets past the check that stopped
    // it earlier and tells of each empty list.
    type_command_line("PIPEROUTE SETCONSTRAINTS");
    // Locking the first branch of /RL shows that the route goes on to the second, which now gets
    // an elbow because ELBOWS was typed since.
    lock("/RL/B1", name_code("BRAN"));
    type_command_line("PIPEROUTE ROUTE /RL");
    // With the pipe itself locked the route stops there: there is no report for /RL/B2 and no word
    // about /RL/B1.
    lock("/RL", name_code("PIPE"));
    type_command_line("PIPEROUTE ROUTE /RL");
    put_line("--- end");
    return 0;
}

// Returns 0 if PIPER comes back, so a failing status and a missing last line can both be put down
// to the illegal step.
int illegal_step() {
    int32_t step = 14;
    PIPER(step);
    put_line("still running");
    return 0;
}

class RouteRealisationOnAbc : public ProjectCommands {
protected:
    void SetUp() override {
        // The site's own edit goes first and the zone is added after its text. The branches use
        // specification /A1, and the checks name site elements such as /RFRAME and /RVM0.
        set_up_with_edits(
            {{"abc001.txt", [](const std::string& text) { return with_routing_site(text) + realisation_zone(); }}});
    }
};

// The last ORI angle can be worked out when a path is changed: it is the heading of the leg that
// reaches the corner, less 180. The second elbow of /RW/BA is reached at 46.4 degrees, hence
// -133.6; the second of /RW/B4 at 90, hence -90.
TEST_F(RouteRealisationOnAbc, CornersBecomeChosenOrientedComponents) {
    const Outcome outcome = check_on_design(corner_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The old member goes; each corner's elbow stands at the corner, chosen
    // for bore 50 and its angle, its arrive p-point turned back along the
    // route towards the head and its leave p-point on towards the tail. The
    // 2-degree corner makes nothing; 89.6 degrees rounds to 90. Without a
    // bore nothing is chosen or oriented; a locked member and a path of one
    // point leave the branch as it was.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "Branch /RW/B4 \n"
              "No of Elbows  = 2\n"
              "Total Branch Length = 3000.00\n"
              "/RW/B4 H (0 0 0) (1 0 0) 50 T (1000 1000 1000) (0 0 -1) HSTU /A1-TUBE-50 HREF null TREF null\n"
              "  ELBO 1 (1000 0 0) ANGL 90 SPRE /A1-ELBO-50-LR LSTU /A1-TUBE-50 ORI (180 0 180) ORIL 1 CREF -\n"
              "  ELBO 2 (1000 1000 0) ANGL 90 SPRE /A1-ELBO-50-LR LSTU /A1-TUBE-50 ORI (90 0 -90) ORIL 1 CREF -\n"
              "Branch /RW/BA \n"
              "No of Elbows  = 2\n"
              "Total Branch Length = 4000.00\n"
              "/RW/BA H (0 0 0) (1 0 0) 50 T (1684.752 2118.494 0) (0.719 -0.695 0) HSTU /A1-TUBE-50 HREF null TREF null\n"
              "  ELBO 1 (1000 0 0) ANGL 44 SPRE /A1-ELBO-50-SR LSTU /A1-TUBE-50 ORI (180 0 180) ORIL 1 CREF -\n"
              "  ELBO 2 (2404.092 1423.835 0) ANGL 90 SPRE /A1-ELBO-50-SR LSTU /A1-TUBE-50 ORI (180 0 -133.6) ORIL 1 CREF -\n"
              "Branch /RW/B0 \n"
              "No of Elbows  = 1\n"
              "Total Branch Length = 1000.00\n"
              "(9,7)     Branch BRAN /RW/B0 has no positive bore: no components are chosen for it\n"
              "/RW/B0 H (500 0 0) (-1 0 0) 0 T (0 500 0) (0 -1 0) HSTU null HREF null TREF null\n"
              "  ELBO 1 (0 0 0) ANGL 90 SPRE null LSTU null ORI (0 0 0) ORIL 1 CREF -\n"
              "(9,15)    Member ELBO /RW-L1 of the branch is locked: the branch is not routed\n"
              "/RW/BL H (1 2 3) - 50 T - - HSTU null HREF null TREF null\n"
              "  /RW-L1 - ANGL 0 SPRE null LSTU null ORI (0 0 0) ORIL 1 CREF -\n"
              "(9,3)     Branch BRAN /RW/BA has not been routed\n"
              "/RW/BA H (0 0 0) (1 0 0) 50 T (1684.752 2118.494 0) (0.719 -0.695 0) HSTU /A1-TUBE-50 HREF null TREF null\n"
              "  ELBO 1 (1000 0 0) ANGL 44 SPRE /A1-ELBO-50-SR LSTU /A1-TUBE-50 ORI (180 0 180) ORIL 1 CREF -\n"
              "  ELBO 2 (2404.092 1423.835 0) ANGL 90 SPRE /A1-ELBO-50-SR LSTU /A1-TUBE-50 ORI (180 0 -133.6) ORIL 1 CREF -\n"
              "--- end\n");
}

// The lengths are those of the path, before a head moves onto its tee: /RW/BH has 2000 and 1500,
// so 3500, though its head then stands at x 1063.5 instead of 1000.
TEST_F(RouteRealisationOnAbc, EndsJoinAtAFreeCornerOrThroughANewTee) {
    const Outcome outcome = check_on_design(join_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The tail at the bend /RW-C1 connects both ways; the head halfway along
    // the second leg gets a tee between the two corners, turned square to
    // the head's direction, and the head moves out onto its branch p-point
    // (63.5 out, bore 50). An elbow cannot refer back to a branch: a tail at
    // /RW-C2 stays unjoined. A head that meets the leg along it gets its tee
    // unoriented and stays where the route ends.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "Branch /RW/BT \n"
              "No of Elbows  = 1\n"
              "Total Branch Length = 1500.00\n"
              "(9,37)    The end now joins BEND /RW-C1 of BRAN /RW/BC\n"
              "/RW/BT H (0 9500 0) (1 0 0) 50 T (1000 10000 0) (0 -1 0) HSTU /A1-TUBE-50 HREF null TREF /RW-C1\n"
              "  ELBO 1 (1000 9500 0) ANGL 90 SPRE /A1-ELBO-50-LR LSTU /A1-TUBE-50 ORI (180 0 180) ORIL 1 CREF -\n"
              "Branch /RW/BH \n"
              "No of Elbows  = 1\n"
              "Total Branch Length = 3500.00\n"
              "/RW/BH H (1063.5 10500 0) (1 0 0) 50 T (3000 9000 0) (0 1 0) HSTU /A1-TUBE-50 HREF TEE 1 TREF null\n"
              "  ELBO 1 (3000 10500 0) ANGL 90 SPRE /A1-ELBO-50-LR LSTU /A1-TUBE-50 ORI (0 0 180) ORIL 1 CREF -\n"
              "Branch /RW/BE \n"
              "No of Elbows  = 1\n"
              "Total Branch Length = 2500.00\n"
              "(41,232)  CREF is not an attribute of this element\n"
              "Constraints for routing BRAN /RW/BE are incomplete\n"
              "TREF of the branch is left unconnected: it does not join BRAN /RW/BC\n"
              "(9,10)    The route of BRAN /RW/BC does not pass through the join point\n"
              "/RW/BE H (0 9500 0) (0 1 0) 50 T (1000 11000 0) (-1 0 0) HSTU /A1-TUBE-50 HREF null TREF null\n"
              "  ELBO 1 (0 11000 0) ANGL 90 SPRE /A1-ELBO-50-LR LSTU /A1-TUBE-50 ORI (0 0 -90) ORIL 1 CREF -\n"
              "Branch /RW/BN \n"
              "No of Elbows  = 1\n"
              "Total Branch Length = 3300.00\n"
              "Constraints for routing BRAN /RW/BN are incomplete\n"
              "(9,12)    TEE =8193/257 cannot be set square to the end joining BRAN /RW/BC\n"
              "/RW/BN H (1000 10700 0) (0 1 0) 50 T (3000 12000 0) (-1 0 0) HSTU /A1-TUBE-50 HREF TEE 2 TREF null\n"
              "  ELBO 1 (1000 12000 0) ANGL 90 SPRE /A1-ELBO-50-LR LSTU /A1-TUBE-50 ORI (0 0 -90) ORIL 1 CREF -\n"
              "/RW/BC H (0 10000 0) - 50 T (2000 11000 0) - HSTU null HREF null TREF null\n"
              "  /RW-C1 (1000 10000 0) ANGL 0 SPRE null LSTU null ORI (0 0 0) ORIL 1 CREF /RW/BT\n"
              "  TEE 1 (1000 10500 0) ANGL - SPRE /A1-TEE-50 LSTU /A1-TUBE-50 ORI (180 0 90) ORIL 1 CREF /RW/BH\n"
              "  TEE 2 (1000 10700 0) ANGL - SPRE /A1-TEE-50 LSTU /A1-TUBE-50 ORI (0 0 0) ORIL 1 CREF /RW/BN\n"
              "  /RW-C2 (1000 11000 0) ANGL 0 SPRE null LSTU null ORI (0 0 0) ORIL 1 CREF -\n"
              "Branch /RW/BT \n"
              "No of Elbows  = 1\n"
              "Total Branch Length = 1500.00\n"
              "TREF of the branch is left unconnected: it does not join BRAN /RW/BC\n"
              "(9,43)    BEND /RW-C1 is already connected to BRAN /RW/BT\n"
              "/RW/BT H (0 9500 0) (1 0 0) 50 T (1000 10000 0) (0 -1 0) HSTU /A1-TUBE-50 HREF null TREF null\n"
              "  ELBO 1 (1000 9500 0) ANGL 90 SPRE /A1-ELBO-50-LR LSTU /A1-TUBE-50 ORI (180 0 180) ORIL 1 CREF -\n"
              "--- end\n");
}

// A command's messages follow its routing report, so the lock of /RL/B1 is told after /RL/B2 has
// been routed. The typed line is repeated after a message; commands that gave none, such as the
// first ROUTE or the CLEAR commands, leave no trace in the text.
TEST_F(RouteRealisationOnAbc, CommandsNameTheSettingsAndRouteEachBranch) {
    const Outcome outcome = check_on_design(command_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // An element not found changes nothing; the 21st plane is ignored; the
    // query shows the clearance truncated. A locked branch is skipped and
    // the next one routed; a locked route element routes nothing.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "(9,11)    No routing frame element has been named\n"
              "PIPEROUTE SETCONSTRAINTS\n"
              "(2,109)   /NOSUCH cannot be found\n"
              "PIPEROUTE FRAME /NOSUCH\n"
              "(2,109)   /NOSUCH cannot be found\n"
              "PIPEROUTE VOLUMES /RVOLS /NOSUCH\n"
              "(47,62)   The command is not complete\n"
              "PIPEROUTE CLEARANCE^^\n"
              "Branch /RL/B2 \n"
              "No of Bends  = 1\n"
              "Total Branch Length = 2000.00\n"
              "(9,5)     No specification component fits\n"
              "PIPEROUTE ROUTE /RL/B2\n"
              "named: frame /RFRAME planes 20 volumes 1 obstacles 1 bends 1 clearance 4.9\n"
              "Routing frame element EQUI /RFRAME \n"
              "Routing plane elements \n"
              "/RVM0\n"
              "/RVM1\n"
              "/RVM2\n"
              "/RVM3\n"
              "/RVM4\n"
              "/RVM5\n"
              "/RVM6\n"
              "/RVM7\n"
              "/RVM8\n"
              "/RVM9\n"
              "/RVM10\n"
              "/RVM11\n"
              "/RVM12\n"
              "/RVM13\n"
              "/RVM14\n"
              "/RVM15\n"
              "/RVM16\n"
              "/RVM17\n"
              "/RVM18\n"
              "/RVM19\n"
              "Preferred volume elements \n"
              "/RVOLS\n"
              "Obstacle elements \n"
              "/ROBST\n"
              "Clearance factor 4 \n"
              "cleared: frame /RFRAME planes 0 volumes 0 obstacles 0 bends 0 clearance 4.9\n"
              "(9,4)     No routing planes are listed: the grid has only the lines through the branch ends\n"
              "(9,6)     No preferred volumes are listed\n"
              "(9,8)     No obstacles are listed\n"
              "PIPEROUTE SETCONSTRAINTS\n"
              "Branch /RL/B2 \n"
              "No of Elbows  = 1\n"
              "Total Branch Length = 2000.00\n"
              "(9,14)    Branch BRAN /RL/B1 is locked: it is not routed\n"
              "PIPEROUTE ROUTE /RL\n"
              "(9,13)    PIPE /RL is locked: it is not routed\n"
              "PIPEROUTE ROUTE /RL\n"
              "--- end\n");
}

// A step the grammar should never give ends the process.
TEST_F(RouteRealisationOnAbc, AnIllegalStepIsFatal) {
    const Outcome outcome = check_on_design(illegal_step);
    EXPECT_NE(outcome.status, 0);
    // The line after the call must be missing as well: a nonzero status alone would not show that
    // the process ended inside PIPER.
    EXPECT_EQ(outcome.out.find("still running"), std::string::npos);
    // Both streams are searched, so the test does not depend on which of them carries the message.
    EXPECT_NE((outcome.out + outcome.err).find("Illegal action number"), std::string::npos) << outcome.out << outcome.err;
}

}  // namespace
}  // namespace krv::testing
