// The angle and distance forms: prompts whose typed value goes to the mode
// manager that asked for it, previewed (the form stays) or final.
#include <cstdio>
#include <string>

#include "geometry/values/distance_formatter.h"
#include "graphics/drawlist/error_alerts.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/valueforms/value_texts.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

// Always two decimals, padded to at least four characters: 7.5 gives "7.50" and 45 gives "45.00".
// A huge value is cut to the 63 characters that fit, since snprintf never writes past the buffer.
std::string two_places(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%4.2f", value);
    return text;
}

}  // namespace

// ---- Angle ------------------------------------------------------------------------------------

GFX_SetAngle::GFX_SetAngle() : GFX_SetValue("GFXSETANGLE") {}
GFX_SetAngle::~GFX_SetAngle() = default;

void GFX_SetAngle::bindGadget(int32_t gadget, std::string_view full_name) {
    GFX_SetValue::bindGadget(gadget, full_name);
}

// The callback is replaced before the form is shown, so it is the new one even when show() fails.
// In that case the form is not marked open and its texts stay as they were.
void GFX_SetAngle::request(std::string_view title, std::string_view prompt, Callback callback, double value) {
    callback_ = std::move(callback);
    keepMode();
    saveView();
    if (!show()) return;
    gfx_set_value_form_open(true);
    setTitle(title);
    if (const int32_t widget = gadget("ANGLE"); widget != 0) {
        kandor::UI_set_char(widget, kandor::property::kLabel, prompt);
    }
    setText("ANGLE", two_places(value));
    pelvane::VRG_update(0);
}

bool GFX_SetAngle::read(double& angle) const { return gfx_read_lone_number(text("ANGLE"), angle); }

bool GFX_SetAngle::preview() {
    if (closedForOtherMode()) return false;
    double angle = 0.0;
    // The order matters: the callback is called only with a number that was read, and only if one
    // is set. The false marks a preview. Unreadable text, a missing callback and a refused angle
    // all end in the same alert.
    if (!read(angle) || !callback_ || !callback_(angle, false)) {
        krv_error_alert(147, 309);
        return false;
    }
    pelvane::VRG_update(0);
    return true;
}

bool GFX_SetAngle::apply() {
    if (closedForOtherMode()) return false;
    double angle = 0.0;
    // The true marks the value as final. A failure returns before the form is marked closed and
    // hidden, so the user can correct the text and apply again.
    if (!read(angle) || !callback_ || !callback_(angle, true)) {
        krv_error_alert(147, 309);
        return false;
    }
    gfx_set_value_form_open(false);
    hide();
    return true;
}

// ---- Distance ---------------------------------------------------------------------------------

GFX_SetDistance::GFX_SetDistance() : GFX_SetValue("GFXSETDISTANCE") {}
GFX_SetDistance::~GFX_SetDistance() = default;

void GFX_SetDistance::bindGadget(int32_t gadget, std::string_view full_name) {
    GFX_SetValue::bindGadget(gadget, full_name);
}

void GFX_SetDistance::request(std::string_view title, std::string_view prompt, const GFX_Movemode& mode,
                              Callback callback, double value) {
    callback_ = std::move(callback);
    // The form keeps its own copy of the mode, because preview() and apply() hand it to the
    // callback long after this call, when the caller's object may be gone.
    mode_ = mode.clone();
    keepMode();
    saveView();
    if (!show()) return;
    gfx_set_value_form_open(true);
    setTitle(title);
    if (const int32_t widget = gadget("DISTANCE"); widget != 0) {
        kandor::UI_set_char(widget, kandor::property::kLabel, prompt);
    }
    // The value is written as formatted text and read() parses the field again, so applying
    // without an edit passes on the value as displayed, with whatever rounding the format brings.
    setText("DISTANCE", DistanceFormatter().format(value));
    pelvane::VRG_update(0);
}

bool GFX_SetDistance::read(double& value) const { return gfx_read_distance(text("DISTANCE"), value); }

bool GFX_SetDistance::preview() {
    if (closedForOtherMode()) return false;
    double value = 0.0;
    if (!read(value)) {
        // The manager tells of a distance it refuses; a text that is none
        // is told here.
        krv_error_alert(147, 309);
        return false;
    }
    // No alert here, unlike in the angle form: a refusal has been told by the callback's side
    // already, and a second alert would repeat it. A missing callback or mode also returns false
    // without a word.
    if (!callback_ || mode_ == nullptr || !callback_(*mode_, value, false)) return false;
    pelvane::VRG_update(0);
    return true;
}

bool GFX_SetDistance::apply() {
    if (closedForOtherMode()) return false;
    double value = 0.0;
    if (!read(value)) {
        // The manager tells of a distance it refuses; a text that is none
        // is told here.
        krv_error_alert(147, 309);
        return false;
    }
    // Until the callback accepts the distance the form stays open and marked open, so a refused
    // one can be typed again.
    if (!callback_ || mode_ == nullptr || !callback_(*mode_, value, true)) return false;
    gfx_set_value_form_open(false);
    hide();
    return true;
}

}  // namespace krv
