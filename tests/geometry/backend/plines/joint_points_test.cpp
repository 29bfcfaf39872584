// Points along members, joint frames and the transforms between members'
// systems on ABC's structure: the beam /BEAM1 hung by its top, the node
// /NODE2 at its end with the joint /J2, and joints, nodes and fittings made
// for the checks beside them. The checks run in a child on the sample
// project and print one line each; the test compares the lines.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/element_making.h"
#include "geometry/backend/fitting_frames.h"
#include "geometry/backend/joint_frames.h"
#include "geometry/backend/member_transforms.h"
#include "geometry/backend/pline_points.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;

void joint_line(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string joint_numbers(std::span<const float> values) {
    std::string text = "(";
    for (std::size_t i = 0; i < values.size(); ++i) {
        char part[40];
        const double r = std::round(static_cast<double>(values[i]) * 1000.0) / 1000.0;
        std::snprintf(part, sizeof part, "%s%.10g", i == 0 ? "" : " ", r + 0.0);
        text += part;
    }
    return text + ")";
}

Ref joint_element(std::string_view name) {
    Ref reference{};
    MDENCO(name, reference);
    db_clear_error();
    return reference;
}

// A point of a p-line of /BEAM1 in the mode, and its status.
std::string point_on_beam(std::string_view key, float proportion, float distance, bool from_end, int32_t mode) {
    const Ref beam = joint_element("/BEAM1");
    std::array<float, 3> p{};
    int32_t status = -1;
    PAPPOS(beam, 0, beam, false, pack_name(key), proportion, distance, from_end, mode, false, p, status);
    return std::to_string(status) + " " + joint_numbers(p);
}

void show_points() {
    joint_line("--- points");
    joint_line("TOS 0.5 " + point_on_beam("TOS", 0.5F, 0.0F, false, 0));
    joint_line("BOS 0.5 " + point_on_beam("BOS", 0.5F, 0.0F, false, 0));
    joint_line("LOS 0 " + point_on_beam("LOS", 0.0F, 0.0F, false, 0));
    joint_line("TOS 0.25 from the end " + point_on_beam("TOS", 0.25F, 0.0F, true, 0));
    joint_line("TOS 0.5 + 100 " + point_on_beam("TOS", 0.5F, 100.0F, false, 0));
    joint_line("mode 2 unconnected " + point_on_beam("TOS", 0.5F, 0.0F, false, 2));
    joint_line("mode 9 " + point_on_beam("TOS", 0.5F, 0.0F, false, 9));
    joint_line("unknown key " + point_on_beam("XXX", 0.5F, 0.0F, false, 0));
    joint_line("own axis " + point_on_beam("NA", 0.5F, 0.0F, false, 0));
    {
        const Ref beam = joint_element("/BEAM1");
        std::array<float, 3> p{};
        int32_t status = -1;
        PAPPOS(beam, 0, beam, false, pack_name("TOS"), 1.0F, 0.0F, false, 0, false, p, status);
        joint_line(std::string("TOS at 1 exactly ") + (p[0] == 4000.0F && p[1] == 0.0F && p[2] == 3000.0F ? "T" : "F"));
        const std::array<std::pair<const char*, int32_t>, 4> axes{
            {{"XDIR", name_code("XDIR")}, {"-XDIR", -name_code("XDIR")}, {"ZDIR", name_code("ZDIR")}, {"Y", 0}}};
        for (const auto& [name, axis] : axes) {
            std::array<float, 3> d{};
            PLDIR(beam, 0, beam, false, pack_name("TOS"), 0.5F, 0.0F, false, 0, false, axis, d, status);
            joint_line(std::string("PLDIR ") + name + " " + std::to_string(status) + " " + joint_numbers(d));
        }
        std::array<float, 3> offset{};
        PLOF(beam, 0, beam, false, pack_name("TOS"), 0.5F, 0.0F, false, 0, false, pack_name("BOS"), offset, status);
        joint_line("PLOF TOS BOS " + std::to_string(status) + " " + joint_numbers(offset));
        PLOF(beam, 0, beam, false, pack_name("TOS"), 0.5F, 0.0F, false, 0, false, -pack_name("BOS"), offset, status);
        joint_line("PLOF TOS -BOS " + std::to_string(status) + " " + joint_numbers(offset));
        offset = {7.0F, 7.0F, 7.0F};
        PLOF(beam, 0, beam, false, 0, 0.5F, 0.0F, false, 0, false, 0, offset, status);
        joint_line("PLOF 0 0 " + std::to_string(status) + " " + joint_numbers(offset));
    }
}

void show_joints() {
    joint_line("--- joints");
    const Ref j2 = joint_element("/J2");
    const Ref beam = joint_element("/BEAM1");
    const int32_t pjoi = name_code("PJOI");
    DGOTO(j2);
    std::array<float, 9> m{};
    int32_t status = -1;
    GJTORI(j2, pjoi, m, status);
    joint_line("GJTORI /J2 " + std::to_string(status) + " " + joint_numbers(m));
    std::array<float, 3> p{};
    GJDORG(j2, pjoi, p, status);
    joint_line("GJDORG /J2 " + std::to_string(status) + " " + joint_numbers(p));
    GJTORG(j2, pjoi, p, status);
    joint_line("GJTORG /J2 " + std::to_string(status) + " " + joint_numbers(p));
    GNADIR(j2, pjoi, p, status);
    joint_line("GNADIR /J2 " + std::to_string(status) + " " + joint_numbers(p));
    const bool start = STACON(j2, beam, status);
    joint_line(std::string("STACON neither ") + (start ? "T " : "F ") + std::to_string(status));
    GSJFDT(status = 7);
    joint_line("GSJFDT " + std::to_string(status));
    GSNPOS(joint_element("/NODE2"), p, status);
    joint_line("GSNPOS primary node " + std::to_string(status));
}

// A secondary node at the end of /BEAM1 with a joint keyed to the beam's
// end direction; another at its start keyed to its start direction.
void show_secondary_joints() {
    joint_line("--- secondary joints");
    const Ref beam = joint_element("/BEAM1");
    const int32_t sjoi = name_code("SJOI");
    const std::array<std::pair<const char*, float>, 2> ends{{{"DRNE", 4000.0F}, {"DRNS", 0.0F}}};
    for (const auto& [key, distance] : ends) {
        DGOTO(beam);
        const Ref node = make_member("SNOD");
        put_real("ZDIS", distance);
        const Ref joint = make_member("SJOI");
        EXPECT_EQ(db_put_integer(pack_name("POSL"), pack_name(key)), 1) << db_last_error();
        std::array<float, 3> p{};
        int32_t status = -1;
        GSNPOS(node, p, status);
        joint_line(std::string("GSNPOS ") + key + " " + std::to_string(status) + " " + joint_numbers(p));
        std::array<float, 9> m{};
        GJTORI(joint, sjoi, m, status);
        joint_line(std::string("GJTORI ") + key + " " + std::to_string(status) + " Z " +
                   joint_numbers(std::span<const float>(m).subspan(6)));
        GJDORG(joint, sjoi, p, status);
        joint_line(std::string("GJDORG ") + key + " " + std::to_string(status) + " " + joint_numbers(p));
    }
}

// /J2 made the end connection of /BEAM1, attached to it: the end found, the
// angle of the beam in the joint's planes; then the start connection.
void show_connections() {
    joint_line("--- connections");
    const Ref j2 = joint_element("/J2");
    const Ref beam = joint_element("/BEAM1");
    const int32_t pjoi = name_code("PJOI");
    DGOTO(beam);
    EXPECT_EQ(db_put_reference(pack_name("JOIE"), j2), 1) << db_last_error();
    DGOTO(j2);
    EXPECT_EQ(db_put_reference(pack_name("CREF"), beam), 1) << db_last_error();
    int32_t status = -1;
    bool start = STACON(j2, beam, status);
    joint_line(std::string("STACON end ") + (start ? "T " : "F ") + std::to_string(status));
    // The beam's item class builds no solid yet, so its cut-back ends are
    // not known; it names no member line either.
    joint_line("mode 2 connected " + point_on_beam("TOS", 0.5F, 0.0F, false, 2));
    joint_line("mode 3 " + point_on_beam("TOS", 0.5F, 0.0F, false, 3));
    const std::array<std::pair<const char*, int32_t>, 3> planes{
        {{"XPLANE", name_code("XPLANE")}, {"YPLANE", name_code("YPLANE")}, {"ZDIR", name_code("ZDIR")}}};
    for (const auto& [name, plane] : planes) {
        float angle = -1.0F;
        DGOTO(j2);
        PATANG(j2, pjoi, plane, angle, status);
        joint_line(std::string("PATANG ") + name + " " + std::to_string(status) + " " +
                   joint_numbers(std::span<const float>(&angle, 1)));
    }
    std::array<float, 3> p{};
    DGOTO(j2);
    GJTORG(j2, pjoi, p, status);
    joint_line("GJTORG attached " + std::to_string(status) + " " + joint_numbers(p));
    std::array<float, 12> t{};
    SSTRAN(j2, t);
    joint_line("SSTRAN same structure " + joint_numbers(t));
    GSTRAM(beam, name_code("SCTN"), j2, name_code("SCTN"), t, status);
    joint_line("GSTRAM wrong type " + std::to_string(status));
    DGOTO(beam);
    EXPECT_EQ(db_put_reference(pack_name("JOIE"), Ref{}), 1) << db_last_error();
    EXPECT_EQ(db_put_reference(pack_name("JOIS"), j2), 1) << db_last_error();
    start = STACON(j2, beam, status);
    joint_line(std::string("STACON start ") + (start ? "T " : "F ") + std::to_string(status));
    float angle = -1.0F;
    DGOTO(j2);
    PATANG(j2, pjoi, name_code("XPLANE"), angle, status);
    joint_line("PATANG at the start " + std::to_string(status) + " " +
               joint_numbers(std::span<const float>(&angle, 1)));
}

// Copied panel fittings that copy each other, and one that copies nothing.
void show_copied_fittings() {
    joint_line("--- copied fittings");
    DGOTO(joint_element("/FRAME1"));
    const Ref a = make_member("COFI");
    DGOTO(joint_element("/FRAME1"));
    const Ref b = make_member("COFI");
    EXPECT_EQ(db_put_reference(pack_name("FREF"), a), 1) << db_last_error();
    DGOTO(a);
    EXPECT_EQ(db_put_reference(pack_name("FREF"), b), 1) << db_last_error();
    std::array<float, 9> m{};
    std::array<float, 3> p{};
    int32_t status = -1;
    GPFORI(a, m, status);
    joint_line("GPFORI cycle " + std::to_string(status) + " " + joint_numbers(m));
    GPFORG(a, p, status);
    joint_line("GPFORG cycle " + std::to_string(status));
    DGOTO(joint_element("/FRAME1"));
    const Ref lone = make_member("COFI");
    GPFORI(lone, m, status);
    joint_line("GPFORI nothing copied " + std::to_string(status));
}

// Panel fittings on a plate 20 thick: one on the plate's top, turned over
// by its own side, one that takes its panel's side and no justification.
void show_panel_fittings() {
    joint_line("--- panel fittings");
    DGOTO(joint_element("/FRAME1"));
    const Ref panel = make_member("PANE");
    EXPECT_EQ(db_put_integer(pack_name("SIDE"), pack_name("DOWN")), 1) << db_last_error();
    make_member("PLOO");
    EXPECT_EQ(db_put_real(pack_name("HEIG"), 20.0F), 1) << db_last_error();
    EXPECT_EQ(db_put_integer(pack_name("SJUS"), pack_name("CENT")), 1) << db_last_error();
    DGOTO(panel);
    const Ref top = make_member("PFIT");
    put_reals("POS", {100, 200, 999});
    EXPECT_EQ(db_put_integer(pack_name("SJUS"), pack_name("TOP")), 1) << db_last_error();
    EXPECT_EQ(db_put_integer(pack_name("SIDE"), pack_name("BACK")), 1) << db_last_error();
    DGOTO(panel);
    const Ref plain = make_member("CMPF");
    put_reals("POS", {1, 2, 3});
    for (const auto& [label, fitting] : {std::pair{"top", top}, std::pair{"plain", plain}}) {
        std::array<float, 9> m{};
        std::array<float, 3> p{};
        int32_t status = -1;
        GPFORI(fitting, m, status);
        joint_line(std::string("GPFORI ") + label + " " + std::to_string(status) + " " + joint_numbers(m));
        GPFORG(fitting, p, status);
        joint_line(std::string("GPFORG ") + label + " " + std::to_string(status) + " " + joint_numbers(p));
    }
    DGOTO(panel);
    EXPECT_EQ(db_put_integer(pack_name("SIDE"), pack_name("FRONT")), 1) << db_last_error();
    std::array<float, 9> m{};
    int32_t status = -1;
    GPFORI(plain, m, status);
    joint_line("GPFORI front " + std::to_string(status) + " " + joint_numbers(m));
}

// Fittings on /BEAM1: one keyed to the beam's start direction sits at its
// distance along the axis whatever its offset; one keyed to TOS sits on
// that p-line and is moved by its offset; a sub-fitting follows the
// compound fitting it names and refuses a plain one.
void show_section_fittings() {
    joint_line("--- section fittings");
    const Ref beam = joint_element("/BEAM1");
    const auto fitting = [&](std::string_view type, std::string_view key, float distance) {
        DGOTO(beam);
        const Ref made = make_member(type);
        EXPECT_EQ(db_put_integer(pack_name("POSL"), pack_name(key)), 1) << db_last_error();
        EXPECT_EQ(db_put_real(pack_name("ZDIS"), distance), 1) << db_last_error();
        put_reals("DELP", {0, 0, 50});
        return made;
    };
    const Ref along = fitting("FITT", "DRNS", 1000.0F);
    const Ref on_top = fitting("FITT", "TOS", 2500.0F);
    const Ref compound = fitting("CMFI", "TOS", 500.0F);
    for (const auto& [label, made] : {std::pair{"DRNS", along}, std::pair{"TOS", on_top}}) {
        std::array<float, 3> p{};
        int32_t status = -1;
        GFIPOS(made, p, status);
        joint_line(std::string("GFIPOS ") + label + " " + std::to_string(status) + " " + joint_numbers(p));
        GFIORG(made, p, status);
        joint_line(std::string("GFIORG ") + label + " " + std::to_string(status) + " " + joint_numbers(p));
    }
    const auto sub_fitting = [&](const Ref& owner) {
        DGOTO(owner);
        const Ref made = make_member("SBFI");
        EXPECT_EQ(db_put_reference(pack_name("CREF"), owner), 1) << db_last_error();
        put_reals("DELP", {10, 20, 30});
        return made;
    };
    std::array<float, 3> p{};
    int32_t status = -1;
    GSFORG(sub_fitting(compound), p, status);
    joint_line("GSFORG compound " + std::to_string(status) + " " + joint_numbers(p));
    GSFORG(sub_fitting(on_top), p, status);
    joint_line("GSFORG plain " + std::to_string(status));
}

// Two datums of a tapered p-line on a generic section, each referring to
// the other.
void show_datums() {
    joint_line("--- datums");
    DGOTO(joint_element("/FRAME1"));
    const Ref section = make_member("GENSEC");
    EXPECT_EQ(db_put_reference(pack_name("SPRE"), joint_element("/STEEL-TAPER-100X200")), 1) << db_last_error();
    const Ref first = make_member("PLDATU");
    EXPECT_EQ(db_put_integer(pack_name("PKEY"), pack_name("TAP")), 1) << db_last_error();
    DGOTO(section);
    const Ref second = make_member("PLDATU");
    EXPECT_EQ(db_put_integer(pack_name("PKEY"), pack_name("TAP")), 1) << db_last_error();
    EXPECT_EQ(db_put_reference(pack_name("CREF"), first), 1) << db_last_error();
    DGOTO(first);
    EXPECT_EQ(db_put_reference(pack_name("CREF"), second), 1) << db_last_error();
    std::array<float, 3> p{};
    std::array<float, 9> m{};
    std::array<float, 3> y{};
    std::array<float, 3> z{};
    std::array<int32_t, 2> used{};
    float along = 0.0F;
    int32_t status = -1;
    GPLDOP(first, Ref{}, false, false, 0.0F, 0.0F, p, m, y, z, used, along, status);
    joint_line("GPLDOP cycle " + std::to_string(status));
}

// Data no member should have: a beta of 10^9 hundredths, a section of no
// length, and one whose end position is not a number.
void show_bad_input() {
    joint_line("--- bad input");
    const Ref j2 = joint_element("/J2");
    DGOTO(j2);
    EXPECT_EQ(db_put_integer(pack_name("BANG"), 1000000000), 1) << db_last_error();
    std::array<float, 9> m{};
    int32_t status = -1;
    GJTORI(j2, name_code("PJOI"), m, status);
    bool unit = true;
    for (int c = 0; c < 3; ++c) {
        const double l = std::hypot(m[3 * c], m[3 * c + 1], m[3 * c + 2]);
        unit = unit && std::abs(l - 1.0) < 1e-5;
    }
    joint_line("GJTORI huge beta " + std::to_string(status) + (unit ? " unit axes" : " not unit"));
    DGOTO(joint_element("/FRAME1"));
    const Ref point = make_member("SCTN");
    put_reals("POSS", {100, 0, 0});
    put_reals("POSE", {100, 0, 0});
    EXPECT_EQ(db_put_reference(pack_name("SPRE"), joint_element("/STEEL-100X200")), 1) << db_last_error();
    std::array<float, 3> p{};
    PAPPOS(point, 0, point, false, pack_name("NA"), 0.5F, 0.0F, false, 0, false, p, status);
    joint_line("zero length " + std::to_string(status) + " " + joint_numbers(p));
    DGOTO(point);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    put_reals("POSE", {nan, 0, 0});
    p = {};
    PAPPOS(point, 0, point, false, pack_name("NA"), 0.5F, 0.0F, false, 0, false, p, status);
    joint_line("not a number " + std::to_string(status) + " " + joint_numbers(p));
}

int joint_checks() {
    KRVPPG();
    CATPPG();
    joint_line("--- checks");
    show_points();
    show_joints();
    show_secondary_joints();
    show_connections();
    show_copied_fittings();
    show_panel_fittings();
    show_section_fittings();
    show_datums();
    show_bad_input();
    joint_line("--- end");
    return 0;
}

class JointPointsOnAbc : public ProjectCommands {
protected:
    std::string checked_lines() {
        const Outcome outcome = check_on_design(joint_checks);
        EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
        const std::size_t at = outcome.out.find("--- checks\n");
        if (at == std::string::npos) {
            ADD_FAILURE() << outcome.out << outcome.err;
            return {};
        }
        return outcome.out.substr(at);
    }
};

TEST_F(JointPointsOnAbc, PointsAlongTheBeamAndTheFramesOfItsJoints) {
    EXPECT_EQ(checked_lines(),
              "--- checks\n"
              // The beam hangs by its top: TOS runs along z 3000, the
              // neutral axis 100 below it.
              "--- points\n"
              "TOS 0.5 0 (2000 0 3000)\n"
              "BOS 0.5 0 (2000 0 2800)\n"
              "LOS 0 0 (0 -50 2900)\n"
              "TOS 0.25 from the end 0 (3000 0 3000)\n"
              "TOS 0.5 + 100 0 (2100 0 3000)\n"
              // Without connections the cut-back ends are the end planes';
              // a mode outside 0 to 3 counts as 0.
              "mode 2 unconnected 0 (2000 0 3000)\n"
              "mode 9 0 (2000 0 3000)\n"
              "unknown key 9 (0 0 0)\n"
              "own axis 0 (2000 0 2900)\n"
              "TOS at 1 exactly T\n"
              // The p-line frame: Z out of the p-line (up), Y along the beam.
              "PLDIR XDIR 0 (0 -1 0)\n"
              "PLDIR -XDIR 0 (0 1 0)\n"
              "PLDIR ZDIR 0 (0 0 1)\n"
              "PLDIR Y 0 (1 0 0)\n"
              "PLOF TOS BOS 0 (0 0 200)\n"
              "PLOF TOS -BOS 0 (0 0 -200)\n"
              "PLOF 0 0 0 (0 0 0)\n"
              "--- joints\n"
              "GJTORI /J2 0 (1 0 0 0 1 0 0 0 1)\n"
              "GJDORG /J2 0 (4000 0 2900)\n"
              "GJTORG /J2 0 (4000 0 2900)\n"
              "GNADIR /J2 0 (0 0 1)\n"
              "STACON neither F 1\n"
              "GSJFDT 0\n"
              "GSNPOS primary node 210\n"
              // Z points out of the member at the end it names.
              "--- secondary joints\n"
              "GSNPOS DRNE 0 (4000 0 3000)\n"
              "GJTORI DRNE 0 Z (1 0 0)\n"
              "GJDORG DRNE 0 (4000 0 3000)\n"
              "GSNPOS DRNS 0 (0 0 3000)\n"
              "GJTORI DRNS 0 Z (-1 0 0)\n"
              "GJDORG DRNS 0 (0 0 3000)\n"
              // A joint without a neutral axis is turned a quarter about Z:
              // its X runs along world Y, its Y against world X. The beam
              // then stands at right angles to Z in the plane across X and
              // has no part in the plane across Y.
              "--- connections\n"
              "STACON end F 0\n"
              "mode 2 connected 211 (0 0 0)\n"
              "mode 3 211 (0 0 0)\n"
              "PATANG XPLANE 0 (90)\n"
              "PATANG YPLANE 231 (-1)\n"
              "PATANG ZDIR 231 (-1)\n"
              "GJTORG attached 0 (4000 0 2900)\n"
              "SSTRAN same structure (1 0 0 0 1 0 0 0 1 0 0 0)\n"
              "GSTRAM wrong type 210\n"
              "STACON start T 0\n"
              "PATANG at the start 0 (90)\n"
              // Copies that copy each other end after 16 references.
              "--- copied fittings\n"
              "GPFORI cycle 1 (1 0 0 0 1 0 0 0 1)\n"
              "GPFORG cycle 1\n"
              "GPFORI nothing copied 1\n"
              // The plate's middle is on the loop: its top is 10 above.
              "--- panel fittings\n"
              "GPFORI top 0 (1 0 0 0 -1 0 0 0 -1)\n"
              "GPFORG top 0 (100 200 10)\n"
              "GPFORI plain 0 (1 0 0 0 -1 0 0 0 -1)\n"
              "GPFORG plain 0 (1 2 -10)\n"
              "GPFORI front 0 (1 0 0 0 1 0 0 0 1)\n"
              // TOS runs along the beam's top with its X across the beam:
              // the offset's (10, 20) turns into (20, -10).
              "--- section fittings\n"
              "GFIPOS DRNS 0 (1000 0 3000)\n"
              "GFIORG DRNS 0 (1000 0 3000)\n"
              "GFIPOS TOS 0 (2500 0 3000)\n"
              "GFIORG TOS 0 (2500 0 3050)\n"
              "GSFORG compound 0 (520 -10 3080)\n"
              "GSFORG plain 210\n"
              "--- datums\n"
              "GPLDOP cycle 211\n"
              // A section without length is its start; one whose end is not
              // a number has no p-line points.
              "--- bad input\n"
              "GJTORI huge beta 0 unit axes\n"
              "zero length 0 (100 0 0)\n"
              "not a number 211 (0 0 0)\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
