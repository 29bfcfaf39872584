// Unhighlighting the segments of ABC's /PUMP and of its /CASING by their draw
// list entries: the pump's own entry gives its look back, the casing listed
// through the pump inherits everything, and /VESSEL, off the list, is plain.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "graphics/drawlist/draw_list.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/segments/gfx_segment.h"
#include "platform/pelvane/pelvane.h"
#include "project_commands_fixture.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"

namespace krv::testing {
namespace {

using namespace segment_attribute;

std::string look(const GFX_SegmentName& name) {
    gfx_goto_segment(name);
    std::string text;
    for (const int32_t number : {DISPLAY_CLASS, TRANSLUCENCY, EDGES, EDGE_COLOUR, COLOUR, STYLE_NUMBER, VISIBILITY}) {
        text += " " + std::to_string(pelvane::VRG_get_attribute(number));
    }
    return text;
}

int unhighlight_checks() {
    start_draw_list();
    const GFX_SegmentName pump = sample_element("/PUMP");
    const GFX_SegmentName casing = sample_element("/CASING");
    const GFX_SegmentName vessel = sample_element("/VESSEL");
    DRWADD(pump, 5, 30, true, true);
    // The look the draw list gave the pump's segment, kept by its wrapper.
    pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, pump);
    pelvane::VRG_set_attribute(EDGE_COLOUR, 7);
    pelvane::VRG_set_attribute(STYLE_NUMBER, 4);
    for (const GFX_SegmentName& name : {pump, casing, vessel}) {
        GFX_Segment segment(name);
        segment.highlightSegment();
        segment.unhighlightSegment();
        check_output_line(look(name));
        gfx_goto_segment(pump);
    }
    return 0;
}

// The p-lines of /BEAM1's segment that its target leaves shown, by key.
std::string shown_plines() {
    std::string shown;
    const std::string dump = pelvane::pelvane_dump_tree();
    for (const std::string_view name : {"/C-PROF-NA", "/C-PROF-TOS", "/C-PROF-BOS"}) {
        const GFX_SegmentName ref = sample_element(name);
        const std::string line =
            "primitive 19 identifier " + std::to_string(ref[0]) + ' ' + std::to_string(ref[1]) + " aux - data 0 0 0 1 0 0 box";
        const std::size_t at = dump.find(line);
        if (at != std::string::npos && dump.compare(dump.find('\n', at) - 7, 7, " hidden") != 0) {
            shown += std::string(name) + ' ';
        }
    }
    return shown;
}

int target_checks() {
    start_draw_list();
    GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NAVIGATE);
    const GFX_SegmentName beam = sample_element("/BEAM1");
    pelvane::VRG_define_segment(segment_navigation::FIRST_CHILD, beam);
    const std::array<float, 6> ends{0, 0, 0, 1, 0, 0};
    pelvane::Matrix identity{};
    pelvane::VRG_identity_matrix(identity);
    for (const std::string_view name : {"/C-PROF-NA", "/C-PROF-TOS", "/C-PROF-BOS"}) {
        pelvane::VRG_define_primitive(primitive_kind::PLINE, sample_element(name), {}, ends, identity);
    }
    {
        const GFX_Target target(beam, D3_Transform());
        check_output_line("justification " + target.justification() + ": " + shown_plines());
    }
    check_output_line("after: " + shown_plines());
    GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NONE);
    return 0;
}

class SegmentLooksOnAbc : public ProjectCommands {};

TEST_F(SegmentLooksOnAbc, UnhighlightingGivesBackTheDrawListsLookOrInheritsOrIsPlain) {
    const Outcome outcome = check_on_design(unhighlight_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // class, translucency, edges, edge colour, colour, style number, visibility
    EXPECT_EQ(checks_of(outcome.out),
              " 1 30 1 7 5 4 1\n"
              " 0 0 0 0 0 0 0\n"
              " 1 0 0 0 0 15 0\n");
}

// /BEAM1 is justified "TOS": its target shows that p-line alone, and all of
// them again once it goes.
TEST_F(SegmentLooksOnAbc, ATargetShowsOnlyThePLineItsSectionIsJustifiedBy) {
    const Outcome outcome = check_on_design(target_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "justification TOS: /C-PROF-TOS \n"
              "after: /C-PROF-NA /C-PROF-TOS /C-PROF-BOS \n");
}

}  // namespace
}  // namespace krv::testing
