// The direction form: a typed direction for an axis of the handle.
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

// A request for the handle passes whatever is selected; any other needs a movable selection.
bool may_turn(bool for_handle) { return for_handle || GFX_SelectedObjects::instance().isMovable(); }

}  // namespace

GFX_SetDirection::GFX_SetDirection() : GFX_SetValue("GFXSETDIRECTION") {}

void GFX_SetDirection::bindGadget(int32_t gadget, std::string_view full_name) {
    GFX_SetValue::bindGadget(gadget, full_name);
}

void GFX_SetDirection::request(std::string_view title, bool for_handle, const D3_Vector& direction) {
    if (!may_turn(for_handle)) {
        cancel();
        return;
    }
    // Saved before the form is shown, while the overload taking a mode saves it afterwards; a
    // failed show() here therefore cancels with the view already saved.
    saveView();
    if (!show()) {
        cancel();
        return;
    }
    gfx_set_value_form_open(true);
    setTitle(title);
    setText("DIRECTION", DistanceFormatter().formatVector(direction));
    pelvane::VRG_update(0);
}

void GFX_SetDirection::request(const GFX_Movemode& mode, bool for_handle, const D3_Vector& direction) {
    if (!may_turn(for_handle) || !show()) {
        cancel();
        return;
    }
    gfx_set_value_form_open(true);
    saveView();
    // Any mode that is neither the X nor the Y axis gets the Z axis title, so a caller must pass
    // one of the three axis modes for the title to be right.
    const char* key = mode == GFX_Movemode::XAxis()   ? "ID_PRESENTATION_ENTER_DIRECTION_FOR_X_AXIS"
                      : mode == GFX_Movemode::YAxis() ? "ID_PRESENTATION_ENTER_DIRECTION_FOR_Y_AXIS"
                                                      : "ID_PRESENTATION_ENTER_DIRECTION_FOR_Z_AXIS";
    setTitle(gfx_resource_text(key, {}));
    setText("DIRECTION", DistanceFormatter().formatVector(direction));
    pelvane::VRG_update(0);
}

bool GFX_SetDirection::read(D3_Vector& direction) const { return gfx_read_direction(text("DIRECTION"), direction); }

bool GFX_SetDirection::preview() {
    D3_Vector direction;
    if (!read(direction)) return false;
    if (GFX_GraphicsManager* manager = gfx_current_manager()) {
        // Passes a direction, not a position as the constrained forms do, so this picks the
        // overload of makeMove() that takes a D3_Vector.
        manager->makeMove(direction, V3_ViewRegistry::instance().currentView());
    }
    pelvane::VRG_update(0);
    return true;
}

bool GFX_SetDirection::apply() {
    D3_Vector direction;
    if (!read(direction)) return false;
    // Reached only with a direction that could be read; otherwise the form stays open with its
    // text. The form is closed even when there is no manager to take the direction.
    gfx_set_value_form_open(false);
    hide();
    if (GFX_GraphicsManager* manager = gfx_current_manager()) {
        manager->makeMove(direction, V3_ViewRegistry::instance().currentView());
        manager->endMove();
        manager->quitMove();
    }
    return true;
}

// Checks the pattern of letters and numbers without working out a direction. "N 45 W 30 U" passes:
// each number stands between two letters and a letter ends the text. "N 45" fails because it ends
// in a number, "N W" because no number separates the letters, and an empty text because no letter
// was seen.
bool GFX_SetDirection::checkDirectionText(std::string_view text) {
    bool used[3] = {false, false, false};
    bool letter_used = false;
    bool awaiting_number = false;
    bool number_may_follow = false;
    char previous = ' ';
    for (const char c : text) {
        const char upper = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        // Opposite letters share a slot in used, so "N 45 S" is refused just like "N 45 N". Small
        // letters count as capitals.
        const int32_t pair = (upper == 'E' || upper == 'W')   ? 0
                             : (upper == 'N' || upper == 'S') ? 1
                             : (upper == 'U' || upper == 'D') ? 2
                                                              : -1;
        // Skipped, but remembered in previous: a space ends a run of digits while a point lets it
        // go on, so "45.5" stays one number.
        if (c == ' ' || c == '.') {
            previous = c;
            continue;
        }
        if (pair >= 0) {
            if (used[pair] || awaiting_number) return false;
            used[pair] = true;
            letter_used = true;
            awaiting_number = true;
            number_may_follow = true;
        } else if (c == '-') {
            if (!number_may_follow) return false;
        } else if (c >= '0' && c <= '9') {
            // A digit needs an earlier letter and must either start the number due after it or
            // continue one. In "N 45 5" the last 5 follows a space with the number already given,
            // so it is refused.
            if (!letter_used || !(number_may_follow || previous != ' ')) return false;
            number_may_follow = false;
            awaiting_number = false;
        } else {
            return false;
        }
        previous = c;
    }
    // Still true only when no digit has come since the last letter, which is how a text ending in
    // a letter is recognised.
    return number_may_follow;
}

}  // namespace krv
