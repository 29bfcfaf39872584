// SGDRAW on the sample project ABC: the trees that the geometry back end
// builds for equipment primitives, drawn into each element's segment of the
// draw list's forest with the labels of the draw list's callback. The
// segments stand alone under (1, 0), so their boxes are in the frame of the
// elements' owner.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/kernel/interface/current_element_calls.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/modeller/gm_forms_trees.h"
#include "graphics/drawlist/build/item_primitives.h"
#include "graphics/drawlist/css/frame_matrix.h"
#include "graphics/drawlist/drawlist_start.h"
#include "platform/pelvane/pelvane.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

using Name = std::array<int32_t, 2>;

// The primitive lines of the segment in the tree dump, with the data and
// the world box.
std::string dumped_primitives(const Name& segment) {
    const std::string dump = pelvane::pelvane_dump_tree();
    const std::string head = "segment " + std::to_string(segment[0]) + " " + std::to_string(segment[1]) + " ";
    std::string text;
    bool inside = false;
    std::size_t start = 0;
    while (start < dump.size()) {
        const std::size_t end = dump.find('\n', start);
        std::string line = dump.substr(start, end - start);
        start = end == std::string::npos ? dump.size() : end + 1;
        line.erase(0, line.find_first_not_of(' '));
        if (line.rfind("segment ", 0) == 0) inside = line.rfind(head, 0) == 0;
        else if (inside && line.rfind("primitive ", 0) == 0) text += "\n  " + line;
    }
    return text.empty() ? " none" : text;
}

std::string drawn(const char* element, int32_t type) {
    const Name name = sample_element(element);
    pelvane::GLGOTO({1, 0});
    SEGNEW(name);
    DGOTO(name);
    std::array<float, 12> transform{};
    int32_t id = 0;
    ovx_push_geometry_callback(DEWANT);
    GTGEOM(id, transform);
    ovx_pop_geometry_callback();
    if (id == 0) return std::string(element) + ": no tree";
    // The element's segment carries the element transform, as the model
    // builder leaves it.
    set_segment_matrix(name, transform);
    pelvane::GLGOTO(name);
    SGDRAW(id, transform, type, true, true);
    GMRTRE(id);
    return std::string(element) + ":" + dumped_primitives(name);
}

int item_checks() {
    put_line("--- checks");
    start_draw_list();
    put_line(drawn("/SADDLE1", name_code("BOX")));
    put_line(drawn("/SHELL", name_code("CYLI")));
    put_line("--- end");
    return 0;
}

class ItemPrimitivesOnAbc : public ProjectCommands {};

TEST_F(ItemPrimitivesOnAbc, EquipmentPrimitivesAndTheirHoles) {
    const Outcome outcome = check_on_design(item_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              // Boxes in the vessel's frame: the saddle below one end of the
              // shell, the hole inside the shell along its axis.
              "/SADDLE1:\n"
              "  primitive 1 identifier 100 42 aux - data 120 800 1000 box -1060 -400 0 -940 400 1000\n"
              "/SHELL:\n"
              "  primitive 2 identifier 100 42 aux - data 500 3000 box -1500 -500 1000 1500 500 2000\n"
              "  primitive 52 identifier 100 42 aux - data 400 2800 box -1400 -400 1100 1400 400 1900\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
