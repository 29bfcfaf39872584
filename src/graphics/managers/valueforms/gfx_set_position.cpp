// The position and offset forms: a typed position, or an offset in the
// handle's axes, for the handle or the selection, previewed or applied.
#include <cmath>
#include <string>

#include "geometry/values/distance_formatter.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/valueforms/value_texts.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

// Turns typed coordinates into a move of the handle or the selection through the current graphics
// manager. A request fills the form, enables the fields the move mode allows and saves the view;
// preview and apply then read the fields and pass a position to hand_on, which moves, re-centres
// and, for apply, ends the move. Both forms share the axis table, the move test and hand_on, and
// differ in how read builds the position: from signed coordinates, or from an offset put through
// the handle's transform.
struct AxisFields {
    std::string_view sign;
    std::string_view value;
    std::string_view offset;
    const GFX_Movemode& (*axis)();
    const GFX_Movemode& (*plane1)();
    const GFX_Movemode& (*plane2)();
};

// Each row pairs an axis with the two planes that contain it, and row i must match component i of
// the point. PlanarYZ, for example, stands in the second and third rows, so it frees Y and Z and
// leaves X locked.
const AxisFields kAxes[3] = {
    {"EWCYC", "EWPOS", "XMOVE", &GFX_Movemode::XAxis, &GFX_Movemode::PlanarXY, &GFX_Movemode::PlanarZX},
    {"NSCYC", "NSPOS", "YMOVE", &GFX_Movemode::YAxis, &GFX_Movemode::PlanarXY, &GFX_Movemode::PlanarYZ},
    {"UDCYC", "UDPOS", "ZMOVE", &GFX_Movemode::ZAxis, &GFX_Movemode::PlanarYZ, &GFX_Movemode::PlanarZX},
};

// Whether the move mode moves along the axis.
bool moves_along(const AxisFields& axis, const GFX_Movemode& mode) {
    return mode == GFX_Movemode::PtToPt() || mode == axis.axis() || mode == axis.plane1() || mode == axis.plane2();
}

double component(const D3_Point& p, int32_t i) { return i == 0 ? p.x() : i == 1 ? p.y() : p.z(); }

// A move the form stands for: typed for the handle, or for a selection that
// can move.
bool may_move(bool for_handle) { return for_handle || GFX_SelectedObjects::instance().isMovable(); }

// The typed position handed on; the move ended when final.
bool hand_on(GFX_SetValue& form, bool read, const D3_Point& position, bool final) {
    // A field that does not read stops here, before the flag, the manager or the view is touched.
    if (!read) return false;
    GFX_GraphicsManager* manager = gfx_current_manager();
    V3_View* view = V3_ViewRegistry::instance().currentView();
    // Cleared ahead of makeMove, so code asking gfx_value_form_open during the final move gets
    // false; a preview leaves the flag set.
    if (final) gfx_set_value_form_open(false);
    if (manager != nullptr) manager->makeMove(position, view);
    // Has to follow makeMove, because it takes the distance moved from the feature transform.
    form.recentreView();
    if (final && manager != nullptr) {
        manager->endMove();
        manager->quitMove();
    }
    pelvane::VRG_update(0);
    return true;
}

}  // namespace

GFX_SetPosition::GFX_SetPosition() : GFX_SetValue("GFXSETPOSITION") {}

void GFX_SetPosition::bindGadget(int32_t gadget, std::string_view full_name) {
    GFX_SetValue::bindGadget(gadget, full_name);
}

void GFX_SetPosition::request(const D3_Point& position, const GFX_Movemode& mode, bool for_handle) {
    // When show fails or the selection cannot move, cancel clears the open flag and quits the
    // handle event, so no half-started move stays behind.
    if (!may_move(for_handle) || !show()) {
        cancel();
        return;
    }
    gfx_set_value_form_open(true);
    setTitle(gfx_resource_text(for_handle ? "ID_PRESENTATION_SET_POSITION_OF_HANDLE"
                                          : "ID_PRESENTATION_SET_POSITION_OF_SELECTION",
                               {}));
    const DistanceFormatter distances;
    for (int32_t i = 0; i < 3; ++i) {
        const double value = component(position, i);
        // The sign goes to the choice and the magnitude to the text: -1250 sets choice 1 and shows
        // 1250, while zero takes choice 0. read puts the two together again.
        setChoice(kAxes[i].sign, value >= 0.0 ? 0 : 1);
        setText(kAxes[i].value, distances.format(std::fabs(value)));
        // Enabled first because the form object is reused, and an earlier request may have left
        // this field inactive.
        setActive(kAxes[i].value, true);
        if (!moves_along(kAxes[i], mode)) setActive(kAxes[i].value, false);
    }
    // Saved before the first preview, so cancel and re-centring start from the view and handle as
    // they were on opening.
    saveView();
    pelvane::VRG_update(0);
}

bool GFX_SetPosition::read(D3_Point& position) const {
    double values[3] = {};
    for (int32_t i = 0; i < 3; ++i) {
        // Inactive fields are read too; they still hold the coordinate the request put there,
        // which keeps a locked axis in place. The caller's position is set once all three fields
        // have read.
        if (!gfx_read_distance(text(kAxes[i].value), values[i])) return false;
        if (choice(kAxes[i].sign) == 1) values[i] = -values[i];
    }
    position = D3_Point(values[0], values[1], values[2]);
    return true;
}

bool GFX_SetPosition::preview() {
    D3_Point position;
    const bool read_ok = read(position);
    return hand_on(*this, read_ok, position, false);
}

bool GFX_SetPosition::apply() {
    D3_Point position;
    const bool read_ok = read(position);
    // Hidden after a successful read, so a bad entry leaves the form open for correction.
    if (read_ok) hide();
    return hand_on(*this, read_ok, position, true);
}

GFX_SetOffset::GFX_SetOffset() : GFX_SetValue("GFXSETOFFSET") {}

void GFX_SetOffset::bindGadget(int32_t gadget, std::string_view full_name) {
    GFX_SetValue::bindGadget(gadget, full_name);
}

void GFX_SetOffset::request(const GFX_Movemode& mode, bool for_handle) {
    if (!may_move(for_handle) || !show()) {
        cancel();
        return;
    }
    gfx_set_value_form_open(true);
    setTitle(gfx_resource_text(for_handle ? "ID_PRESENTATION_MOVE_HANDLE" : "ID_PRESENTATION_MOVE_SELECTION", {}));
    for (const AxisFields& axis : kAxes) {
        // Zero in each field means an inactive axis adds nothing to the offset when read takes all
        // three.
        setText(axis.offset, "0");
        setActive(axis.offset, false);
        if (moves_along(axis, mode)) setActive(axis.offset, true);
    }
    saveView();
    pelvane::VRG_update(0);
}

bool GFX_SetOffset::read(D3_Point& position) const {
    double values[3] = {};
    for (int32_t i = 0; i < 3; ++i) {
        if (!gfx_read_distance(text(kAxes[i].offset), values[i])) return false;
    }
    GFX_GraphicsManager* manager = gfx_current_manager();
    const D3_Transform handle = manager != nullptr ? manager->handleTransform() : D3_Transform();
    // The offset is a point in the handle's own axes, so the transform both turns and shifts it.
    // With the handle at (100, 0, 0) and its X axis along world Y, an X offset of 10 gives (100,
    // 10, 0).
    position = handle.apply(D3_Point(values[0], values[1], values[2]));
    return true;
}

bool GFX_SetOffset::preview() {
    D3_Point position;
    const bool read_ok = read(position);
    return hand_on(*this, read_ok, position, false);
}

bool GFX_SetOffset::apply() {
    D3_Point position;
    const bool read_ok = read(position);
    // The read comes before hiding, and hiding before the final move, in the same order as the
    // position form.
    if (read_ok) hide();
    return hand_on(*this, read_ok, position, true);
}

}  // namespace krv
