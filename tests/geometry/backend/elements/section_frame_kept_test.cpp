// A section's build takes the standard data's frame read when its item was
// made; the sample's sections, one with tilted ends and one moved between
// two builds of the same item, build the same trees, bit for bit, as with
// the standard data read again.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/cache/pline_cache.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/scan_options.h"
#include "geometry/modeller/gm_cc_item_queries.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "model/elements/items/db_sctn.h"
#include "project_commands_fixture.h"

namespace krv::testing::section_frames {
namespace {

std::string exact(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", v);
    return text;
}

// Every item of the tree with its type and parameters, members in braces.
std::string dump(int32_t id) {
    int32_t type = 0;
    std::vector<double> values;
    gm_QueryItem(id, type, values);
    std::string text = std::to_string(type) + "(";
    for (const double v : values) text += exact(v) + " ";
    text += ")";
    const int32_t members = gm_QueryNumberOfMembers(id);
    if (members > 0) {
        text += "{";
        for (int32_t i = 1; i <= members; ++i) text += dump(gm_QueryMember(id, static_cast<uint32_t>(i))) + " ";
        text += "}";
    }
    return text;
}

bool take_every_piece(std::span<int32_t, 2>, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&,
                 std::span<int32_t, 2>, int32_t&, int32_t&, int32_t& label) {
    label = 0;
    return true;
}

// GTGEOM's code, transform, tree, limits and mass, the tree removed again.
std::string built(std::string_view name) {
    DGOTO(sample_element(name));
    std::array<float, 12> t{};
    int32_t id = 0;
    ovx_push_geometry_callback(take_every_piece);
    const int32_t code = GTGEOM(id, t);
    ovx_pop_geometry_callback();
    std::string text = std::string(name) + " " + std::to_string(code) + " [";
    for (const float f : t) text += exact(f) + " ";
    text += "] ";
    if (id == 0) return text + "no item";
    text += dump(id);
    std::array<float, 3> low{};
    std::array<float, 3> high{};
    GMQLIM(id, t, low, high);
    float volume = 0.0F;
    float area = 0.0F;
    std::array<float, 3> centre{};
    std::array<float, 9> inertia{};
    GMQMAS(id, volume, area, centre, inertia);
    for (const float f : {low[0], low[1], low[2], high[0], high[1], high[2], volume, area, centre[0], centre[1],
                          centre[2]})
        text += " " + exact(f);
    gm_RemoveTree(id);
    return text;
}

std::string every_section() {
    std::string text;
    for (const std::string_view name : {"/BEAM1", "/BEAM2", "/BEAM3", "/COL1", "/COL2", "/TILTED"})
        text += built(name) + "\n";
    return text;
}

int section_checks() {
    KRVPPG();
    CATPPG();
    ovx_set_scan_options(0, 0, 0, 0, 0, 0);
    type_command_line("/FRAME1");
    type_command_line("NEW SCTN /TILTED");
    type_command_line("POSS E 0 N 500 U 1000");
    type_command_line("POSE E 3000 N 900 U 1400");
    type_command_line("DRNS W 20 D");
    type_command_line("DRNE E 10 N");
    type_command_line("BANG 30");
    type_command_line("SPRE /STEEL-100X200");
    type_command_line("JUSL \"TOS\"");
    db_clear_error();
    check_output_line("--- checks");
    DB_Sctn::keepStandardFrame(false);
    const std::string afresh = every_section();
    DB_Sctn::keepStandardFrame(true);
    const std::string kept = every_section();
    check_output_line(kept == afresh ? "alike" : "differ:\n" + afresh + "against\n" + kept);
    check_output_line(kept.find("no item") == std::string::npos ? "all built" : "not all built:\n" + kept);

    // An item made before its section moves builds where the section now is.
    const std::array<int32_t, 2> tilted = sample_element("/TILTED");
    for (const bool keep : {false, true}) {
        DB_Sctn::keepStandardFrame(keep);
        std::unique_ptr<DB_Item> item = DB_Item::makeItem(DB_Ref(tilted[0], tilted[1]), nullptr, 0);
        type_command_line("/TILTED");
        type_command_line(keep ? "POSE E 3500 N 900 U 1400" : "POSE E 3000 N 900 U 1400");
        // The section axes kept for drawing go with the update that follows
        // a change.
        pline_cache_clear();
        D3_Transform frame;
        item->DB_setCatData(frame, 0);
        DB_Sctn::keepStandardFrame(false);
        D3_Transform read;
        std::unique_ptr<DB_Item> fresh = DB_Item::makeItem(DB_Ref(tilted[0], tilted[1]), nullptr, 0);
        fresh->DB_setCatData(read, 0);
        check_output_line(frame == read ? "frame of the moved section" : "frame of before the move");
    }
    DB_Sctn::keepStandardFrame(true);
    db_clear_error();
    return 0;
}

class SectionFramesOnAbc : public ProjectCommands {};

TEST_F(SectionFramesOnAbc, TheKeptStandardFrameBuildsWhatTheStandardDataReadAgainBuilds) {
    const Outcome outcome = check_on_design(section_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\nalike\nall built\nframe of the moved section\nframe of the moved section\n");
}

}  // namespace
}  // namespace krv::testing::section_frames
