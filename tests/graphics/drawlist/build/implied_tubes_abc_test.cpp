// The implied tube pieces of ABC's branches drawn into their tube-piece
// segments, and the alignment test of two tube ends.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "system/text/name_codes.h"
#include "graphics/drawlist/build/implied_tubes.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/css/element_segments.h"
#include "platform/pelvane/pelvane.h"
#include "project_commands_fixture.h"
#include "tests/graphics/drawlist/build/segment_dump_lines.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

using Name = std::array<int32_t, 2>;
using Vec = std::array<float, 3>;

struct EndsCase {
    const char* what;
    Vec arrive;
    Vec arrive_direction;
    float arrive_bore;
    bool arrive_exists;
    Vec leave;
    Vec leave_direction;
    float leave_bore;
    bool leave_exists;
    bool both;
    bool aligned;
};

TEST(ImpliedTubeEnds, AlignmentOfTwoEnds) {
    representation_settings() = {};
    const Vec up{0, 0, 1};
    const Vec down{0, 0, -1};
    const EndsCase cases[] = {
        {"collinear, opposed, equal bores", {0, 0, 0}, up, 100, true, {0, 0, 500}, down, 100, true, true, true},
        {"nominal bores 100 and 80", {0, 0, 0}, up, 100, true, {0, 0, 500}, down, 80, true, true, false},
        {"sideways by more than the length tolerance", {0, 0, 0}, up, 100, true, {1.5F, 0, 500}, down, 100, true,
         true, false},
        {"sideways within it", {0, 0, 0}, up, 100, true, {0.2F, 0, 500}, down, 100, true, true, true},
        {"ends facing away", {0, 0, 0}, down, 100, true, {0, 0, 500}, up, 100, true, true, false},
        {"coincident ends", {0, 0, 0}, up, 100, true, {0, 0, 0}, down, 100, true, true, false},
        {"no leave end", {0, 0, 0}, up, 100, true, {0, 0, 500}, down, 100, false, false, false},
    };
    for (const EndsCase& c : cases) {
        bool aligned = true;
        const bool both = LIMPOK(c.arrive, c.arrive_direction, c.arrive_bore, c.arrive_exists, true, c.leave,
                                 c.leave_direction, c.leave_bore, c.leave_exists, true, aligned);
        EXPECT_EQ(both, c.both) << c.what;
        EXPECT_EQ(aligned, c.aligned) << c.what;
    }
    // An end whose position is not valid is never aligned.
    bool aligned = true;
    EXPECT_TRUE(LIMPOK(Vec{0, 0, 0}, up, 100, true, false, Vec{0, 0, 500}, down, 100, true, true, aligned));
    EXPECT_FALSE(aligned);
}

// The primitive lines below the segment.
std::string tube_primitives(const Name& name) {
    std::string text;
    for (const std::string& line : dump_lines_of(name)) {
        if (line.rfind("primitive ", 0) == 0) text += " [" + line + "]";
    }
    return text.empty() ? " none" : text;
}

int32_t tube_style(const Name& name) {
    pelvane::GLGOTO(name);
    return pelvane::VRG_get_attribute(pelvane::kAttributeStyle);
}

int32_t tube_translucency(const Name& name) {
    if (pelvane::GLXIST(name) != 1) return -1;
    pelvane::GLGOTO(name);
    return pelvane::VRG_get_attribute(pelvane::kAttributeTranslucency);
}

// The element's tube piece, built afresh: a component's runs on from its
// leave point, a branch's from its head to the first arrive point.
std::string tube_piece_of(std::string_view element) {
    const Name own = sample_element(element);
    const Name piece{-own[0], own[1]};
    if (pelvane::GLXIST(piece) == 1) pelvane::GLDELE(piece);
    pelvane::GLGOTO({1, 0});
    DGOTO(own);
    SEGCRE(piece);
    return std::string(element) + " style " + std::to_string(tube_style(piece)) + ":" + tube_primitives(piece);
}

int tube_checks() {
    put_line("--- checks");
    start_draw_list();
    put_line(tube_piece_of("/P100/EL1"));
    put_line(tube_piece_of("/P100/B1"));
    put_line(tube_piece_of("/B1"));
    // The head switched off: the stub stands at the elbow's arrive point,
    // pointing back up the branch.
    DGOTO(sample_element("/P100/B1"));
    DPUTL(name_code("LHEA"), 0);
    put_line(tube_piece_of("/P100/B1"));
    DGOTO(sample_element("/P100/B1"));
    DPUTL(name_code("LHEA"), -1);
    // With a tail the elbow's piece runs from its leave point to the tail.
    DPUTL(name_code("LTAI"), -1);
    put_line(tube_piece_of("/P100/EL1"));
    DGOTO(sample_element("/P100/B1"));
    DPUTL(name_code("LTAI"), 0);
    type_command_line("REPRESENTATION TUBE OFF CENTRELINE ON");
    put_line(tube_piece_of("/P100/B1"));
    type_command_line("REPRESENTATION TUBE ON CENTRELINE OFF");
    // Translucent obstruction: the opaque piece without it, and the
    // translucent segment made with the band's translucency.
    type_command_line("REPRESENTATION OBSTRUCTION ON TRANSLUCENCY 40");
    const Name branch = sample_element("/P100/B1");
    const Name translucent{-branch[0], -branch[1]};
    put_line(tube_piece_of("/P100/B1"));
    put_line("translucent at " + std::to_string(tube_translucency(translucent)) + ":" + tube_primitives(translucent));
    put_line(std::string("obstruction bit kept: ") +
             ((representation_settings().words[0] & kRepObstruction) != 0 ? "yes" : "no"));
    // Translucent insulation: the piece again, insulated, at band 3.
    pelvane::GLDELE(translucent);
    type_command_line("REPRESENTATION OBSTRUCTION OFF");
    type_command_line("REPRESENTATION INSULATION ON TRANSLUCENCY 60");
    put_line(tube_piece_of("/P100/B1"));
    put_line("translucent at " + std::to_string(tube_translucency(translucent)) + ":" + tube_primitives(translucent));
    put_line("--- end");
    return 0;
}

class ImpliedTubesOnAbc : public ProjectCommands {};

TEST_F(ImpliedTubesOnAbc, PiecesOfBranches) {
    const Outcome outcome = check_on_design(tube_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // The tail end does not exist (no LTAI): a stub of twice the
              // elbow's leave bore.
              "/P100/EL1 style 2: [primitive 11 identifier 100 0 aux - data -1.15059e-05 152.4 0 -2.66055e-05 "
              "352.4 0 box 5152.4 2000 3000 5352.4 2000 3000]\n"
              // The head to the elbow: the tube catalogue's cylinder.
              "/P100/B1 style 1: [primitive 2 identifier 100 0 aux - data 57.15 647.6 box 4942.85 1942.85 2200 "
              "5057.15 2057.15 2847.6]\n"
              "/B1 style 2: [primitive 11 identifier 100 0 aux - data 50.8 0 0 150.8 0 0 box 50.8 0 0 150.8 0 0]\n"
              "/P100/B1 style 2: [primitive 11 identifier 100 0 aux - data 5000 2000 2847.6 5000 2000 2647.6 box 5000 "
              "2000 2647.6 5000 2000 2847.6]\n"
              "/P100/EL1 style 1: [primitive 2 identifier 100 0 aux - data 57.15 847.6 box 5152.4 1942.85 2942.85 "
              "6000 2057.15 3057.15]\n"
              "/P100/B1 style 1: [primitive 11 identifier 100 0 aux - data 5000 2000 2847.6 5000 2000 2200 box 5000 "
              "2000 2200 5000 2000 2847.6]\n"
              "/P100/B1 style 1: [primitive 2 identifier 100 0 aux - data 57.15 647.6 box 4942.85 1942.85 2200 "
              "5057.15 2057.15 2847.6]\n"
              // The tube member is a hard obstruction: its cylinder is drawn
              // translucent.
              "translucent at 50: [primitive 2 identifier 100 0 aux - data 57.15 647.6 box 4942.85 1942.85 2200 "
              "5057.15 2057.15 2847.6]\n"
              "obstruction bit kept: yes\n"
              "/P100/B1 style 1: [primitive 2 identifier 100 0 aux - data 57.15 647.6 box 4942.85 1942.85 2200 "
              "5057.15 2057.15 2847.6]\n"
              "translucent at 75: [primitive 2 identifier 100 0 aux - data 57.15 647.6 box 4942.85 1942.85 2200 "
              "5057.15 2057.15 2847.6]\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
