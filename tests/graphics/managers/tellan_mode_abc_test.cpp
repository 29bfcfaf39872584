// The Tellan mode on ABC: /VESSEL and /PUMP drawn, looked straight down one
// millimetre a pixel near the corner of their box, where the horizontal
// plane /S1-PP1 of /S1-PLANES (at U 1000) draws its outline in that box. Presses on the
// plane hand the view to the section-plane manager, a box selection or a
// pick of /PUMP back to the draw-list manager; what a release selects goes
// by its modifiers; the negative tags count as handles; the first entry
// leaves a linear increment of 1 for every mode.
#include <gtest/gtest.h>

#include <string>

#include "graphics/handles/section_planes/gfx_sp_elements.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/managers/modes/gfx_idl_graphics_manager.h"
#include "graphics/managers/modes/gfx_tellan_graphics_manager.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_event.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "tests/graphics/managers/abc_top_view.h"

namespace krv::testing {
namespace {

GFX_InteractionManager& interaction() { return *GFX_InteractionManager::instance(); }
V3_View* view() { return V3_ViewRegistry::instance().currentView(); }

// Model (x, y) is pixel (200 + x - cx, 200 - y + cy); /PUMP's casing
// (radius 300 round (5000, 4000)) covers pixel (350, 350).
constexpr float kCx = 4650.0F;
constexpr float kCy = 4150.0F;
constexpr int32_t kPumpX = 350, kPumpY = 350;
// The row that crosses the outline's west edge.
constexpr int32_t kPlaneRow = 100;

std::string selected() {
    MUVO_ElementList list;
    GFX_SelectedObjects::instance().getSelectedObjects(list);
    std::string names;
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) {
        names += (names.empty() ? "" : " ") + e->getDBName();
    }
    return "[" + names + "]";
}

std::string current_of(const GFX_Tellan_GraphicsManager& tellan) {
    if (tellan.currentManager() == &tellan.drawListManager()) return "draw list";
    if (tellan.currentManager() == &tellan.sectionPlaneManager()) return "section planes";
    return "other";
}

// The first pixel of the row whose pick is a section plane's segment.
int32_t plane_column(GFX_Tellan_GraphicsManager& tellan) {
    for (int32_t x = 0; x < 400; ++x) {
        std::array<int32_t, 2> segment{};
        if (view()->pickSegment(x, kPlaneRow, segment) && tellan.isSectionPlane(segment)) return x;
    }
    return -1;
}

V3_Event left(int32_t x, int32_t y, int32_t kind, int32_t modifiers = 0) {
    return {x, y, kind, modifiers, view_button::LEFT};
}

// A press and release on the plane through the section-plane state.
void click_plane(GFX_Tellan_GraphicsManager& tellan, int32_t x, int32_t modifiers) {
    V3_SectionPlaneEventState& state = *tellan.sectionPlaneState();
    state.start(view(), left(x, kPlaneRow, view_event::PRESS));
    state.handle(view(), left(x, kPlaneRow, view_event::RELEASE, modifiers));
}

std::string tagged(GFX_Tellan_GraphicsManager& tellan, int32_t tag, int32_t number) {
    pelvane::GLGOTO({0, 1000});
    pelvane::GLDFSG(pelvane::kChildSegment, {900, number});
    pelvane::GLSATT(pelvane::kAttributeTag, tag);
    return std::to_string(tag) + (tellan.isHandle({900, number}) ? " handle" : " not");
}

int tellan_checks() {
    const int32_t gadget = show_abc_top_view(kCx, kCy, {"/VESSEL", "/PUMP"});
    // Shaded, with the eye high above the plane at U 1000.
    V3RANG(gadget, 5000.0F);
    V3STYL(gadget, kShaded);
    check_output_line("--- checks");
    interaction().switchToHandle(interaction_mode::TELLAN);
    auto* found = dynamic_cast<GFX_Tellan_GraphicsManager*>(interaction().currentManager());
    if (found == nullptr) return 2;
    GFX_Tellan_GraphicsManager& tellan = *found;
    check_output_line("entered: mode " + std::to_string(interaction().currentMode()) + ", current " +
                      current_of(tellan) + ", modify " + (interaction().isModifyMode() ? "on" : "off"));
    // The outline in the box of the vessel and the pump.
    const std::array<int32_t, 2> pp1 = sample_element("/S1-PP1");
    tellan.sectionPlaneManager().drawPlaneIn3DView(MUVO_SectionElement(DB_Element(DB_Ref(pp1[0], pp1[1]))),
                                                   D3_Limits(D3_Point(4500, 500, 0), D3_Point(5500, 4300, 2200)));
    view()->mapView();
    pelvane::VRG_update(0);
    const int32_t x = plane_column(tellan);
    check_output_line(std::string("plane in the row: ") + (x >= 0 ? "yes" : "no"));
    if (x < 0) return 3;

    tellan.StopSelect(kPumpX, kPumpY, view(), false, false);
    check_output_line("pick of /PUMP: current " + current_of(tellan) + ", selected " + selected());
    std::array<int32_t, 2> pump{};
    std::array<int32_t, 2> plane{};
    view()->pickSegment(kPumpX, kPumpY, pump);
    view()->pickSegment(x, kPlaneRow, plane);
    const V3_Event press = left(x, kPlaneRow, view_event::PRESS);
    V3_SectionPlaneEventState& state = *tellan.sectionPlaneState();
    check_output_line(std::string("state takes the plane ") + (state.accepts(view(), press, plane) ? "yes" : "no") +
                      ", /PUMP " + (state.accepts(view(), press, pump) ? "yes" : "no"));
    state.start(view(), press);
    check_output_line("pressed on the plane: current " + current_of(tellan) + ", selected " + selected());
    state.handle(view(), left(x, kPlaneRow, view_event::RELEASE, 1));
    check_output_line("released with modifier 1: " + selected() + ", state " + std::to_string(state.state()));
    click_plane(tellan, x, 1);
    check_output_line("again with modifier 1: " + selected());
    click_plane(tellan, x, 2);
    click_plane(tellan, x, 4);
    check_output_line("with modifiers 2 and 4: " + selected());
    click_plane(tellan, x, 0);
    check_output_line("plain: " + selected());
    state.start(view(), press);
    state.handle(view(), {0, 0, view_event::KEY, 0, kViewEscapeKey});
    check_output_line("escape: state " + std::to_string(state.state()) + ", " + selected());

    tellan.makeHandleOnItem(view());
    const bool had_handle = tellan.sectionPlaneManager().frameOfRef() != nullptr;
    tellan.startBoxSelect(10, 10, view());
    check_output_line(std::string("box selection: handle before ") + (had_handle ? "yes" : "no") + ", after " +
                      (tellan.sectionPlaneManager().frameOfRef() != nullptr ? "yes" : "no") + ", current " +
                      current_of(tellan) + ", selected " + selected());
    tellan.cancelBoxSelect();

    std::string tags;
    int32_t number = 1;
    for (const int32_t tag : {-1, -2, -3, -4, -5, 0, 7}) {
        tags += (tags.empty() ? "" : ", ") + tagged(tellan, tag, number++);
    }
    check_output_line("tags: " + tags);

    GFX_SetIncrement& increments = GFX_SetIncrement::instance();
    increments.setLinearIncrement(50.0);
    interaction().switchToHandle(interaction_mode::NAVIGATE);
    interaction().switchToHandle(interaction_mode::TELLAN);
    check_output_line("entered again: increment " + std::to_string(static_cast<int>(increments.linearIncrement())));
    return 0;
}

// The first entry's increment holds in the other modes.
int increment_checks() {
    show_abc_top_view(kCx, kCy, {});
    check_output_line("--- checks");
    GFX_SetIncrement& increments = GFX_SetIncrement::instance();
    check_output_line("before: " + std::to_string(static_cast<int>(increments.linearIncrement())));
    interaction().switchToHandle(interaction_mode::TELLAN);
    interaction().switchToHandle(interaction_mode::MODEL_EDITOR);
    check_output_line("in mode " + std::to_string(interaction().currentMode()) + " after the Tellan mode: " +
                      std::to_string(static_cast<int>(increments.linearIncrement())) + ", fine " +
                      (increments.fineEnabled() ? "on" : "off"));
    return 0;
}

class TellanModeOnAbc : public ProjectCommands {};

TEST_F(TellanModeOnAbc, PressesOnPlanesAndBoxSelectionsChooseTheManager) {
    const Outcome outcome = check_on_design(tellan_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "entered: mode 6, current draw list, modify off\n"
              "plane in the row: yes\n"
              // The command window's answer to each pick that selects, as
              // Q NAME's.
              "\nNAME /PUMP\n"
              "pick of /PUMP: current draw list, selected [/PUMP]\n"
              "state takes the plane yes, /PUMP no\n"
              "pressed on the plane: current section planes, selected []\n"
              "\nNAME /S1-PP1\n"
              "released with modifier 1: [/S1-PP1], state 0\n"
              "again with modifier 1: []\n"
              "with modifiers 2 and 4: []\n"
              "\nNAME /S1-PP1\n"
              "plain: [/S1-PP1]\n"
              "escape: state 0, [/S1-PP1]\n"
              "box selection: handle before yes, after no, current draw list, selected []\n"
              "tags: -1 handle, -2 handle, -3 handle, -4 handle, -5 handle, 0 not, 7 not\n"
              // Only the first entry sets it.
              "entered again: increment 50\n")
        << outcome.out;
}

TEST_F(TellanModeOnAbc, TheFirstEntrySetsTheLinearIncrementForEveryMode) {
    const Outcome outcome = check_on_design(increment_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "before: 50\n"
              "in mode 2 after the Tellan mode: 1, fine off\n")
        << outcome.out;
}

}  // namespace
}  // namespace krv::testing
