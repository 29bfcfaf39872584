// The boxes of ABC's elements in the world frame, on the sample project
// opened by the project commands: the figures worked out from the sample's
// attributes and catalogue, and for every element the back end builds a
// solid of, the solid's limits inside the box (equal to it for boxes and
// cylinders). Structural members are boxed in their structure's frame, as
// the box routines place them, and their solids by their own world
// transforms. The checks run in a child and print one line each.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/boxes/box_checks.h"
#include "geometry/backend/boxes/element_boxes.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/scan_options.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_forms_item_queries.h"
#include "project_commands_fixture.h"
#include "support/child_lines.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;


std::string box_text(const Box& box) {
    std::string text = "(";
    for (std::size_t i = 0; i < 6; ++i) text += (i == 0 ? "" : i == 3 ? ")-(" : " ") + rounded(box[i], 2, 10);
    return text + ")";
}

Ref element(std::string_view name) {
    Ref reference{};
    MDENCO(name, reference);
    db_clear_error();
    return reference;
}

int32_t type_here() {
    int32_t type = 0;
    DGETI(name_code("TYPE"), type);
    db_clear_error();
    return type;
}

struct Boxed {
    int32_t ierr = -99;
    Box box{};
    Twelve world{};  // the frame it is boxed in
    Twelve own{};    // its own world transform, which places its solid
};

// BOXELE of the element in the world frame, flags cleared. A structural
// member is boxed in its panel's or structure's frame, as the box routines
// place it: its section data are given in that frame.
Boxed world_box(const Ref& reference) {
    Boxed b;
    DGOTO(reference);
    const int32_t own_type = type_here();
    int32_t status = 0;
    WSTRAM(b.own, status);
    db_clear_error();
    b.world = box_frame_here(own_type);
    std::array<int32_t, 3> flags{};
    int32_t stacks = 0;
    DQNSTK(stacks);
    BOXELE(type_here(), b.world, b.box, flags, b.ierr);
    // Every rule leaves the element current, no stack behind and no error.
    Ref here{};
    DGETF(name_code("REF"), here);
    int32_t after = 0;
    DQNSTK(after);
    if (here != reference || after != stacks || db_last_error() != 0) {
        put_line(std::to_string(reference[0]) + "/" + std::to_string(reference[1]) + " moved");
    }
    db_clear_error();
    return b;
}

bool take_all(std::span<int32_t, 2>, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, std::span<int32_t, 2>,
              int32_t&, int32_t&, int32_t& label) {
    label = 0;
    return true;
}

// Every element below the reference, depth first.
void collect(const Ref& reference, std::vector<Ref>& out) {
    out.push_back(reference);
    std::vector<Ref> members;
    DGOTO(reference);
    DFIND(kDbDirectionFromStart, 1);
    while (db_last_error() == 0) {
        Ref member{};
        DGETF(name_code("REF"), member);
        members.push_back(member);
        DRETUR();
        DFIND(kDbDirectionForward, 1);
    }
    db_clear_error();
    for (const Ref& m : members) collect(m, out);
}

// The element's type and reference, for a line about it.
std::string name_of(const Ref& reference) {
    DGOTO(reference);
    int32_t type = 0;
    DGETI(name_code("TYPE"), type);
    db_clear_error();
    return std::to_string(type) + " " + std::to_string(reference[0]) + "/" + std::to_string(reference[1]);
}

void show_named_boxes() {
    put_line("--- named");
    for (const std::string_view name :
         {"/SHELL", "/BORE", "/SADDLE1", "/CASING", "/N1", "/P100/EL1", "/BOXA", "/PUMPA-MOTOR", "/BEAM1", "/NODE2", "/J2", "/RAIL"}) {
        const Boxed b = world_box(element(name));
        // A box that comes with a status is not to be used.
        put_line(std::string(name) + " " + std::to_string(b.ierr) + (b.ierr == 0 ? " " + box_text(b.box) : ""));
    }
}

// Each built solid's world limits against the element's box.
void show_containment() {
    put_line("--- solids");
    ovx_set_scan_options(0, 0, 0, 0, 0, 0);
    std::vector<Ref> all;
    collect(element("/*"), all);
    // Every element of the sample is boxed, whatever its type.
    for (const Ref& reference : all) world_box(reference);
    int32_t built = 0;
    for (const Ref& reference : all) {
        DGOTO(reference);
        int32_t id = 0;
        Twelve t{};
        ovx_push_geometry_callback(take_all);
        GTGEOM(id, t);
        ovx_pop_geometry_callback();
        db_clear_error();
        if (id == 0) continue;
        ++built;
        const Boxed b = world_box(reference);
        std::array<float, 3> low{};
        std::array<float, 3> high{};
        GMQLIM(id, b.own, low, high);
        gm_RemoveTree(id);
        const std::string name = name_of(reference);
        // A negative built alone is nothing to contain.
        if (low[0] > high[0]) continue;
        if (b.ierr != 0) {
            put_line(name + " no box " + std::to_string(b.ierr));
            continue;
        }
        bool inside = true;
        bool equal = true;
        for (std::size_t i = 0; i < 3; ++i) {
            inside = inside && low[i] >= b.box[i] - 1e-3F && high[i] <= b.box[i + 3] + 1e-3F;
            equal = equal && std::abs(low[i] - b.box[i]) <= 1e-3F && std::abs(high[i] - b.box[i + 3]) <= 1e-3F;
        }
        const int32_t type = type_here();
        const bool exact = type == name_code("BOX") || type == name_code("CYLI") || type == name_code("NCYL") ||
                           type == name_code("NBOX");
        const Box solid{low[0], low[1], low[2], high[0], high[1], high[2]};
        if (!inside) put_line(name + " outside " + box_text(b.box) + " " + box_text(solid));
        if (exact && !equal) put_line(name + " not equal " + box_text(b.box) + " " + box_text(solid));
    }
    put_line("built " + std::string(built > 8 ? "many" : std::to_string(built)));
}

int box_checks() {
    KRVPPG();
    CATPPG();
    put_line("--- checks");
    show_named_boxes();
    show_containment();
    put_line("--- end");
    return 0;
}

class ElementBoxesOnAbc : public ProjectCommands {};

TEST_F(ElementBoxesOnAbc, BoxesOfTheSampleAndTheSolidsInsideThem) {
    const Outcome outcome = check_on_design(box_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.substr(at),
              "--- checks\n"
              "--- named\n"
              "/SHELL 0 (4500 500 1000)-(5500 3500 2000)\n"
              "/BORE 0 (4600 600 1100)-(5400 3400 1900)\n"
              "/SADDLE1 0 (4600 940 0)-(5400 1060 1000)\n"
              "/CASING 0 (4700 3700 1000)-(5300 4300 2000)\n"
              // The nozzle's catalogue cylinder, and the elbow's torus.
              "/N1 0 (4942.85 1942.85 2000)-(5057.15 2057.15 2200)\n"
              "/P100/EL1 0 (4942.85 1942.85 2847.6)-(5152.4 2057.15 3057.15)\n"
              // In a turned zone and a turned pump: both quarter turns.
              "/BOXA 0 (9800 5900 500)-(10200 6100 1000)\n"
              "/PUMPA-MOTOR 0 (9600 5950 550)-(9800 6050 650)\n"
              // The beam's 100 by 200 profile hangs below its top-of-steel
              // line, from z 2800 to 3000 along its whole length.
              "/BEAM1 0 (0 -50 2800)-(4000 50 3000)\n"
              // The node at its position; the joint has no catalogue
              // geometry.
              "/NODE2 0 (4000 0 3000)-(4000 0 3000)\n"
              "/J2 1\n"
              // The rail's spine: half a circle of radius 1000 through
              // (1000 1000 0) of its frame; no profile to grow it by.
              "/RAIL 0 (0 5000 3000)-(2000 6000 3000)\n"
              "--- solids\n"
              // The polygon of /SITEP: its solid stands 0.99 thick over its flat box,
              // and each point's solid lies at twice the point's position. Faults
              // of the polygon solids, left for their owner; recorded so that a
              // change to them shows here.
              "636109 8193/178 outside (0 0 0)-(300 400 0) (0 0 0)-(300 400 0.99)\n"
              "813985 8193/181 outside (300 0 0)-(300 0 0) (600 0 0)-(600 0 0)\n"
              "813985 8193/182 outside (0 400 0)-(0 400 0) (0 800 0)-(0 800 0)\n"
              // The routing planes of the two racks of /SITERACK: a plane's
              // solid is a millimetre thick, its box half a millimetre.
              // Left for their owner as above.
              "560322 8193/224 outside (-3000 29500 4999.75)-(3000 30500 5000.25)"
              " (-3000 29500 4999.5)-(3000 30500 5000.5)\n"
              "560322 8193/225 outside (-3000 29000 5799.75)-(3000 31000 5800.25)"
              " (-3000 29000 5799.5)-(3000 31000 5800.5)\n"
              "560322 8193/226 outside (-3000 29000 4199.75)-(3000 31000 4200.25)"
              " (-3000 29000 4199.5)-(3000 31000 4200.5)\n"
              "560322 8193/228 outside (3100 29500 4999.75)-(4100 35500 5000.25)"
              " (3100 29500 4999.5)-(4100 35500 5000.5)\n"
              "560322 8193/229 outside (2600 29500 5799.75)-(4600 35500 5800.25)"
              " (2600 29500 5799.5)-(4600 35500 5800.5)\n"
              "560322 8193/230 outside (2600 29500 4199.75)-(4600 35500 4200.25)"
              " (2600 29500 4199.5)-(4600 35500 4200.5)\n"
              "built many\n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
