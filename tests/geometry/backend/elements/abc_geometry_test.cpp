// The geometry of ABC's elements as the back end's callers ask for it: the
// solids of the vessel's primitives, its nozzle and the elbow, the implied
// tubes of the branch, clash and clearance of whole equipment, and the
// caller's current element and stacks kept through every entry routine.
// The checks run in a child on the sample project and print one line each;
// the test compares the lines.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/changes/frame_transforms.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/clash_geometry.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/scan_options.h"
#include "geometry/backend/shared_items.h"
#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_cc_item_queries.h"
#include "geometry/modeller/gm_cc_iterators.h"
#include "geometry/modeller/gm_cc_queries.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_forms_item_queries.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_output_streams.h"
#include "project_commands_fixture.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;
using Twelve = std::array<float, 12>;

void put_line(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string rounded(double value, double step = 1e-3) {
    const double r = std::round(value / step) * step;
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", r + 0.0);
    return text;
}

std::string numbers(std::span<const float> values, double step = 1e-3) {
    std::string text = "(";
    for (std::size_t i = 0; i < values.size(); ++i) text += (i == 0 ? "" : " ") + rounded(values[i], step);
    return text + ")";
}

std::string numbers(const std::vector<double>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) text += (i == 0 ? "" : " ") + rounded(values[i]);
    return text + "]";
}

Ref element(std::string_view name) {
    Ref reference{};
    MDENCO(name, reference);
    db_clear_error();
    return reference;
}

// The tree: each item's type code and parameters, members in brackets.
std::string tree(int32_t id) {
    int32_t type = 0;
    std::vector<double> values;
    gm_QueryItem(id, type, values);
    std::string text = std::to_string(type);
    if (!values.empty()) text += numbers(values);
    const int32_t members = gm_QueryNumberOfMembers(id);
    if (members > 0) {
        text += "{";
        for (int32_t i = 1; i <= members; ++i) {
            text += (i == 1 ? "" : " ") + tree(gm_QueryMember(id, static_cast<uint32_t>(i)));
        }
        text += "}";
    }
    return text;
}

int32_t answer = 1;
bool by_answer(std::span<int32_t, 2>, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&, int32_t&,
               std::span<int32_t, 2>, int32_t&, int32_t&, int32_t& label) {
    label = 0;
    return answer != 0;
}

// The types the callback was offered, in order; when only_type is set it
// takes that type alone.
std::vector<std::string> offered;
int32_t only_type = 0;
bool noting(std::span<int32_t, 2> levels, int32_t& clash_class, int32_t& l1, int32_t& l2, int32_t& l3, int32_t& l4,
            int32_t& l5, std::span<int32_t, 2>, int32_t& type, int32_t& kind, int32_t& label) {
    offered.push_back("(" + std::to_string(levels[0]) + " " + std::to_string(levels[1]) + ") " +
                      std::to_string(clash_class) + " " + std::to_string(l1) + std::to_string(l2) +
                      std::to_string(l3) + std::to_string(l4) + std::to_string(l5) + " " + std::to_string(type) +
                      " " + std::to_string(kind));
    label = 0;
    return only_type == 0 || type == only_type;
}

void set_options(int32_t hole_mode) { ovx_set_scan_options(0, hole_mode, 0, 0, 0, 0); }

std::string world_limits(int32_t id, std::string_view name) {
    DGOTO(element(name));
    Twelve world{};
    int32_t status = 0;
    WSTRAM(world, status);
    std::array<float, 3> low{};
    std::array<float, 3> high{};
    GMQLIM(id, world, low, high);
    return numbers(low, 0.01) + "-" + numbers(high, 0.01);
}

float volume(int32_t id) {
    float v = 0.0F;
    float area = 0.0F;
    std::array<float, 3> centre{};
    std::array<float, 9> inertia{};
    GMQMAS(id, v, area, centre, inertia);
    return v;
}

// GTGEOM of the element with the callback answering as asked.
struct Built {
    int32_t code = 0;
    int32_t id = 0;
    Twelve t{};
};

Built geometry(std::string_view name, int32_t wanted = 1) {
    answer = wanted;
    DGOTO(element(name));
    Built b;
    ovx_push_geometry_callback(by_answer);
    b.code = GTGEOM(b.id, b.t);
    ovx_pop_geometry_callback();
    return b;
}

void show_geometry() {
    put_line("--- geometry");
    set_options(0);
    const Built shell = geometry("/SHELL");
    put_line("/SHELL " + std::to_string(shell.code) + " " + numbers(shell.t) + " " + tree(shell.id));
    put_line("  limits " + world_limits(shell.id, "/SHELL"));
    put_line("  volume " + rounded(volume(shell.id) / 948601987.0 - 1.0, 1e-6));
    gm_RemoveTree(shell.id);
    // Holes as aggregates keep the bore beside the shell; without holes it
    // vanishes and the volume is the full cylinder's (relative error).
    set_options(1);
    const Built aggregate = geometry("/SHELL");
    put_line("  hole mode 1 " + tree(aggregate.id));
    gm_RemoveTree(aggregate.id);
    set_options(2);
    const Built solid = geometry("/SHELL");
    put_line("  hole mode 2 " + tree(solid.id) + " " + rounded(volume(solid.id) / 2355588946.0 - 1.0, 1e-6));
    gm_RemoveTree(solid.id);
    set_options(0);
    const Built saddle = geometry("/SADDLE1");
    put_line("/SADDLE1 " + std::to_string(saddle.code) + " " + rounded(volume(saddle.id), 1.0) + " " +
             world_limits(saddle.id, "/SADDLE1"));
    gm_RemoveTree(saddle.id);
    const Built vessel = geometry("/VESSEL");
    put_line("/VESSEL " + std::to_string(vessel.code) + " " + std::to_string(vessel.id));
    const Built nozzle = geometry("/N1");
    put_line("/N1 " + std::to_string(nozzle.code) + " " + tree(nozzle.id) + " " + world_limits(nozzle.id, "/N1"));
    gm_RemoveTree(nozzle.id);
    const Built elbow = geometry("/P100/EL1");
    put_line("/P100/EL1 " + std::to_string(elbow.code) + " " + tree(elbow.id));
    gm_RemoveTree(elbow.id);
    const Built refused = geometry("/SHELL", 0);
    put_line("refused " + std::to_string(refused.code) + " " + std::to_string(refused.id));
    // With trace flag 29 up each tree built is listed, and only then.
    std::ostringstream listing;
    gm_output_streams().listing = &listing;
    for (const int32_t flag : {0, 1}) {
        MTRSFL(kModelSelectorFlag, flag);
        gm_RemoveTree(geometry("/SADDLE1").id);
        put_line("listed at " + std::to_string(flag) + " " +
                 (listing.str().find("member objects") != std::string::npos ? "T" : "F"));
    }
    MTRSFL(kModelSelectorFlag, 0);
    gm_output_streams().listing = nullptr;
    // Each build through the element scan is timed under its own name.
    timing_switches().timing_on = true;
    gm_RemoveTree(geometry("/SADDLE1").id);
    timing_switches().timing_on = false;
    for (const TimingNode* node = timing_oldest_node(); node != nullptr; node = node->newer) {
        if (node->name == "cachelayer::CRGMID") put_line("timed " + node->name + " " + std::to_string(node->calls));
    }
}

// GTTUBG of the current element with every piece taken: its tree, the
// pieces offered and where its cylinder stands; then with the straight
// alone taken.
void show_tube(const std::string& label) {
    offered.clear();
    ovx_push_geometry_callback(noting);
    int32_t id = 0;
    Twelve t{};
    const int32_t code = GTTUBG(id, t);
    ovx_pop_geometry_callback();
    put_line(label + " " + std::to_string(code) + " " + numbers(t) + " " + tree(id));
    for (const std::string& o : offered) put_line("  offered " + o);
    const int32_t iterator = gm_CreateIterator(id);
    int32_t level = 0;
    while (gm_IteratorNextItem(iterator, level)) {
        if (gm_QueryType(gm_IteratorGetItem(iterator)) != 29) continue;
        std::vector<double> placement;
        gm_IteratorGetRelativeTransform(iterator).asVector(placement);
        put_line("  cylinder at " + numbers({placement.begin() + 9, placement.end()}) + " along " +
                 numbers({placement.begin() + 6, placement.begin() + 9}));
    }
    gm_RemoveObject(iterator);
    if (id != 0) gm_RemoveTree(id);
    // The catalogue's line taken alone.
    only_type = 640317;
    ovx_push_geometry_callback(noting);
    const int32_t line_code = GTTUBG(id, t);
    ovx_pop_geometry_callback();
    only_type = 0;
    put_line("  only the line " + (line_code == 3 ? tree(id) : std::to_string(id)));
    if (id != 0) gm_RemoveTree(id);
}

void show_tubes() {
    put_line("--- tubes");
    for (const std::string_view name : {"/P100/B1", "/P100/EL1"}) {
        DGOTO(element(name));
        show_tube(std::string(name));
    }
    // The head tube taken away: the branch's piece has no catalogue set.
    const int32_t head_tube = name_code("HSTU");
    DGOTO(element("/P100/B1"));
    Ref tube{};
    DGETF(head_tube, tube);
    DPUTF(head_tube, Ref{});
    put_line("no head tube, error " + std::to_string(db_last_error()));
    db_clear_error();
    show_tube("/P100/B1");
    DGOTO(element("/P100/B1"));
    DPUTF(head_tube, tube);
    db_clear_error();
    // Every piece refused: no tube, and no empty combination left behind.
    answer = 0;
    DGOTO(element("/P100/EL1"));
    const int32_t objects = GM_ObjectRegistry::instance().size();
    ovx_push_geometry_callback(by_answer);
    int32_t id = -1;
    Twelve t{};
    const int32_t code = GTTUBG(id, t);
    ovx_pop_geometry_callback();
    put_line("refused tube " + std::to_string(code) + " " + std::to_string(id) +
             (GM_ObjectRegistry::instance().size() == objects ? "" : " objects left"));
}

void show_clashes() {
    put_line("--- clashes");
    ovx_shared_transform();
    const int32_t objects = GM_ObjectRegistry::instance().size();
    const Ref vessel = element("/VESSEL");
    const Ref pump = element("/PUMP");
    const int32_t equi = name_code("EQUI");
    const auto count = [&] { return GM_ObjectRegistry::instance().size() == objects ? "" : " objects left"; };
    const std::array<float, 6> near{5300, 900, 900, 5500, 1000, 1100};
    const std::array<float, 6> far{3000, 0, 0, 3100, 100, 100};
    put_line(std::string("GTCLSH near ") + (GTCLSH(vessel, equi, near) ? "T" : "F") + count());
    put_line(std::string("GTCLSH far ") + (GTCLSH(vessel, equi, far) ? "T" : "F") + count());
    const float nan = std::nanf("");
    const std::array<float, 6> unplaced{nan, 900, 900, 5500, 1000, 1100};
    put_line(std::string("GTCLSH not finite ") + (GTCLSH(vessel, equi, unplaced) ? "T" : "F") + count());
    for (const float clearance : {250.0F, 150.0F}) {
        put_line("GTCLRF " + rounded(clearance) + " " + (GTCLRF(vessel, equi, pump, equi, clearance, false) ? "T" : "F") +
                 count());
    }
    // The pump is not inside the vessel; the vessel's saddle is inside the
    // vessel's own tree.
    put_line(std::string("GTCLRF inside ") + (GTCLRF(pump, equi, vessel, equi, 0.0F, true) ? "T" : "F") + count());
    put_line(std::string("GTCLRF saddle inside ") +
             (GTCLRF(element("/SADDLE1"), name_code("BOX"), vessel, equi, 0.0F, true) ? "T" : "F") + count());
    // An element that cannot be reached gives an empty tree: nothing of it
    // is outside the vessel, and the pump less nothing is the pump.
    const Ref missing{vessel[0], vessel[1] + 999999};
    put_line(std::string("GTCLRF inside, first empty ") +
             (GTCLRF(missing, equi, vessel, equi, 0.0F, true) ? "T" : "F") + count());
    put_line(std::string("GTCLRF inside, second empty ") +
             (GTCLRF(pump, equi, missing, equi, 0.0F, true) ? "T" : "F") + count());
    const int32_t pipe = GTBDTR(element("/P100"), name_code("PIPE"));
    put_line("GTBDTR /P100 " + tree(pipe));
    gm_RemoveTree(pipe);
    put_line(std::string("after GTBDTR") + count());
}

Ref element_here() {
    Ref here{};
    DGETF(name_code("REF"), here);
    db_clear_error();
    return here;
}

// The kernel's pending error, current element, list position and stack
// count.
std::string kernel_state() {
    const int32_t pending = db_last_error();
    Ref here{};
    DGETF(name_code("REF"), here);
    int32_t state = 0;
    int32_t number = 0;
    db_get_locn_in_list(state, number);
    int32_t stacks = 0;
    DQNSTK(stacks);
    db_clear_error();
    return std::to_string(pending) + " " + std::to_string(here[0]) + "/" + std::to_string(here[1]) + " " +
           std::to_string(state) + ":" +
           std::to_string(number) + " " + std::to_string(stacks);
}

void show_stack_discipline() {
    put_line("--- stacks");
    const Ref vessel = element("/VESSEL");
    const Ref missing{vessel[0], vessel[1] + 999999};
    const int32_t equi = name_code("EQUI");
    const std::array<float, 6> box{0, 0, 0, 10000, 10000, 10000};
    struct Entry {
        const char* name;
        void (*run)(const Ref&);
    };
    const std::vector<Entry> entries{
        {"GTGEOM", [](const Ref&) {
             int32_t id = 0;
             Twelve t{};
             ovx_push_geometry_callback(by_answer);
             GTGEOM(id, t);
             ovx_pop_geometry_callback();
             if (id != 0) gm_RemoveTree(id);
         }},
        {"GTTUBG", [](const Ref&) {
             int32_t id = 0;
             Twelve t{};
             ovx_push_geometry_callback(by_answer);
             GTTUBG(id, t);
             ovx_pop_geometry_callback();
             if (id != 0) gm_RemoveTree(id);
         }},
        {"CRGMID", [](const Ref& r) {
             Twelve t{};
             ovx_push_geometry_callback(by_answer);
             const int32_t id = cachelayer::CRGMID(r, t);
             ovx_pop_geometry_callback();
             if (id != 0) gm_RemoveTree(id);
         }},
        {"JSPCL", [](const Ref&) { JSPCL(name_code("RPLA")); }},
        {"GTBDTR", [](const Ref& r) { gm_RemoveTree(GTBDTR(r, name_code("EQUI"))); }},
    };
    // Each routine runs on the first member of an owner reached by a step
    // down: two stack entries and a list position to keep.
    for (const Ref& owner : {element("/VESSEL"), element("/P100/B1")}) {
        DGOTO(owner);
        DFIND(name_code("FIRST"), 1);
        const Ref start = element_here();
        for (const Ref& reference : {start, missing}) {
            for (const int32_t wanted : {1, 0}) {
                answer = wanted;
                for (const Entry& entry : entries) {
                    DGOTO(owner);
                    DFIND(name_code("FIRST"), 1);
                    db_clear_error();
                    const std::string before = kernel_state();
                    entry.run(reference);
                    const std::string after = kernel_state();
                    if (after != before) put_line(std::string(entry.name) + " moved " + before + " -> " + after);
                }
                const std::string before = kernel_state();
                GTCLSH(reference, equi, box);
                GTCLRF(reference, equi, vessel, equi, 10.0F, false);
                GTCLRF(reference, equi, vessel, equi, 10.0F, true);
                if (kernel_state() != before) put_line("clash routines moved " + before + " -> " + kernel_state());
            }
        }
    }
    put_line("stacks kept");
}

int geometry_checks() {
    // The catalogue's pseudo attributes, as the module registers them at
    // its start.
    KRVPPG();
    CATPPG();
    put_line("--- checks");
    show_geometry();
    show_tubes();
    show_clashes();
    show_stack_discipline();
    put_line("--- end");
    return 0;
}

class ElementGeometryOnAbc : public ProjectCommands {
protected:
    // The child's lines from "--- checks" on, a note of a catalogue
    // parameter missing included; the lines that start with one of the
    // prefixes go to set_aside.
    std::string checked_lines(std::vector<std::string>* set_aside = nullptr) {
        const Outcome outcome = check_on_design(geometry_checks);
        EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
        const std::size_t at = outcome.out.find("--- checks\n");
        if (at == std::string::npos) {
            ADD_FAILURE() << outcome.out << outcome.err;
            return {};
        }
        std::string kept;
        std::size_t from = at;
        while (from < outcome.out.size()) {
            const std::size_t end = outcome.out.find('\n', from);
            const std::string line = outcome.out.substr(from, end - from);
            from = end == std::string::npos ? outcome.out.size() : end + 1;
            if (line.rfind("  hole mode ", 0) == 0 || line.rfind("/P100/EL1 4 ", 0) == 0) {
                if (set_aside != nullptr) set_aside->push_back(line);
                continue;
            }
            kept += line + "\n";
        }
        return kept;
    }
};

TEST_F(ElementGeometryOnAbc, SolidsTubesClashesAndTheCallersStack) {
    EXPECT_EQ(checked_lines(),
              "--- checks\n"
              "--- geometry\n"
              // The shell in the vessel's frame: a difference of the cylinder
              // and its bore; its world box, and its volume against the
              // prisms of 160 and 144 sides (relative error).
              "/SHELL 4 (0 0 -1 0 1 0 1 0 0 0 0 1500) 33{29[500 3000] 29[400 2800]}\n"
              "  limits (4500 500 1000)-(5500 3500 2000)\n"
              "  volume 0\n"
              "/SADDLE1 4 96000000 (4600 940 0)-(5400 1060 1000)\n"
              "/VESSEL -1 0\n"
              "/N1 4 10{10{29[57.15 200]}} (4942.85 1942.85 2000)-(5057.15 2057.15 2200)\n"
              "refused 0 0\n"
              "listed at 0 F\n"
              "listed at 1 T\n"
              "timed cachelayer::CRGMID 1\n"
              "--- tubes\n"
              // The run's head piece from the nozzle to the elbow, from the
              // geometry set of the DN100 tube: its tube and line members,
              // each offered with the member's own flags (the tube a hard
              // obstruction, the line none; the tube and bore
              // flags it does not carry count as on, its centre-line and
              // own flags as off).
              "/P100/B1 3 (1 0 0 0 1 0 0 0 1 0 0 0) 10{29[57.15 647.6] 39[5000 2000 2200 5000 2000 2847.6]}\n"
              "  offered (0 10) 2 01100 631901 5\n"
              "  offered (0 10) 0 01100 640317 5\n"
              "  cylinder at [5000 2000 2523.8] along [0 0 -1]\n"
              "  only the line 10{39[5000 2000 2200 5000 2000 2847.6]}\n"
              // The piece from the elbow to the tail, in the elbow's frame,
              // whose Y axis points east.
              "/P100/EL1 3 (1 0 0 0 1 0 0 0 1 0 0 0) 10{29[57.15 847.6] 39[0 152.4 0 0 1000 0]}\n"
              "  offered (0 10) 2 01100 631901 5\n"
              "  offered (0 10) 0 01100 640317 5\n"
              "  cylinder at [0 576.2 0] along [0 -1 0]\n"
              "  only the line 10{39[0 152.4 0 0 1000 0]}\n"
              // Without a tube reference there is no catalogue set: the
              // default cylinder and centre line, each offered with levels
              // 0 to 10 and clash class 2.
              "no head tube, error 0\n"
              "/P100/B1 3 (1 0 0 0 1 0 0 0 1 0 0 0) 10{29[57.15 647.6] 39[5000 2000 2200 5000 2000 2847.6]}\n"
              "  offered (0 10) 2 00001 631901 5\n"
              "  offered (0 10) 2 00010 813891 5\n"
              "  cylinder at [5000 2000 2523.8] along [0 0 -1]\n"
              "  only the line 0\n"
              "refused tube 0 0\n"
              "--- clashes\n"
              "GTCLSH near T\n"
              "GTCLSH far F\n"
              "GTCLSH not finite F\n"
              // The shell's end at y 3500 and the casing at y 3700.
              "GTCLRF 250 T\n"
              "GTCLRF 150 F\n"
              "GTCLRF inside F\n"
              "GTCLRF saddle inside T\n"
              "GTCLRF inside, first empty T\n"
              "GTCLRF inside, second empty F\n"
              // The run's head piece and the elbow; the elbow's own tree was
              // taken, so its tube is not offered.
              "GTBDTR /P100 33{29[57.15 647.6] 22[152.4 57.15 90 0]}\n"
              "after GTBDTR\n"
              "--- stacks\n"
              "stacks kept\n"
              "--- end\n");
}

// The bore under the hole modes, and the elbow's torus from its catalogue
// figures evaluated for the elbow itself: its bend radius, bore and angle.
TEST_F(ElementGeometryOnAbc, HoleModesAndTheElbowsTorus) {
    std::vector<std::string> lines;
    checked_lines(&lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"  hole mode 1 5{29[500 3000] 29[400 2800]}",
                                               "  hole mode 2 33{29[500 3000]} 0",
                                               "/P100/EL1 4 10{10{22[152.4 57.15 90 0]}}"}));
}

}  // namespace
}  // namespace krv::testing
