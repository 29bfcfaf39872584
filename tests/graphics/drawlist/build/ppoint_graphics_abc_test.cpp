// P-points of ABC's elements drawn into a segment: the fixed p-points of a
// type, markers when symbols are off, and the chord count of p-line arcs.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/element_ppoints.h"
#include "database/kernel/interface/current_element_calls.h"
#include "graphics/drawlist/build/element_model.h"
#include "graphics/drawlist/build/ppoint_graphics.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "platform/pelvane/pelvane.h"
#include "project_commands_fixture.h"
#include "tests/graphics/drawlist/build/segment_dump_lines.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"
#include "system/text/name_codes.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

using Name = std::array<int32_t, 2>;

TEST(ArcChords, CountFromRadiusAndBulge) {
    const float quarter = static_cast<float>(std::tan(M_PI / 8.0));  // bulge of 90 degrees
    struct Case {
        float radius;
        float bulge;
        int32_t chords;
    };
    const Case cases[] = {
        {1000.0F, quarter, 18},
        {1.0e6F, quarter, 20},   // capped
        {1.0F, 0.01F, 1},        // rounds to 0: one chord
        {1000.0F, 0.0F, 1},
        {1000.0F, std::numeric_limits<float>::quiet_NaN(), 1},
        {1000.0F, std::numeric_limits<float>::infinity(), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(arc_chord_count(c.radius, c.bulge), c.chords) << c.radius << " " << c.bulge;
}

// Kind, identifier and the translation of each primitive in the segment,
// and the marker texts.
std::string ppoint_lines(const Name& name, bool texts_only) {
    std::string text;
    for (const std::string& line : dump_lines_of(name)) {
        if (line.rfind("primitive ", 0) == 0 && !texts_only) {
            text += " [" + line.substr(0, line.find(" aux")) + "]";
        } else if (line.rfind("marker ", 0) == 0) {
            text += " [" + line + "]";
        }
    }
    return text.empty() ? " none" : text;
}

// A fresh segment for the element's drawing, left open.
Name open_test_segment(const Name& own) {
    const Name segment{own[0] + 7000, own[1]};
    if (pelvane::GLXIST(segment) == 1) pelvane::GLDELE(segment);
    pelvane::GLGOTO({1, 0});
    pelvane::GLDFSG(pelvane::kChildSegment, segment);
    return segment;
}

std::string fixed_ppoints_of(std::string_view element, int32_t level, bool texts_only = false) {
    const Name own = sample_element(element);
    const Name segment = open_test_segment(own);
    DGOTO(own);
    const int32_t type = current_element_type();
    int32_t count = 0;
    ICNTPP(type, count);
    PPDRAX(type, level);
    pelvane::GLOWNR();
    return std::string(element) + " count " + std::to_string(count) + ":" + ppoint_lines(segment, texts_only);
}

// The p-line primitives of a section drawn under a stored transform.
std::string plines_of(std::string_view element, const std::array<float, 12>& transform) {
    const Name own = sample_element(element);
    const Name segment = open_test_segment(own);
    TFMSTO(transform);
    DGOTO(own);
    PLDRAX(own, current_element_type());
    pelvane::GLOWNR();
    std::string text = std::string(element) + ":";
    for (const std::string& line : dump_lines_of(segment)) text += "\n  " + line;
    return text;
}

int ppoint_checks() {
    put_line("--- checks");
    start_draw_list();
    put_line(fixed_ppoints_of("/SADDLE1", 0));
    put_line(fixed_ppoints_of("/SADDLE1", 11));
    type_command_line("REPRESENTATION PPOINTS ON PPOINTS NUMBERS ON");
    put_line(fixed_ppoints_of("/SADDLE1", 0, true));
    put_line(fixed_ppoints_of("/SHELL", 0));
    put_line("--- end");
    return 0;
}

int pline_checks() {
    put_line("--- checks");
    start_draw_list();
    put_line(plines_of("/BEAM1", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    // The stored element origin 100 along x: the lines come back into its frame.
    put_line(plines_of("/BEAM1", {1, 0, 0, 0, 1, 0, 0, 0, 1, 100, 0, 0}));
    // Only sections have p-lines.
    put_line(plines_of("/SADDLE1", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    type_command_line("/RAIL");
    type_command_line("SPRE /STEEL-100X200");
    // The rail's half circle: each p-line as chords, the count capped, the
    // middle chord starting at the top of the arc.
    const std::string rail = plines_of("/RAIL", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
    std::map<std::string, int> chords;
    std::string tops;
    for (std::size_t at = rail.find("primitive 19 "); at != std::string::npos;
         at = rail.find("primitive 19 ", at + 1)) {
        const std::string line = rail.substr(at, rail.find(" box", at) - at);
        ++chords[line.substr(0, line.find(" aux"))];
        if (line.find("data 1000 ") != std::string::npos) tops += "\n  " + line;
    }
    std::string counts = "/RAIL chords:";
    for (const auto& [identifier, count] : chords) counts += " " + identifier.substr(24) + " " + std::to_string(count);
    put_line(counts + tops);
    put_line("--- end");
    return 0;
}

class PpointGraphicsOnAbc : public ProjectCommands {};

TEST_F(PpointGraphicsOnAbc, FixedPpointsOfATypeAtTheLevel) {
    const Outcome outcome = check_on_design(ppoint_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // P-points off: a marker for each, words 1 to 7.
              "/SADDLE1 count 7: [primitive 10 identifier 1 0] [primitive 10 identifier 2 0] [primitive 10 "
              "identifier 3 0] [primitive 10 identifier 4 0] [primitive 10 identifier 5 0] [primitive 10 identifier "
              "6 0] [primitive 10 identifier 7 0]\n"
              // Outside the box's level range 0 to 10.
              "/SADDLE1 count 7: none\n"
              // Numbers shown: texts 0 to 6 at the p-points.
              "/SADDLE1 count 7: [marker 0 0 0 \"0\"] [marker 60 0 0 \"1\"] [marker 0 400 0 \"2\"] [marker 0 0 "
              "500 \"3\"] [marker -60 0 0 \"4\"] [marker 0 -400 0 \"5\"] [marker 0 0 -500 \"6\"]\n"
              // A type of three: each symbol's lines carry identifiers 1 to 3,
              // and the texts read 0 to 2.
              "/SHELL count 3: [primitive 11 identifier 1 0] [primitive 11 identifier 1 0] [primitive 11 identifier "
              "1 0] [primitive 7 identifier 100 0] [primitive 11 identifier 2 0] [primitive 11 identifier 2 0] "
              "[primitive 11 identifier 2 0] [primitive 7 identifier 100 0] [primitive 11 identifier 3 0] [primitive "
              "11 identifier 3 0] [primitive 11 identifier 3 0] [primitive 7 identifier 100 0] [marker 0 0 0 \"0\"] "
              "[marker 0 0 1500 \"1\"] [marker 0 0 -1500 \"2\"]\n"
              "--- end\n")
        << outcome.err;
}

// Each of the beam's five p-lines runs the length of the beam, from start
// plane to end plane, identified by its own reference, its orientation up;
// the rail's p-lines follow its arc as at most 20 chords each.
TEST_F(PpointGraphicsOnAbc, PlinesOfAStraightSectionInItsStoredFrame) {
    const Outcome outcome = check_on_design(pline_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string up = " 0 -4.37114e-08 1 box ";
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n/BEAM1:\n"
              "  primitive 19 identifier 8194 106 aux - data 0 0 2900 4000 0 2900" + up + "0 0 2900 4000 0 2900\n"
              "  primitive 19 identifier 8194 107 aux - data 0 0 3000 4000 0 3000" + up + "0 0 3000 4000 0 3000\n"
              "  primitive 19 identifier 8194 108 aux - data 0 0 2800 4000 0 2800" + up + "0 0 2800 4000 0 2800\n"
              "  primitive 19 identifier 8194 109 aux - data 0 -50 2900 4000 -50 2900" + up +
                  "0 -50 2900 4000 -50 2900\n"
              "  primitive 19 identifier 8194 110 aux - data 0 50 2900 4000 50 2900" + up + "0 50 2900 4000 50 2900\n"
              "/BEAM1:\n"
              "  primitive 19 identifier 8194 106 aux - data -100 0 2900 3900 0 2900" + up +
                  "-100 0 2900 3900 0 2900\n"
              "  primitive 19 identifier 8194 107 aux - data -100 0 3000 3900 0 3000" + up +
                  "-100 0 3000 3900 0 3000\n"
              "  primitive 19 identifier 8194 108 aux - data -100 0 2800 3900 0 2800" + up +
                  "-100 0 2800 3900 0 2800\n"
              "  primitive 19 identifier 8194 109 aux - data -100 -50 2900 3900 -50 2900" + up +
                  "-100 -50 2900 3900 -50 2900\n"
              "  primitive 19 identifier 8194 110 aux - data -100 50 2900 3900 50 2900" + up +
                  "-100 50 2900 3900 50 2900\n"
              "/SADDLE1:\n/RAIL\n"
              "/RAIL chords: 8194 106 20 8194 107 20 8194 108 20 8194 109 20 8194 110 20\n"
              "  primitive 19 identifier 8194 106 aux - data 1000 1000 0 1156.43 987.688 0 0 0 1\n"
              "  primitive 19 identifier 8194 107 aux - data 1000 1000 100 1156.43 987.688 100 0 0 1\n"
              "  primitive 19 identifier 8194 108 aux - data 1000 1000 -100 1156.43 987.688 -100 0 0 1\n"
              "  primitive 19 identifier 8194 109 aux - data 1000 950 0 1148.61 938.304 0 0 0 1\n"
              "  primitive 19 identifier 8194 110 aux - data 1000 1050 0 1164.26 1037.07 0 0 0 1\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
