// The spine of ABC's generic section /RAIL: a spine point at (0, 0, 0), a
// curve through (1000, 1000, 0) and a spine point at (2000, 0, 0), read as
// one segment from either of its first two members, and its p-lines picked
// by a line of sight.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/sysdblib/database_modes.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/member_transforms.h"
#include "geometry/backend/spine_read_scope.h"
#include "geometry/backend/spine_segments.h"
#include "system/text/name_codes.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

namespace ea = element_access;
using Ref = std::array<int32_t, 2>;

void say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string text(std::span<const float> values) {
    std::string out = "(";
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double r = std::round(values[i] * 1000.0) / 1000.0;
        char number[32];
        std::snprintf(number, sizeof number, "%.10g", r + 0.0);
        out += (i == 0 ? "" : " ") + std::string(number);
    }
    return out + ")";
}

Ref words(const DB_Ref& r) { return {r[0], r[1]}; }

// The members of /RAIL's spine, then the spine and /RAIL itself.
std::vector<DB_Ref> rail_parts() {
    Ref rail{};
    MDENCO("/RAIL", rail);
    db_clear_error();
    std::vector<DB_Ref> parts;
    DB_Ref spine;
    if (!ea::go_to(DB_Ref(rail[0], rail[1])) || !ea::step(spine, true)) return parts;
    ea::for_each_member([&](const DB_Ref& member) {
        parts.push_back(member);
        return true;
    });
    parts.push_back(spine);
    parts.push_back(DB_Ref(rail[0], rail[1]));
    return parts;
}

int spine_checks() {
    KRVPPG();
    CATPPG();
    say("--- checks");
    const std::vector<DB_Ref> parts = rail_parts();
    if (parts.size() != 5) {
        say("parts " + std::to_string(parts.size()));
        return 0;
    }
    const std::array<std::string_view, 5> names{"first point", "curve", "last point", "spine", "section"};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SpineSegment s;
        int32_t ierr = -1;
        GSGDAT(words(parts[i]), s, ierr);
        std::string line = std::string(names[i]) + " " + std::to_string(ierr);
        if (ierr == 0) {
            line += " kind " + std::to_string(s.kind == kCurveThrough) + std::to_string(s.converted == kCurveThrough) +
                    " centre " + text(s.centre) + " radius " + text(std::array<float, 1>{s.radius}) + " length " +
                    text(std::array<float, 1>{s.length}) + " box " + text(s.box);
        }
        say(line);
    }
    std::array<float, 9> y{};
    std::array<float, 9> z{};
    std::array<float, 3> t1{};
    std::array<float, 3> t2{};
    int32_t ierr = -1;
    GSPINY(words(parts[0]), y, z, t1, t2, ierr);
    say("directions " + std::to_string(ierr) + " y " + text(y) + " z " + text(z) + " tangents " + text(t1) + " " +
        text(t2));
    GSPINY(words(parts[2]), y, z, t1, t2, ierr);
    say("directions at the end " + std::to_string(ierr) + " y " + text(std::span<const float>(y).first(3)));
    std::array<float, 3> start{};
    std::array<float, 3> end{};
    std::array<float, 3> normal{};
    GSGNDS(words(parts[1]), start, end, t1, t2, normal, ierr);
    say("ends " + std::to_string(ierr) + " " + text(start) + " " + text(end) + " normal " + text(normal));

    // With the 100 x 200 profile, TOS lies 100 above the neutral axis: the
    // half circle lifted by 100 along the rail's y-direction.
    type_command_line("/RAIL");
    type_command_line("SPRE /STEEL-100X200");
    Ref tos{};
    MDENCO("/C-PROF-TOS", tos);
    db_clear_error();
    SpineSegment lifted;
    GSGPLD(words(parts[0]), tos, false, lifted, ierr);
    say("TOS segment " + std::to_string(ierr) + " centre " + text(lifted.centre) + " radius " +
        text(std::array<float, 1>{lifted.radius}) + " start " + text(lifted.start));
    std::array<float, 3> position{};
    std::array<float, 3> tangent{};
    GSGPOS(words(parts[0]), tos, false, 0.5F, 0.0F, position, tangent, normal, ierr);
    say("TOS half way " + std::to_string(ierr) + " " + text(position) + " along " + text(tangent));

    // Picking TOS on /RAIL: a line across the neutral axis's arc top, 100
    // below TOS, finds the joint line as well; one across TOS finds TOS.
    const std::array<std::array<float, 3>, 2> crossings{{{1000, -500, 0}, {1000, -500, 100}}};
    for (const auto& from : crossings) {
        const std::array<int32_t, 4> flags{1, 1, 0, 0};
        float best = 1.0E9F;
        float best2 = 1.0E9F;
        Ref used{};
        float along = -1.0F;
        float second = -1.0F;
        GVECPL(tos, from, std::array<float, 3>{0, 1, 0}, flags, best, used, along, second, best2, ierr);
        say("pick at " + text(from) + " " + std::to_string(ierr) + " distance " +
            text(std::array<float, 1>{best}) + " along " + text(std::array<float, 1>{along}) + " first point " +
            std::to_string(used == words(parts[0])));
    }
    // Over all the p-lines, a pick on the joint line found beside another
    // p-line is credited to the joint line. Justified by TOS, the rail's
    // joint line is TOS, along the spine, and NA lies 100 below it; the
    // slanted pick lines pass through one arc top each and miss the
    // side p-lines.
    type_command_line("JUSL TOS");
    Ref na{};
    MDENCO("/C-PROF-NA", na);
    db_clear_error();
    const std::array<std::array<float, 3>, 2> lowered{{{1000, 1000, 0}, {1000, 1000, -100}}};
    for (const auto& from : lowered) {
        const std::array<int32_t, 4> flags{1, 1, 0, 0};
        float best = 1.0E9F;
        float best2 = 1.0E9F;
        Ref used{};
        Ref found{};
        float along = -1.0F;
        float second = -1.0F;
        const std::array<float, 3> slant{0, 0.7071068F, 0.7071068F};
        GVECPS(found, from, slant, flags, best, used, along, second, best2, ierr);
        say("any at " + text(from) + " " + std::to_string(ierr) + " distance " + text(std::array<float, 1>{best}) +
            (found == na ? " NA" : found == tos ? " TOS" : " other"));
    }
    say("--- end");
    return 0;
}

void put_reals(std::string_view attribute, std::initializer_list<float> values) {
    const std::vector<float> v(values);
    DPUTRA(pack_name(attribute), v, static_cast<int32_t>(v.size()));
}

Ref current_reference() {
    Ref reference{};
    DGETF(name_code("REF"), reference);
    db_clear_error();
    return reference;
}

// What the routines read at each spine point: its segment and the
// directions carried to it, ends included.
std::vector<std::string> readings(const std::vector<Ref>& points, bool backwards) {
    std::vector<std::string> out(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        const std::size_t i = backwards ? points.size() - 1 - k : k;
        SpineSegment s;
        int32_t ierr = -1;
        GSGDAT(points[i], s, ierr);
        std::string line = std::to_string(ierr) + " " + text(s.start) + text(s.end) + text(s.start_tangent) +
                           text(s.end_tangent);
        for (const bool flag : {false, true}) {
            std::array<float, 12> y{};
            std::array<float, 12> z{};
            std::array<float, 3> t1{};
            std::array<float, 3> t2{};
            GSPNY4(points[i], flag, y, z, t1, t2, ierr);
            line += " | " + std::to_string(ierr) + " " + text(y) + text(z);
        }
        out[i] = line;
    }
    return out;
}

// A spine out of any plane, so its y-direction turns from segment to
// segment, read with and without a read scope, its points in either order.
int carry_checks() {
    KRVPPG();
    CATPPG();
    say("--- checks");
    Ref frame{};
    MDENCO("/FRAME1", frame);
    db_clear_error();
    SWOVWR();
    DGOTO(frame);
    DCREAT(kDbDirectionFromEnd, name_code("GENSEC"));
    DCREAT(kDbDirectionFromEnd, name_code("SPINE"));
    put_reals("YDIR", {0, 0, 1});
    const Ref spine = current_reference();
    std::vector<Ref> points;
    const auto point = [&](float x, float y, float z) {
        DGOTO(spine);
        DCREAT(kDbDirectionFromEnd, name_code("POINSP"));
        put_reals("POS", {x, y, z});
        points.push_back(current_reference());
    };
    point(0, 0, 0);
    point(1000, 0, 0);
    DGOTO(spine);
    DCREAT(kDbDirectionFromEnd, name_code("CURVE"));
    DPUTI(name_code("CURTYP"), name_code("THRU"));
    put_reals("POS", {1500, 300, 200});
    point(2000, 0, 500);
    point(2000, 1000, 1500);
    point(3000, 1500, 1500);
    say("made " + std::to_string(db_last_error()));
    db_clear_error();
    const std::vector<std::string> plain = readings(points, false);
    std::vector<std::string> backwards;
    std::vector<std::string> forwards;
    {
        const SpineReadScope scope;
        backwards = readings(points, true);
        forwards = readings(points, false);
    }
    say(std::string("scoped readings agree ") + (backwards == plain && forwards == plain ? "yes" : "no"));
    if (backwards != plain || forwards != plain)
        for (std::size_t i = 0; i < plain.size(); ++i) say(plain[i] + "\n" + backwards[i] + "\n" + forwards[i]);
    for (const std::string& line : plain) say(line);
    say("--- end");
    return 0;
}

class SpineOnAbc : public ProjectCommands {};

TEST_F(SpineOnAbc, TheRailsArcFromEitherMember) {
    const Outcome outcome = check_on_design(spine_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.substr(at),
              "--- checks\n"
              "first point 0 kind 11 centre (1000 0 0) radius (1000) length (3141.593) box (0 2000 0 1000 0 0)\n"
              "curve 0 kind 11 centre (1000 0 0) radius (1000) length (3141.593) box (0 2000 0 1000 0 0)\n"
              // The last point begins no segment; the spine and the section
              // are not parts of one.
              "last point 211\n"
              "spine 210\n"
              "section 210\n"
              // The y-direction (0, 0, 1) is across both tangents and stays.
              "directions 0 y (0 0 1 0 0 1 0 0 1) z (0 1 0 0 1 0 0 -1 0) tangents (0 1 0) (0 -1 0)\n"
              "directions at the end 211 y (0 0 1)\n"
              "ends 0 (0 0 0) (2000 0 0) normal (0 0 1)\n"
              "/RAIL\n"  // the command's echo
              "TOS segment 0 centre (1000 0 100) radius (1000) start (0 0 100)\n"
              "TOS half way 0 (1000 1000 100) along (1 0 0)\n"
              "pick at (1000 -500 0) 0 distance (0) along (1570.796) first point 1\n"
              "pick at (1000 -500 100) 0 distance (0) along (1570.796) first point 1\n"
              "any at (1000 1000 0) 0 distance (0) TOS\n"
              "any at (1000 1000 -100) 0 distance (0) NA\n"
              "--- end\n");
}

TEST_F(SpineOnAbc, AReadScopeReadsALongSpineAlike) {
    const Outcome outcome = check_on_design(carry_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.substr(at),
              "--- checks\n"
              "made 0\n"
              "scoped readings agree yes\n"
              // Each point: its segment's ends and tangents, then the four
              // y- and z-directions about it without and with the spine's
              // end directions; the y-direction turns along the way. The
              // last point begins no segment.
              "0 (0 0 0)(1000 0 0)(1 0 0)(1 0 0) | 0 (0 0 1 0 0 1 0 0 1 -0.133 -0.071 0.989)(1 0 0 1 0 0 1 0 0 0.542 0.83 0.133) | 0 (-1 0 0 0 0 1 0 0 1 -0.133 -0.071 0.989)(0 0 1 1 0 0 1 0 0 0.542 0.83 0.133)\n"
              "0 (1000 0 0)(2000 0 500)(0.542 0.83 0.133)(0.431 -0.83 0.354) | 0 (0 0 1 -0.133 -0.071 0.989 -0.711 -0.071 0.699 -1 0.011 -0.011)(1 0 0 0.542 0.83 0.133 0.431 -0.83 0.354 0 0.707 0.707) | 0 (0 0 1 -0.133 -0.071 0.989 -0.711 -0.071 0.699 -1 0.011 -0.011)(1 0 0 0.542 0.83 0.133 0.431 -0.83 0.354 0 0.707 0.707)\n"
              "0 (2000 0 500)(2000 1000 1500)(0 0.707 0.707)(0 0.707 0.707) | 0 (-0.711 -0.071 0.699 -1 0.011 -0.011 -1 0.011 -0.011 -0.395 0.791 0.467)(0.431 -0.83 0.354 0 0.707 0.707 0 0.707 0.707 0.894 0.447 0) | 0 (-0.711 -0.071 0.699 -1 0.011 -0.011 -1 0.011 -0.011 -0.395 0.791 0.467)(0.431 -0.83 0.354 0 0.707 0.707 0 0.707 0.707 0.894 0.447 0)\n"
              "0 (2000 1000 1500)(3000 1500 1500)(0.894 0.447 0)(0.894 0.447 0) | 0 (-1 0.011 -0.011 -0.395 0.791 0.467 -0.395 0.791 0.467 -0.395 0.791 0.467)(0 0.707 0.707 0.894 0.447 0 0.894 0.447 0 0.894 0.447 0) | 0 (-1 0.011 -0.011 -0.395 0.791 0.467 -0.395 0.791 0.467 0.023 1 0)(0 0.707 0.707 0.894 0.447 0 0.894 0.447 0 0 0 -1)\n"
              "211 (0 0 0)(0 0 0)(0 0 0)(0 0 0) | 211 (0 0 1 0 0 1 0 0 1 0 0 1)(0 0 1 0 0 1 0 0 1 0 0 1) | 211 (0 0 1 0 0 1 0 0 1 0 0 1)(0 0 1 0 0 1 0 0 1 0 0 1)\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
