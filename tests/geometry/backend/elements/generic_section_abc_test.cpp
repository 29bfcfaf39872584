// Structure on ABC: a deck made in the child with a round hole, as laid and
// centred on its loop; the beam /BEAM1 between its square ends; /RAIL,
// which has no profile, drawn by its centre line; a knee of two straights
// made in the child with the beam's profile, its solid, its mitre planes
// and its placed profile; spines that fold back or hold curves back to
// back, which give no solid, a message and leave no library object behind.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/scan_options.h"
#include "geometry/backend/spine_read_scope.h"
#include "geometry/modeller/gm_cc_item_queries.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_forms_item_queries.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "geometry/modeller/gm_object_registry.h"
#include "model/elements/items/db_curve.h"
#include "model/elements/items/db_gensec.h"
#include "project_commands_fixture.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv::testing::gensec_on_abc {
namespace {

using Ref = std::array<int32_t, 2>;
using Twelve = std::array<float, 12>;

std::string rounded_to(double value, double step = 1e-3) {
    const double r = std::round(value / step) * step;
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", r + 0.0);
    return text;
}

std::string triple(double x, double y, double z, double step = 1e-3) {
    return "(" + rounded_to(x, step) + " " + rounded_to(y, step) + " " + rounded_to(z, step) + ")";
}

std::string vector_text(const D3_Vector& v) { return triple(v.x(), v.y(), v.z(), 1e-7); }

// The item types of the tree, members in braces.
std::string shape(int32_t id) {
    std::string text = std::to_string(gm_QueryType(id));
    const int32_t members = gm_QueryNumberOfMembers(id);
    if (members > 0) {
        text += "{";
        for (int32_t i = 1; i <= members; ++i)
            text += (i == 1 ? "" : " ") + shape(gm_QueryMember(id, static_cast<uint32_t>(i)));
        text += "}";
    }
    return text;
}

bool every_piece(std::span<int32_t, 2>, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&,
                 std::span<int32_t, 2>, int32_t&, int32_t&, int32_t& label) {
    label = 0;
    return true;
}

struct SectionBuilt {
    int32_t code = 0;
    int32_t id = 0;
};

SectionBuilt built_geometry(std::string_view name) {
    DGOTO(sample_element(name));
    SectionBuilt b;
    Twelve t{};
    ovx_push_geometry_callback(every_piece);
    b.code = GTGEOM(b.id, t);
    ovx_pop_geometry_callback();
    return b;
}

std::string limits_in_world(int32_t id, std::string_view name) {
    DGOTO(sample_element(name));
    Twelve world{};
    int32_t status = 0;
    WSTRAM(world, status);
    std::array<float, 3> low{};
    std::array<float, 3> high{};
    GMQLIM(id, world, low, high);
    return triple(low[0], low[1], low[2], 0.01) + "-" + triple(high[0], high[1], high[2], 0.01);
}

double solid_volume(int32_t id) {
    float v = 0.0F;
    float area = 0.0F;
    std::array<float, 3> centre{};
    std::array<float, 9> inertia{};
    GMQMAS(id, v, area, centre, inertia);
    return v;
}

// A generic section in /FRAME1 with the beam's profile and a spine through
// the points (x y pairs at height 0) with its end planes.
void make_section(const std::string& name, const std::string& position, const std::vector<std::string>& members,
                  const std::string& drns, const std::string& drne) {
    type_command_line("/FRAME1");
    type_command_line("NEW GENSEC " + name);
    type_command_line("POS " + position);
    type_command_line("SPRE /STEEL-100X200");
    type_command_line("NEW SPINE");
    type_command_line("DRNS " + drns);
    type_command_line("DRNE " + drne);
    type_command_line("YDIR U");
    for (const std::string& member : members) {
        if (member == "CURVE") {
            type_command_line("NEW CURVE");
            type_command_line("CURTYP \"THRU\"");
            type_command_line("POS E 500 N 500 U 0");
            type_command_line("END");
            continue;
        }
        type_command_line("NEW POINSP");
        type_command_line("POS " + member);
        type_command_line("END");
    }
}

std::unique_ptr<DB_Gensec> item_of(std::string_view name) {
    const Ref r = sample_element(name);
    std::unique_ptr<DB_Item> item = DB_Item::makeItem(DB_Ref(r[0], r[1]), nullptr, 0);
    auto* section = dynamic_cast<DB_Gensec*>(item.get());
    if (section == nullptr) return nullptr;
    static_cast<void>(item.release());
    return std::unique_ptr<DB_Gensec>(section);
}

// GTGEOM of the element; the tree goes again, and the registry must hold
// what it held before.
void show_failing(std::string_view name) {
    const int32_t objects = GM_ObjectRegistry::instance().size();
    const SectionBuilt built = built_geometry(name);
    const std::string made = built.id != 0 ? shape(built.id) : "0";
    if (built.id != 0) gm_RemoveTree(built.id);
    check_output_line(std::string(name) + " " + std::to_string(built.code) + " " + made +
                      (GM_ObjectRegistry::instance().size() == objects ? "" : " objects left"));
}

// A deck of 4000 x 1000 x 10 with a round hole of 200 through it.
void make_deck() {
    type_command_line("/FRAME1");
    type_command_line("NEW PANE /DECK");
    type_command_line("POS E 0 S 500 U 3000");
    type_command_line("NEW PLOO /DECK-L");
    type_command_line("HEIG 10");
    for (const char* corner : {"E 0 N 0 U 0", "E 4000 N 0 U 0", "E 4000 N 1000 U 0", "E 0 N 1000 U 0"}) {
        type_command_line("NEW PAVE");
        type_command_line(std::string("POS ") + corner);
        type_command_line("END");
    }
    type_command_line("END");
    type_command_line("NEW NCYL /DECK-H");
    type_command_line("POS E 2000 N 500 U 5");
    type_command_line("DIAM 200");
    type_command_line("HEIG 100");
}

int gensec_checks() {
    KRVPPG();
    CATPPG();
    ovx_set_scan_options(0, 0, 0, 0, 0, 0);
    make_section("/KNEE", "E 0 N 2000 U 0", {"E 0 N 0 U 0", "E 1000 N 0 U 0", "E 1000 N 1000 U 0"}, "E", "S");
    // Folding back to 4 degrees from the first straight.
    const double fold = 4.0 * std::acos(-1.0) / 180.0;
    make_section("/FOLD", "E 0 N 4000 U 0",
                 {"E 0 N 0 U 0", "E 1000 N 0 U 0",
                  "E " + rounded_to(1000.0 - 1000.0 * std::cos(fold), 1e-6) + " N " +
                      rounded_to(1000.0 * std::sin(fold), 1e-6) + " U 0"},
                 "E", "W");
    make_section("/TWOCURVES", "E 0 N 6000 U 0", {"E 0 N 0 U 0", "CURVE", "CURVE", "E 1000 N 0 U 0"}, "E", "W");
    make_deck();
    check_output_line("--- checks");
    // The plate less the hole faceted with 72 sides; centred on its loop
    // it stands 5 lower.
    for (const char* justification : {"", "CENT"}) {
        if (*justification != 0) {
            type_command_line("/DECK-L");
            type_command_line(std::string("SJUS ") + justification);
        }
        const SectionBuilt deck = built_geometry("/DECK");
        check_output_line("/DECK " + std::string(justification) + " " + std::to_string(deck.code) + " " +
                          shape(deck.id) + " volume " + rounded_to(solid_volume(deck.id), 0.01) + " " +
                          limits_in_world(deck.id, "/DECK"));
        gm_RemoveTree(deck.id);
    }
    const SectionBuilt rail = built_geometry("/RAIL");
    check_output_line("/RAIL " + std::to_string(rail.code) + " " + shape(rail.id) + " " +
                      limits_in_world(rail.id, "/RAIL"));
    gm_RemoveTree(rail.id);

    // The beam: its profile along its 4000, the ends square.
    const SectionBuilt beam = built_geometry("/BEAM1");
    check_output_line("/BEAM1 " + std::to_string(beam.code) + " " + shape(beam.id) + " volume " +
                      rounded_to(solid_volume(beam.id), 1.0) + " " + limits_in_world(beam.id, "/BEAM1"));
    gm_RemoveTree(beam.id);
    const SectionBuilt knee = built_geometry("/KNEE");
    check_output_line("/KNEE " + std::to_string(knee.code) + " " + shape(knee.id));
    // 20,000 a millimetre of spine, less twice the profile's centroid's
    // offset d from the spine in the bend plane (outwards negative).
    const double knee_volume = solid_volume(knee.id);
    check_output_line("  volume " + rounded_to(knee_volume, 1.0) + " d " + rounded_to((2000.0 - knee_volume / 20000.0) / 2.0));
    check_output_line("  limits " + limits_in_world(knee.id, "/KNEE"));
    gm_RemoveTree(knee.id);

    const std::unique_ptr<DB_Gensec> item = item_of("/KNEE");
    check_output_line("knee item " + std::to_string(item != nullptr) + " segments " +
                      std::to_string(item ? item->segmentCount() : -1));
    if (item && item->segmentCount() == 2) {
        check_output_line("  mitres " + std::to_string(item->setMitrePlanes()));
        for (int32_t i = 0; i < 2; ++i) {
            check_output_line("  segment " + std::to_string(i) + " start " +
                              vector_text(item->segment(i)->segStartDir()) + " end " +
                              vector_text(item->segment(i)->segEndDir()));
        }
    }
    // The section's profile as placed: the catalogue's rectangle, then the
    // same mirrored and turned by a quarter turn.
    for (const bool turned : {false, true}) {
        if (turned) {
            type_command_line("/KNEE");
            type_command_line("LMIRR true");
            type_command_line("BANG 9000");
        }
        const std::unique_ptr<DB_Gensec> placed = item_of("/KNEE");
        DGOTO(sample_element("/C-PROF-GMS"));
        DFIND(name_code("FIRST"), 1);
        db_clear_error();
        D2_Profile profile(0);
        D2_Profile top(0);
        int32_t profile_id = 0;
        int32_t top_id = 0;
        const Ref k = sample_element("/KNEE");
        const int32_t error = placed ? placed->getCatalogueInfo(DB_Ref(k[0], k[1]), profile, profile_id, top, top_id)
                                     : -1;
        const D2_Limits box = profile.limits();
        check_output_line(std::string(turned ? "mirrored, turned" : "placed") + " " + std::to_string(error) +
                          " (" + rounded_to(box.min().x()) + " " + rounded_to(box.min().y()) + ")-(" +
                          rounded_to(box.max().x()) + " " + rounded_to(box.max().y()) + ") top " +
                          std::to_string(top_id) + " origin (" + rounded_to(placed->profileOrigin().x()) + " " +
                          rounded_to(placed->profileOrigin().y()) + ")");
        if (profile_id != 0) gm_RemoveObject(profile_id);
    }
    type_command_line("/KNEE");
    type_command_line("LMIRR false");
    type_command_line("BANG 0");

    // A fold back gives a message at trace level 0 and none at 1.
    show_failing("/FOLD");
    MTR_Entry::SetTraceFlag(31, 1);
    check_output_line("--- traced");
    int32_t mitres = -1;
    {
        const std::unique_ptr<DB_Gensec> folded = item_of("/FOLD");
        if (folded) mitres = folded->setMitrePlanes();
    }
    std::fflush(stdout);
    check_output_line("--- untraced fold " + std::to_string(mitres));
    MTR_Entry::SetTraceFlag(31, 0);
    show_failing("/TWOCURVES");
    check_output_line("--- end");
    db_clear_error();
    return 0;
}

class GenericSectionsOnAbc : public ProjectCommands {};

TEST_F(GenericSectionsOnAbc, SolidsLinesMitresAndFailures) {
    const Outcome outcome = check_on_design(gensec_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    std::string kept;
    // The traced lines are the trace's own, not checked here, but for a
    // message among them.
    bool tracing = false;
    for (std::size_t start = 0; start < outcome.out.size();) {
        const std::size_t end = std::min(outcome.out.find('\n', start), outcome.out.size());
        const std::string line = outcome.out.substr(start, end - start);
        start = end + 1;
        if (line == "--- traced") tracing = true;
        if (line.starts_with("--- untraced")) tracing = false;
        if (tracing && line != "--- traced") {
            if (line.find("meet at less than") != std::string::npos) kept += "message while traced\n";
            continue;
        }
        kept += line + "\n";
    }
    EXPECT_EQ(checks_of(kept),
              "--- checks\n"
              // 40,000,000 less 10 x 36 x 100 x 100 x sin(5 degrees); the
              // loop's plate placed by the panel, the hole cut from it.
              "/DECK  4 33{33{20{47}} 29} volume 39686240 (0 -500 3000)-(4000 500 3010)\n"
              "/DECK-L\n"
              "/DECK CENT 4 33{33{20{47}} 29} volume 39686240 (0 -500 2995)-(4000 500 3005)\n"
              // No profile: the centre line, the arc through (1000 6000).
              "/RAIL 4 10{41} (0 5000 3000)-(2000 6000 3000)\n"
              // On its neutral axis, 100 below its top of steel; the p-lines'
              // group beside it is empty, none being asked for.
              "/BEAM1 4 10{10{10{27} 10}} volume 80000000 (0 -50 2800)-(4000 50 3000)\n"
              // Two extrusions, each with the piece out to its mitre plane
              // and cut there; the ends square to the spine are not cut.
              "/KNEE 4 10{10{35{33{20{47} 20{47}} 46} 35{33{20{47} 20{47}} 46}}}\n"
              // The catalogue places the rectangle's corner, not its centre,
              // on the neutral axis: the profile stands 50 outside the bend
              // and 100 below the spine.
              "  volume 42000000 d -50\n"
              "  limits (0 1900 -200)-(1100 3000 0)\n"
              "knee item 1 segments 2\n"
              "  mitres 0\n"
              "  segment 0 start (0 0 0) end (-0.7071068 -0.7071068 0)\n"
              "  segment 1 start (0.7071068 0.7071068 0) end (0 0 0)\n"
              "placed 0 (-100 -200)-(0 0) top 0 origin (-50 -100)\n"
              "/KNEE\n"
              // (x, y) mirrored to (-x, y), then turned to (-y, -x).
              "mirrored, turned 0 (0 0)-(200 100) top 0 origin (-50 -100)\n"
              // Each pass of the build meets the fold; the section is drawn
              // by its centre lines and leaves nothing behind.
              "Two spine segments of =8193/241 meet at less than 5 degrees\n"
              "!!! setMitrePlanes, ierr = 1\n"
              "Two spine segments of =8193/241 meet at less than 5 degrees\n"
              "!!! setMitrePlanes, ierr = 1\n"
              "/FOLD 4 10{39 39}\n"
              "--- traced\n"
              "--- untraced fold 1\n"
              "A spine curve of =8193/246 has no spine point before and after it\n"
              "/TWOCURVES 0 0\n"
              "--- end\n");
}

// The portal's members placed by the transform their build answers, as the
// 3D views place them: the sections hold their standard frames in their
// trees, the knee stands at its position.
int portal_placement_checks() {
    KRVPPG();
    check_output_line("--- checks");
    struct Build {
        const char* name;
        int32_t hole_mode;
    };
    for (const Build build : {Build{"/BEAM2", 0}, Build{"/COL2", 0}, Build{"/KNEE", 0}, Build{"/PJ2", 0},
                              Build{"/DECK", 0}, Build{"/DECK", 2}}) {
        const char* name = build.name;
        ovx_set_scan_options(0, build.hole_mode, 0, 0, 0, 0);
        DGOTO(sample_element(name));
        Twelve placement{};
        int32_t id = 0;
        ovx_push_geometry_callback(every_piece);
        const int32_t code = GTGEOM(id, placement);
        ovx_pop_geometry_callback();
        std::array<float, 3> low{};
        std::array<float, 3> high{};
        GMQLIM(id, placement, low, high);
        check_output_line(std::string(name) + (build.hole_mode == 0 ? "" : " hole mode 2") + " " +
                          std::to_string(code) + " volume " +
                          rounded_to(solid_volume(id), 1.0) + " " + triple(low[0], low[1], low[2], 0.01) + "-" +
                          triple(high[0], high[1], high[2], 0.01));
        gm_RemoveTree(id);
    }
    ovx_set_scan_options(0, 0, 0, 0, 0, 0);
    db_clear_error();
    return 0;
}

TEST_F(GenericSectionsOnAbc, PortalMembersStandWhereTheirPlacementPutsThem) {
    const Outcome outcome = check_on_design(portal_placement_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/BEAM2 4 volume 80000000 (0 -50 2800)-(4000 50 3000)\n"
              "/COL2 4 volume 60000000 (3950 -100 0)-(4050 100 3000)\n"
              "/KNEE 4 volume 42000000 (0 1900 -200)-(1100 3000 0)\n"
              // The joint plate stands on its node, the deck is holed.
              "/PJ2 4 volume 1800000 (-150 -150 2990)-(150 150 3010)\n"
              "/DECK 4 volume 39686240 (0 -500 3000)-(4000 500 3010)\n"
              // Without holes the plate is whole.
              "/DECK hole mode 2 4 volume 40000000 (0 -500 3000)-(4000 500 3010)\n");
}

// What the build makes of a section, in words: its code, its tree, volume
// and limits, and each segment's frame and mitre directions on its item.
std::string build_in_words(std::string_view name) {
    const SectionBuilt built = built_geometry(name);
    std::string text = std::string(name) + " " + std::to_string(built.code);
    if (built.id != 0) {
        text += " volume " + rounded_to(solid_volume(built.id), 0.01) + " | " + shape(built.id) + " " +
                limits_in_world(built.id, name);
        gm_RemoveTree(built.id);
    }
    text += " |";
    const std::unique_ptr<DB_Gensec> item = item_of(name);
    if (!item) return text + " no item";
    text += " segments " + std::to_string(item->segmentCount()) + " mitres " + std::to_string(item->setMitrePlanes()) +
            " frames " + std::to_string(item->setSpineSegmentTransforms());
    item->setImpliedBangs();
    for (int32_t i = 0; i < item->segmentCount(); ++i) {
        const DB_Curve& c = *item->segment(i);
        const D3_Point o = c.segmentTransform().apply(D3_Point());
        text += "\n  " + std::to_string(c.subtype()) + " " + triple(c.startPoint().x(), c.startPoint().y(), c.startPoint().z()) +
                triple(c.endPoint().x(), c.endPoint().y(), c.endPoint().z()) + " y " + vector_text(c.startYdir()) +
                vector_text(c.endYdir()) + " t " + vector_text(c.startTangent()) + vector_text(c.endTangent()) +
                " mitre " + vector_text(c.segStartDir()) + vector_text(c.segEndDir()) + " bang " +
                rounded_to(c.impliedBang(), 1e-6) + " at " + triple(o.x(), o.y(), o.z());
    }
    return text;
}

// Sections of straights, curves and both, a fold and a broken spine, each
// built with the spine's readings and the p-line set's members kept
// through the build and read afresh by every call, p-lines shown and not,
// the library's trace on.
int kept_readings_checks() {
    KRVPPG();
    CATPPG();
    make_section("/KNEE", "E 0 N 2000 U 0", {"E 0 N 0 U 0", "E 1000 N 0 U 0", "E 1000 N 1000 U 0"}, "E", "S");
    make_section("/WAVE", "E 0 N 8000 U 0",
                 {"E 0 N 0 U 0", "E 1000 N 0 U 0", "CURVE", "E 1000 N 1000 U 0", "E 2000 N 1500 U 0", "CURVE",
                  "E 1500 N 2500 U 0", "E 1500 N 3500 U 0"},
                 "E", "N");
    make_section("/FOLD", "E 0 N 4000 U 0", {"E 0 N 0 U 0", "E 1000 N 0 U 0", "E 0 N 10 U 0"}, "E", "W");
    make_section("/TWOCURVES", "E 0 N 6000 U 0", {"E 0 N 0 U 0", "CURVE", "CURVE", "E 1000 N 0 U 0"}, "E", "W");
    std::string kept;
    std::string afresh;
    for (const bool keep : {true, false}) {
        keep_spine_readings(keep);
        DB_Gensec::keepPlineSets(keep);
        std::string& out = keep ? kept : afresh;
        for (const int32_t plines : {0, 1}) {
            ovx_set_scan_options(0, 0, plines, plines, 0, 0);
            for (const char* name : {"/KNEE", "/WAVE", "/FOLD", "/TWOCURVES", "/BEAM1", "/RAIL"})
                out += build_in_words(name) + "\n";
        }
        MTRSFL(kLibrariesFlag, 2);
        check_output_line(keep ? "--- traced kept" : "--- traced afresh");
        out += build_in_words("/WAVE") + "\n";
        std::fflush(stdout);
        MTRSFL(kLibrariesFlag, 0);
        check_output_line("--- untraced");
    }
    keep_spine_readings(true);
    DB_Gensec::keepPlineSets(true);
    ovx_set_scan_options(0, 0, 0, 0, 0, 0);
    check_output_line("--- checks");
    check_output_line(kept == afresh ? "the same" : "kept:\n" + kept + "afresh:\n" + afresh);
    // What was built, once for each setting of the p-lines.
    for (std::size_t start = 0; start < kept.size();) {
        const std::size_t end = std::min(kept.find('\n', start), kept.size());
        if (kept[start] == '/') check_output_line(kept.substr(start, kept.find(" |", start) - start));
        start = end + 1;
    }
    check_output_line("--- end");
    db_clear_error();
    return 0;
}

TEST_F(GenericSectionsOnAbc, KeptReadingsBuildWhatFreshReadsBuild) {
    const Outcome outcome = check_on_design(kept_readings_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The library's trace of the build the same both ways.
    const auto between = [&outcome](std::string_view from) {
        const std::size_t start = outcome.out.find(from);
        const std::size_t end = outcome.out.find("--- untraced", start);
        return start == std::string::npos || end == std::string::npos
                   ? std::string()
                   : outcome.out.substr(start + from.size(), end - start - from.size());
    };
    const std::string traced = between("--- traced kept\n");
    EXPECT_NE(traced.find("pllib/GSGDAT"), std::string::npos) << traced;
    EXPECT_EQ(traced, between("--- traced afresh\n"));
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.substr(at),
              "--- checks\n"
              "the same\n"
              "/KNEE 4 volume 42000000\n"
              "/WAVE 4 volume 107013152\n"
              "/FOLD 4 volume 0\n"
              "/TWOCURVES 0\n"
              "/BEAM1 4 volume 80000000\n"
              "/RAIL 4 volume 0\n"
              "/KNEE 4 volume 42000000\n"
              "/WAVE 4 volume 107013152\n"
              "/FOLD 4 volume 0\n"
              "/TWOCURVES 0\n"
              "/BEAM1 4 volume 80000000\n"
              "/RAIL 4 volume 0\n"
              "/WAVE 4 volume 107013152\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing::gensec_on_abc
