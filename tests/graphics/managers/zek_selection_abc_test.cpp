// SELECTION objects of the macro language typed into the module on ABC in
// the navigate mode: sets of their own, copied to the views' selection,
// descendants added without highlight, and references that name nothing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/segments/gfx_segment.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/selection/zek_selection.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "platform/pelvane/pelvane.h"
#include "project_commands_fixture.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"
#include "ui/forms/input_modes.h"

namespace krv::testing {
namespace {

void type(std::string_view line) {
    check_output_line(std::string("> ") + std::string(line));
    type_command_line(line);
}

int32_t object_edge_colour(std::string_view name) {
    gfx_goto_segment(sample_element(name));
    return pelvane::VRG_get_attribute(segment_attribute::EDGE_COLOUR);
}

int selection_object_checks() {
    start_draw_list();
    SETMOD(QRYMOD() | 1);
    gfx_register_selection_object();
    GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NAVIGATE);
    const std::array<int32_t, 2> zone = sample_element("/ZONEG");
    std::unique_ptr<MUVO_Element> drawn(MUVO_Element::currentFactory()->asMUVOElement(zone.data()));
    KRV_DrawList::instance()->add(drawn.get());
    check_output_line("--- checks");
    for (const std::string_view line : {
             "!s = object SELECTION()",
             "!e = !s.getselection()",
             "q var !e.size()",
             "q var !s.valid()",
             "q var !s.isselectionmodifiable()",
             "/PUMP",
             "!p = !!CE",
             "!r = !s.add(!p)",
             "!r = !s.add(!p)",
             "!e = !s.getselection()",
             "q var !e.size()",
             "/CASING",
             "q var !s.inselection(!!CE)",
             "!x = !s.selected(!!CE)",
             "!d = (!x.ref1 - !p.ref1) + (!x.ref2 - !p.ref2)",
             "q var !d",
             "!b = !!CE",
             "!b.ref1 = -2147483648",
             "!s.addconnected(!b)",
             "q var !s.inselection(!b)",
             "!s.remove(!b)",
             "/ZONEG",
             "!s.addoffspring(!!CE)",
             "!e = !s.getselection()",
             "q var !e.size()",
             "!a = !s.ancestors(!p)",
             "q var !a.size()",
             "!g = object SELECTION()",
             "!g.getall()",
             "!g.getall()",
             "!e = !g.getselection()",
             "q var !e.size()",
         }) {
        type(line);
    }
    check_output_line("the views' selection " + std::to_string(GFX_SelectedObjects::instance().size()) +
                      ", /VESSEL edge colour " + std::to_string(object_edge_colour("/VESSEL")));
    type("!s.setcurrent()");
    check_output_line("the views' selection " + std::to_string(GFX_SelectedObjects::instance().size()) +
                      ", /VESSEL edge colour " + std::to_string(object_edge_colour("/VESSEL")));
    return 0;
}

class SelectionObjectOnAbc : public ProjectCommands {};

// A new set is empty and valid; ADD keeps one entry per element; a member
// is in the set through its significant element; a reference whose first
// word is the most negative number has no absolute value and names
// nothing; ADDOFFSPRING adds /ZONEG's significant members without
// highlighting them; SETCURRENT makes the set the views' selection, of
// which what is on the draw list stays, highlighted: all six, the pipes
// through their branches' entries.
TEST_F(SelectionObjectOnAbc, MacrosBuildAndInspectSetsOfTheirOwn) {
    const Outcome outcome = check_on_design(selection_object_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string no_element = "(147,303) The reference names no element\n";
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "> !s = object SELECTION()\n"
              "> !e = !s.getselection()\n"
              "> q var !e.size()\n\n<REAL> 0\n"
              "> q var !s.valid()\n\n<BOOLEAN> TRUE\n"
              "> q var !s.isselectionmodifiable()\n\n<BOOLEAN> TRUE\n"
              "> /PUMP\n"
              "> !p = !!CE\n"
              "> !r = !s.add(!p)\n"
              "> !r = !s.add(!p)\n"
              "> !e = !s.getselection()\n"
              "> q var !e.size()\n\n<REAL> 1\n"
              "> /CASING\n"
              "> q var !s.inselection(!!CE)\n\n<BOOLEAN> TRUE\n"
              "> !x = !s.selected(!!CE)\n"
              "> !d = (!x.ref1 - !p.ref1) + (!x.ref2 - !p.ref2)\n"
              "> q var !d\n\n<REAL> 0\n"
              "> !b = !!CE\n"
              "> !b.ref1 = -2147483648\n"
              "> !s.addconnected(!b)\n" + no_element + "!s.addconnected(!b)\n" + no_element +
              "> q var !s.inselection(!b)\n\n<BOOLEAN> Unset\n"
              "> !s.remove(!b)\n" + no_element + "!s.remove(!b)\n" + no_element +
              "> /ZONEG\n"
              "> !s.addoffspring(!!CE)\n"
              "> !e = !s.getselection()\n"
              "> q var !e.size()\n\n<REAL> 6\n"
              "> !a = !s.ancestors(!p)\n"
              "> q var !a.size()\n\n<REAL> 1\n"
              "> !g = object SELECTION()\n"
              "> !g.getall()\n"
              "> !g.getall()\n"
              "> !e = !g.getselection()\n"
              "> q var !e.size()\n\n<REAL> 6\n"
              "the views' selection 0, /VESSEL edge colour 0\n"
              "> !s.setcurrent()\n"
              "the views' selection 6, /VESSEL edge colour " + std::to_string(kGfxMovableHighlight) + "\n");
}

}  // namespace
}  // namespace krv::testing
