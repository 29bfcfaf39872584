// The model editor on ABC, looked straight down on /PUMP at (5000, 4000, 0)
// one millimetre a pixel: the handle built when modify mode comes on, a
// drag of its X arrow rounded to the increment and written as one undo
// step, undone and done again with the selection and the handle; the
// nudges and the handle-only move.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "database/objects/undo/undo_manager.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/handles/gfx_handle.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/views/v3_event.h"
#include "graphics/managers/views/v3_handle_event_state.h"
#include "tests/graphics/managers/abc_top_view.h"

namespace krv::testing {
namespace {

GFX_InteractionManager& interaction() { return *GFX_InteractionManager::instance(); }
GFX_GraphicsManager& manager() { return *interaction().currentManager(); }
V3_View* view() { return V3_ViewRegistry::instance().currentView(); }

std::string point_text(const D3_Point& p) {
    std::ostringstream out;
    out << std::lround(p.x()) << " " << std::lround(p.y()) << " " << std::lround(p.z());
    return out.str();
}

std::string pump_at() { return point_text(D3_Point() + abc_element("/PUMP")->getTransform().shift()); }

std::string handle_at() {
    const GFX_FrameOfRef* frame = manager().frameOfRef();
    return frame != nullptr ? point_text(frame->origin()) : "none";
}

std::string selected() {
    MUVO_ElementList list;
    GFX_SelectedObjects::instance().getSelectedObjects(list);
    std::string names;
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) names += e->getDBName() + " ";
    return names;
}

void send(const V3_Event& event) { V3_ViewRegistry::instance().currentEntry()->handleEvent(event); }
void left_press(int32_t x, int32_t y) { send({x, y, view_event::PRESS, 0, view_button::LEFT}); }
void left_drag(int32_t x, int32_t y, int32_t modifiers = 0) { send({x, y, view_event::DRAG, modifiers, view_button::LEFT}); }
void left_release(int32_t x, int32_t y) { send({x, y, view_event::RELEASE, 0, view_button::LEFT}); }
void key(int32_t code) { send({200, 200, view_event::KEY, 0, code}); }

// A pixel of the X arrow on the line y = 200 out from the handle's origin.
int32_t x_arrow_pixel() {
    view()->mapView();
    pelvane::VRG_update(0);
    for (int32_t x = 201; x < 400; ++x) {
        if (manager().pickHandle(x, 200, view()) &&
            *manager().frameOfRef()->getHandleMoveMode() == GFX_Movemode::XAxis()) {
            return x;
        }
    }
    return -1;
}

// Pointer steps of 10 pixels along the line, as a hand drags.
void drag_along(int32_t from, int32_t to, int32_t modifiers = 0) {
    for (int32_t x = from + 5; x < to; x += 10) left_drag(x, 200, modifiers);
    left_drag(to, 200, modifiers);
}

int handle_drag_checks() {
    // Seen from above the ring about Y lies over the X arrow: the view is
    // tilted so that the arrow shows below it.
    show_abc_top_view(5000.0F, 4000.0F, {"/PUMP"}, -60.0F);
    check_output_line("--- checks");
    GFX_SelectionFlags flags;
    const std::array<int32_t, 2> pump = sample_element("/PUMP");
    GFX_SelectedObjects::instance().doSelection(pump.data(), NOUN_WORL, flags);
    interaction().setModifyMode(true);
    check_output_line("modify on: mode " + std::to_string(interaction().currentMode()) + ", handle at " + handle_at());
    const int32_t x = x_arrow_pixel();
    check_output_line(std::string("x arrow found: ") + (x > 200 ? "yes" : "no"));
    if (x < 0) return 1;

    // 137 mm along X, rounded to the increment 50.
    left_press(x, 200);
    drag_along(x, x + 137);
    left_release(x + 137, 200);
    check_output_line("dragged 137: pump " + pump_at() + ", handle " + handle_at());
    UndoManager::instance().undo();
    check_output_line("undone: pump " + pump_at() + ", selected " + selected() + ", handle " + handle_at());
    UndoManager::instance().redo();
    check_output_line("redone: pump " + pump_at() + ", handle " + handle_at());

    // A press and release with no motion starts nothing.
    const int32_t x2 = x_arrow_pixel();
    left_press(x2, 200);
    left_release(x2, 200);
    check_output_line("click on the arrow: pump " + pump_at());

    // A modifier held while dragging only moves the anchor.
    left_press(x2, 200);
    drag_along(x2, x2 + 80, 1);
    left_release(x2 + 80, 200);
    check_output_line("dragged with a modifier: pump " + pump_at());

    // Keypad plus nudges a whole increment, the up arrow a fine one.
    left_press(x2, 200);
    left_drag(x2 + 4, 200);
    key(handle_key::KEYPAD_PLUS);
    key(handle_key::UP);
    left_release(x2 + 4, 200);
    check_output_line("nudged + and up: pump " + pump_at());

    // H during a drag moves the handle alone.
    const int32_t x3 = x_arrow_pixel();
    const std::string handle_before = handle_at();
    left_press(x3, 200);
    left_drag(x3 + 5, 200);
    key(handle_key::H);
    drag_along(x3 + 5, x3 + 105);
    left_release(x3 + 105, 200);
    check_output_line("handle alone: pump " + pump_at() + ", handle moved " +
                      (handle_at() != handle_before ? "yes" : "no"));
    return 0;
}

class ModelEditorOnAbc : public ProjectCommands {};

TEST_F(ModelEditorOnAbc, AHandleDragMovesThePumpByIncrementsAsOneUndoStep) {
    const Outcome outcome = check_on_design(handle_drag_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "modify on: mode 2, handle at 5000 4000 0\n"
              "x arrow found: yes\n"
              "dragged 137: pump 5150 4000 0, handle 5150 4000 0\n"
              "undone: pump 5000 4000 0, selected /PUMP , handle 5000 4000 0\n"
              "redone: pump 5150 4000 0, handle 5150 4000 0\n"
              "click on the arrow: pump 5150 4000 0\n"
              "dragged with a modifier: pump 5150 4000 0\n"
              "nudged + and up: pump 5205 4000 0\n"
              "handle alone: pump 5205 4000 0, handle moved yes\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
