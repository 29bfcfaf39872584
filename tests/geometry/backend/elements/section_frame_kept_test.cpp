// A section's build takes the standard data's frame read when its item was
// made; the sample's sections, one with tilted ends and one moved between
// two builds of the same item, build the same trees, bit for bit, as with
// the standard data read again. The standard data's catalogue frame, its
// axes read once for its orientation and origin and its p-lines found from
// the lookups kept, answers what the two routines answer each for itself,
// walking the catalogue afresh. The types kept of elements last asked
// and a primitive built from where it is current build what each read and
// move afresh builds, and a deleted element's kept type goes with it. A
// build leaves out the walk over member lines none of which is wanted.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/backend/cache/pline_cache.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/scan_options.h"
#include "geometry/modeller/gm_cc_item_queries.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "geometry/backend/access/element_access.h"
#include "geometry/backend/pline_lookups.h"
#include "geometry/backend/section_frames.h"
#include "model/elements/items/db_item.h"
#include "model/elements/items/db_prim.h"
#include "model/elements/items/db_sctn.h"
#include "system/text/name_codes.h"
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

// GTSTDT's frame, ends, directions, catalogue and status for the section.
std::string standard_data(std::string_view name) {
    DGOTO(sample_element(name));
    std::array<float, 12> frame{};
    std::array<float, 3> start{};
    std::array<float, 3> start_direction{};
    std::array<float, 3> end{};
    std::array<float, 3> end_direction{};
    std::array<int32_t, 2> catalogue{};
    int32_t status = 0;
    GTSTDT(name_code("SCTN"), frame, start, start_direction, end, end_direction, catalogue, status);
    std::string text = std::string(name) + " " + std::to_string(status) + " " + std::to_string(catalogue[0]) + "/" +
                       std::to_string(catalogue[1]);
    for (const auto values : {std::span<const float>(frame), std::span<const float>(start),
                              std::span<const float>(start_direction), std::span<const float>(end),
                              std::span<const float>(end_direction)})
        for (const float f : values) text += " " + exact(f);
    return text + " error " + std::to_string(db_last_error());
}

// Each section's standard data and solid from empty caches, then again from
// what the first round kept.
std::string every_standard_data() {
    std::string text;
    pline_cache_clear();
    for (int round = 0; round < 2; ++round) {
        for (const std::string_view name : {"/BEAM1", "/BEAM2", "/BEAM3", "/COL1", "/COL2", "/TILTED", "/BARE", "/ODD"}) {
            text += standard_data(name) + "\n";
            db_clear_error();
        }
        text += every_section();
    }
    return text;
}

// The module's start as the scan needs it, then the lines typed.
void start_with(std::initializer_list<std::string_view> lines) {
    KRVPPG();
    CATPPG();
    ovx_set_scan_options(0, 0, 0, 0, 0, 0);
    for (const std::string_view line : lines) type_command_line(line);
    db_clear_error();
    check_output_line("--- checks");
}

int shared_frame_checks() {
    // Tilted ends and a bearing angle; no profile; a justification line that
    // the profile's p-lines do not hold.
    start_with({"/FRAME1", "NEW SCTN /TILTED", "POSS E 0 N 500 U 1000", "POSE E 3000 N 900 U 1400", "DRNS W 20 D",
                "DRNE E 10 N", "BANG 30", "SPRE /STEEL-100X200", "JUSL \"TOS\"", "/FRAME1", "NEW SCTN /BARE",
                "POSS E 0 N 0 U 0", "POSE E 0 N 0 U 2000", "/FRAME1", "NEW SCTN /ODD", "POSS E 0 N 0 U 0",
                "POSE E 1000 N 1000 U 0", "SPRE /STEEL-100X200", "JUSL \"XYZ\""});
    share_section_catalogue_frame(false);
    keep_found_plines(false);
    const std::string apart = every_standard_data();
    share_section_catalogue_frame(true);
    keep_found_plines(true);
    const std::string shared = every_standard_data();
    check_output_line(shared == apart ? "alike" : "differ:\n" + apart + "against\n" + shared);
    check_output_line(shared.find("/BEAM1 0 ") != std::string::npos ? "read" : "not read:\n" + shared);
    return 0;
}

std::string every_primitive() {
    std::string text;
    for (const std::string_view name :
         {"/SHELL", "/BORE", "/SADDLE1", "/SADDLE2", "/CASING", "/BOXA", "/PUMPA-MOTOR", "/TBOX", "/TCYL"})
        text += built(name) + "\n";
    return text;
}

int primitive_checks() {
    // Members of a template, built in the tree of the template's owner.
    start_with({"/LINES1", "NEW BOX /TBOX", "POS E 100 N 0 U 0", "XLEN 100", "YLEN 200", "ZLEN 300", "/LINES1",
                "NEW CYLI /TCYL", "DIAM 50", "HEIG 400", "NEW NCYL /TBORE", "DIAM 20", "HEIG 400"});
    element_access::keep_types(false);
    DB_DPrim::buildWhereCurrent(false);
    const std::string afresh = every_primitive() + every_primitive();
    element_access::keep_types(true);
    DB_DPrim::buildWhereCurrent(true);
    const std::string kept = every_primitive() + every_primitive();
    check_output_line(kept == afresh ? "alike" : "differ:\n" + afresh + "against\n" + kept);
    check_output_line(kept.find("no item") == std::string::npos ? "all built" : "not all built:\n" + kept);

    // A type kept goes with its element.
    const std::array<int32_t, 2> saddle = sample_element("/SADDLE2");
    const DB_Ref reference(saddle[0], saddle[1]);
    const int32_t before = element_access::type_of(reference);
    type_command_line("/SADDLE2");
    type_command_line("DELETE BOX");
    db_clear_error();
    const int32_t after = element_access::type_of(reference);
    element_access::keep_types(false);
    const int32_t read = element_access::type_of(reference);
    element_access::keep_types(true);
    check_output_line(std::to_string(before == name_code("BOX")) + " " + std::to_string(after) + " " +
                      std::to_string(read));
    db_clear_error();
    return 0;
}

// The sample's sections and joints built with the member lines wanted and
// not, each way as the walk over them gives it and with the walk left out
// where no line is wanted; the trees of both ways are alike, and the lines
// wanted are there.
int member_line_checks() {
    start_with({"/FRAME1", "NEW SCTN /TILTED", "POSS E 0 N 500 U 1000", "POSE E 3000 N 900 U 1400", "DRNS W 20 D",
                "DRNE E 10 N", "BANG 30", "SPRE /STEEL-100X200", "JUSL \"TOS\""});
    std::string text[2][2];
    for (const int32_t wanted : {0, 1}) {
        for (const bool walk : {true, false}) {
            ovx_set_scan_options(0, 0, 0, wanted, 0, 0);
            DB_Item::walkUnwantedMemberLines(walk);
            text[wanted][walk ? 1 : 0] = every_section() + every_section();
        }
    }
    DB_Item::walkUnwantedMemberLines(false);
    ovx_set_scan_options(0, 0, 0, 0, 0, 0);
    for (const int32_t wanted : {0, 1}) {
        check_output_line(text[wanted][0] == text[wanted][1] ? "alike"
                                                             : "differ:\n" + text[wanted][1] + "against\n" + text[wanted][0]);
    }
    check_output_line(text[0][0] != text[1][0] ? "the lines wanted are built" : "the lines wanted are left out");
    check_output_line(text[0][0].find("no item") == std::string::npos ? "all built" : "not all built:\n" + text[0][0]);
    return 0;
}

class SectionFramesOnAbc : public ProjectCommands {};

TEST_F(SectionFramesOnAbc, KeptTypesAndPrimitivesBuiltWhereCurrentBuildWhatTheReadsAfreshBuild) {
    const Outcome outcome = check_on_design(primitive_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out), "--- checks\nalike\nall built\n/SADDLE2\n/VESSEL\n1 0 0\n");
}

TEST_F(SectionFramesOnAbc, TheCatalogueFrameReadOnceAnswersWhatItsTwoRoutinesAnswer) {
    const Outcome outcome = check_on_design(shared_frame_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out), "--- checks\nalike\nread\n");
}

TEST_F(SectionFramesOnAbc, AWalkOverMemberLinesNoneOfWhichIsWantedIsLeftOut) {
    const Outcome outcome = check_on_design(member_line_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out), "--- checks\nalike\nalike\nthe lines wanted are built\nall built\n");
}

TEST_F(SectionFramesOnAbc, TheKeptStandardFrameBuildsWhatTheStandardDataReadAgainBuilds) {
    const Outcome outcome = check_on_design(section_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\nalike\nall built\nframe of the moved section\nframe of the moved section\n");
}

}  // namespace
}  // namespace krv::testing::section_frames
