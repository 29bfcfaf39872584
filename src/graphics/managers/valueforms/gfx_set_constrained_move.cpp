// The constrained-move and leg-length forms: a distance typed along the
// move mode, which the current mode manager turns into the handle's target
// under its own constraint (the pipe's leg, the routing vector) before the
// move is previewed or made.
#include <cmath>
#include <memory>
#include <string>

#include "graphics/drawlist/error_alerts.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/handles/gfx_resource_text.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_handle.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/valueforms/value_texts.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

V3_View* current_view() { return V3_ViewRegistry::instance().currentView(); }

// Selects which check of the current manager turns the distance into a target:
// checkConstrainedMove() for OFFSET, checkLegLength() for LEG_LENGTH.
enum class Constraint { OFFSET, LEG_LENGTH };

// The typed distance as a position the manager accepts. A text that is no
// distance is told apart from a distance the constraint refuses.
bool read_constrained(std::string_view text, Constraint constraint, const GFX_Movemode* mode, D3_Point& position) {
    double distance = 0.0;
    if (!gfx_read_distance(text, distance)) {
        krv_error_alert(147, 309);
        return false;
    }
    // Without a current manager, or with a null mode because no request has stored one, the
    // distance counts as refused and gets alert 311 rather than the 309 of unreadable text.
    GFX_GraphicsManager* manager = gfx_current_manager();
    D3_Point target;
    const bool taken = manager != nullptr && mode != nullptr &&
                       (constraint == Constraint::OFFSET
                            ? manager->checkConstrainedMove(distance, current_view(), *mode, target)
                            : manager->checkLegLength(distance, current_view(), *mode, target));
    // A target the manager accepted is still refused when a coordinate is infinite or not a
    // number, so such a point never reaches makeMove().
    if (!taken || !std::isfinite(target.x()) || !std::isfinite(target.y()) || !std::isfinite(target.z())) {
        krv_error_alert(147, 311);
        return false;
    }
    // Written only on success; after a failure the caller's point is as it was.
    position = target;
    return true;
}

void preview_at(GFX_SetValue& form, const D3_Point& position) {
    // The view is recentred and redrawn even when there is no manager to move anything. The move
    // is left open: endMove() and quitMove() belong to finish_at().
    if (GFX_GraphicsManager* manager = gfx_current_manager()) manager->makeMove(position, current_view());
    form.recentreView();
    pelvane::VRG_update(0);
}

void finish_at(GFX_SetValue& form, const D3_Point& position) {
    // Fetched once, so that the manager which makes the move is also the one that ends and quits
    // it, even if the current manager changes on the way.
    GFX_GraphicsManager* manager = gfx_current_manager();
    gfx_set_value_form_open(false);
    if (manager != nullptr) manager->makeMove(position, current_view());
    form.recentreView();
    if (manager != nullptr) {
        // The move is made at its final position first, then ended, then quit; the redraw comes
        // last so that it shows the finished state.
        manager->endMove();
        manager->quitMove();
    }
    pelvane::VRG_update(0);
}

}  // namespace

// ---- Constrained move -------------------------------------------------------------------------

GFX_SetConstrainedMove::GFX_SetConstrainedMove() : GFX_SetValue("GFXSETCONSTRAINEDMOVE") {}
GFX_SetConstrainedMove::~GFX_SetConstrainedMove() = default;

void GFX_SetConstrainedMove::bindGadget(int32_t gadget, std::string_view full_name) {
    GFX_SetValue::bindGadget(gadget, full_name);
}

void GFX_SetConstrainedMove::request(const GFX_Movemode& mode) {
    // The selection is tested first, so with nothing movable the form is not shown at all. Either
    // failure goes through cancel() and leaves the stored mode untouched.
    if (!GFX_SelectedObjects::instance().isMovable() || !show()) {
        cancel();
        return;
    }
    keepMode();
    gfx_set_value_form_open(true);
    setText("OFFSET", "0");
    setActive("OFFSET", true);
    // A copy, since read() needs the mode on every later preview and apply, after the caller's
    // reference may have ended.
    mode_ = mode.clone();
    saveView();
    pelvane::VRG_update(0);
}

bool GFX_SetConstrainedMove::read(D3_Point& position) const {
    return read_constrained(text("OFFSET"), Constraint::OFFSET, mode_.get(), position);
}

bool GFX_SetConstrainedMove::preview() {
    if (closedForOtherMode()) return false;
    D3_Point position;
    // read() has already alerted the user, so a plain false is enough here and in apply().
    if (!read(position)) return false;
    preview_at(*this, position);
    return true;
}

bool GFX_SetConstrainedMove::apply() {
    if (closedForOtherMode()) return false;
    D3_Point position;
    if (!read(position)) return false;
    // The position is worked out from the field before the form is hidden; a refused distance
    // returns earlier and leaves the form up for another try.
    hide();
    finish_at(*this, position);
    return true;
}

// ---- Leg length -------------------------------------------------------------------------------

GFX_SetLegLength::GFX_SetLegLength() : GFX_SetValue("GFXSETLEGLENGTH") {}
GFX_SetLegLength::~GFX_SetLegLength() = default;

void GFX_SetLegLength::bindGadget(int32_t gadget, std::string_view full_name) {
    GFX_SetValue::bindGadget(gadget, full_name);
}

void GFX_SetLegLength::request(const GFX_Movemode& mode) {
    if (!GFX_SelectedObjects::instance().isMovable() || !show()) {
        cancel();
        return;
    }
    keepMode();
    gfx_set_value_form_open(true);
    // Along quick routing's routing vector the length is the distance the
    // handle goes, not the leg's.
    const bool explicit_distance = mode == GFX_QP_Movemodes::QP_RoutingVector();
    if (form_gadget_ != 0) {
        kandor::UI_set_char(form_gadget_, kandor::property::kLabel,
                            gfx_resource_text(explicit_distance ? "ID_PRESENTATION_EXPLICIT_DISTANCE"
                                                                : "ID_PRESENTATION_LEG_LENGTH",
                                              {}));
    }
    // Each request starts again from zero, so a length typed for an earlier handle is not carried
    // over.
    setText("LENGTH", "0");
    setActive("LENGTH", true);
    mode_ = mode.clone();
    saveView();
    pelvane::VRG_update(0);
}

bool GFX_SetLegLength::read(D3_Point& position) const {
    // Shares the reading and the alerts with the constrained move; the field name and the
    // LEG_LENGTH check are what differ.
    return read_constrained(text("LENGTH"), Constraint::LEG_LENGTH, mode_.get(), position);
}

bool GFX_SetLegLength::preview() {
    if (closedForOtherMode()) return false;
    D3_Point position;
    if (!read(position)) return false;
    preview_at(*this, position);
    return true;
}

bool GFX_SetLegLength::apply() {
    if (closedForOtherMode()) return false;
    D3_Point position;
    if (!read(position)) return false;
    hide();
    // Runs after hide() and uses the position already read, so nothing depends on the form's text
    // any more.
    finish_at(*this, position);
    return true;
}

}  // namespace krv
