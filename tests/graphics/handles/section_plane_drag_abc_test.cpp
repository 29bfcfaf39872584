// A user's drag of a section plane's handle on ABC, through the view's
// events as a hand makes them: /SP1 picked whole in a top view one
// millimetre a pixel, its X arm dragged 200 pixels in steps of 10 and
// released. The points move by the total, rounded to the increment, not by
// each step's rounding; the outline follows; one undo puts the points, the
// selection and the edit kind back. A drag across the arm moves nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "database/objects/undo/undo_entries.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/handles/section_planes/gfx_sp_elements.h"
#include "graphics/handles/section_planes/gfx_sp_frame_of_ref.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/views/v3_event.h"
#include "graphics/managers/views/v3_handle_event_state.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "tests/graphics/managers/abc_top_view.h"

namespace krv::testing {
namespace {

// The planes drawn in a fixed box round /SP1, as the mode draws them in
// the box of the displayed model.
class SpDragBoxedPlanes : public GFX_SP_GraphicsManager {
public:
    D3_Limits planeLimits() const override { return D3_Limits(D3_Point(3000, 2000, 0), D3_Point(7000, 6000, 1000)); }
};

DB_Element sp_drag_named(std::string_view name) {
    const std::array<int32_t, 2> words = sample_element(name);
    return DB_Element(DB_Ref(words[0], words[1]));
}

std::string sp_drag_points(const DB_Element& plane) {
    std::ostringstream out;
    for (DB_Element p = plane->mrbFirstMember(); p.isOK(); p = p->mrbNext()) {
        const D3_Point at = MUVO_SectionElement(p).getPosition();
        out << "(" << std::lround(at.x()) << " " << std::lround(at.y()) << " " << std::lround(at.z()) << ")";
    }
    return out.str();
}

std::string sp_drag_selection() {
    MUVO_ElementList list;
    GFX_SelectedObjects::instance().getSelectedObjects(list);
    std::string text = "[";
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) {
        text += (text.size() > 1 ? " " : "") + e->getType();
    }
    return text + "]";
}

V3_View* sp_drag_view() { return V3_ViewRegistry::instance().currentView(); }
void sp_drag_send(const V3_Event& event) { V3_ViewRegistry::instance().currentEntry()->handleEvent(event); }

// Looks straight down at the point, radius millimetres from the centre to
// the edge of the 400-pixel view: 200 is one millimetre a pixel.
void sp_drag_look_at(int32_t view, const D3_Point& at, float radius) {
    const auto x = static_cast<float>(at.x());
    const auto y = static_cast<float>(at.y());
    FSG3LM(view, Limits6{x - radius, x + radius, y - radius, y + radius, -10, 2000});
    V3THRU(view, Vector3{x, y, 0.0F});
    V3RANG(view, 4.0F * radius);
    V3RADI(view, radius);
    sp_drag_view()->mapView();
    pelvane::VRG_update(0);
}

// The rows and columns the plane's segments cover, looked at from above
// its middle at 10 mm a pixel.
std::string sp_drag_outline_box(int32_t view, const DB_Element& plane) {
    sp_drag_look_at(view, D3_Point(5000, 4000, 0), 2000.0F);
    pelvane::ViewPicture picture;
    pelvane::pelvane_view_picture(HGETI1(view, view3d_word::VIEW_NUMBER), picture);
    const std::array<int32_t, 2> own = gfx_sp_segment_of(plane);
    int32_t left = picture.width, right = -1, top = picture.height, bottom = -1;
    for (int32_t y = 0; y < picture.height; ++y) {
        for (int32_t x = 0; x < picture.width; ++x) {
            const pelvane::PixelId& id = picture.ids[static_cast<std::size_t>(y * picture.width + x)];
            if (pelvane::VRG_query_exist(id.segment) == 0) continue;
            bool mine = id.segment[0] == own[0] && id.segment[1] == own[1];
            pelvane::VRG_goto(id.segment);
            pelvane::SegmentName up{};
            if (!mine && pelvane::VRG_goto_segment(segment_navigation::OWNER, up) != 0)
                mine = up[0] == own[0] && up[1] == own[1];
            if (!mine) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return "nowhere";
    return "rows " + std::to_string(top) + "-" + std::to_string(bottom) + ", columns " + std::to_string(left) + "-" +
           std::to_string(right);
}

// The view's centre is kSpDragBack pixels out along the X arm from the
// handle's origin, so that a drag of 200 pixels out along it stays in the
// view and clear of its panning edges.
constexpr int32_t kSpDragBack = 120;

// How far out from the handle's origin a pixel of its X arm lies, along
// the arm's way across the screen (sx, sy), clear of the origin's parts.
int32_t sp_drag_x_arm_pixel(GFX_SP_GraphicsManager& m, int32_t sx, int32_t sy) {
    sp_drag_view()->mapView();
    pelvane::VRG_update(0);
    for (int32_t d = 20; d < kSpDragBack; ++d) {
        if (m.pickHandle(200 + sx * (d - kSpDragBack), 200 + sy * (d - kSpDragBack), sp_drag_view()) &&
            *m.frameOfRef()->getHandleMoveMode() == GFX_Movemode::XAxis()) {
            return d;
        }
    }
    return -1;
}

int sp_drag_checks() {
    const int32_t view = show_abc_top_view(5000.0F, 4000.0F, {});
    if (sp_drag_view() == nullptr) return 3;
    static MUVO_SP_ElementFactory planes;
    MUVO_Element::setFactory(&planes);
    auto* m = new SpDragBoxedPlanes;
    m->initialise();
    check_output_line("--- checks");
    const DB_Element sp1 = sp_drag_named("/SP1");
    m->drawPlanes(sp1->asPointer());
    check_output_line("outline at " + sp_drag_outline_box(view, sp1));

    // Picked whole: the plane and its points, the handle on the plane.
    const std::array<int32_t, 2> segment = gfx_sp_segment_of(sp1);
    GFX_SelectedObjects::instance().doSelection(segment.data(), NOUN_WORL, GFX_SelectionFlags());
    m->makeHandleOnItem(sp_drag_view());
    if (m->spFrame() == nullptr) return 4;
    const D3_Point origin = m->spFrame()->origin();
    const D3_Vector x_axis = m->spFrame()->xAxis();
    check_output_line("kind " + std::to_string(m->editMode()) + ", X axis (" + std::to_string(std::lround(x_axis.x())) +
                      " " + std::to_string(std::lround(x_axis.y())) + " " + std::to_string(std::lround(x_axis.z())) +
                      "), selection " + sp_drag_selection());
    sp_drag_look_at(view, origin + x_axis * kSpDragBack, 200.0F);
    // Looked at from above, model X runs right and model Y up the screen.
    const int32_t sx = static_cast<int32_t>(std::lround(x_axis.x()));
    const int32_t sy = -static_cast<int32_t>(std::lround(x_axis.y()));
    const int32_t out = sp_drag_x_arm_pixel(*m, sx, sy);
    check_output_line(std::string("x arm found: ") + (out > 0 ? "yes" : "no"));
    if (out < 0) return 5;

    // The pointer d pixels out along the arm and across pixels to its side.
    const auto send = [&](int32_t d, int32_t kind, int32_t across = 0) {
        sp_drag_send({200 + sx * (d - kSpDragBack) - sy * across, 200 + sy * (d - kSpDragBack) + sx * across, kind, 0,
                      view_button::LEFT});
    };
    // The plane's X axis is its first strip's normal, down the screen: a drag
    // across the arm is no move along it.
    send(out, view_event::PRESS);
    for (int32_t across = 5; across <= 105; across += 10) send(out, view_event::DRAG, across);
    send(out, view_event::RELEASE, 105);
    check_output_line("dragged across the arm: " + sp_drag_points(sp1));

    // Steps of 10 pixels, each far below the increment of 50.
    send(out, view_event::PRESS);
    for (int32_t d = out + 5; d < out + 200; d += 10) send(d, view_event::DRAG);
    send(out + 200, view_event::DRAG);
    send(out + 200, view_event::RELEASE);
    check_output_line("dragged 200: " + sp_drag_points(sp1));
    check_output_line("outline at " + sp_drag_outline_box(view, sp1));

    const int32_t undone = UMUNDO();
    check_output_line("undo " + std::to_string(undone) + ": " + sp_drag_points(sp1) + ", kind " +
                      std::to_string(m->editMode()) + ", selection " + sp_drag_selection());
    check_output_line("outline at " + sp_drag_outline_box(view, sp1));
    return 0;
}

class SectionPlaneDragOnAbc : public ProjectCommands {};

TEST_F(SectionPlaneDragOnAbc, SmallDragStepsMoveTheWholePlaneByTheTotalAsOneUndoStep) {
    const Outcome outcome = check_on_design(sp_drag_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "outline at rows 99-300, columns 93-300\n"
              "kind 0, X axis (0 -1 0), selection [SPLA WPOS WPOS WPOS]\n"
              "x arm found: yes\n"
              "dragged across the arm: (4000 3000 0)(6000 3000 0)(6000 5000 0)\n"
              // 200 along the plane's X axis: 20 rows down at 10 mm a pixel.
              "dragged 200: (4000 2800 0)(6000 2800 0)(6000 4800 0)\n"
              "outline at rows 120-320, columns 93-300\n"
              "undo 1: (4000 3000 0)(6000 3000 0)(6000 5000 0), kind 0, selection [SPLA WPOS WPOS WPOS]\n"
              "outline at rows 99-300, columns 93-300\n")
        << outcome.out << outcome.err;
}

}  // namespace
}  // namespace krv::testing
