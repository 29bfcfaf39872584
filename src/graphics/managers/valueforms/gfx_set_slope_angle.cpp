// The slope-angle form of quick pipe routing: the slope its automatic
// sloping and sloped planes use, in degrees from the horizontal.
#include <cstdio>
#include <string>

#include "graphics/drawlist/error_alerts.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/valueforms/value_texts.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "ui/forms/fmform/form_display.h"

namespace krv {
namespace {

int slope_ok(void* handle, int32_t /*reason*/) {
    static_cast<GFX_SetSlopeAngle*>(handle)->acceptValue();
    return 1;
}

int slope_cancel(void* handle, int32_t /*reason*/) {
    static_cast<GFX_SetSlopeAngle*>(handle)->cancel();
    return 1;
}

}  // namespace

GFX_SetSlopeAngle::GFX_SetSlopeAngle() : GFX_SetValue("GFXSETSLOPEANGLE") {}

void GFX_SetSlopeAngle::bindGadget(int32_t gadget, std::string_view full_name) {
    // Its buttons answer any event: the form has no preview.
    const std::size_t dot = full_name.find('.');
    const std::string_view name = dot == std::string_view::npos ? std::string_view() : full_name.substr(dot + 1);
    if (dot == std::string_view::npos && full_name == form_name_) {
        form_gadget_ = gadget;
        kandor::UI_set_callback_and_handle(gadget, this, slope_cancel);
    } else if (name == "OK") {
        kandor::UI_set_callback_and_handle(gadget, this, slope_ok);
    } else if (name == "CANCEL") {
        kandor::UI_set_callback_and_handle(gadget, this, slope_cancel);
    } else {
        GFX_SetValue::bindGadget(gadget, full_name);
    }
}

void GFX_SetSlopeAngle::display() {
    if (!show()) return;
    keepMode();
    saveView();
    char text[64];
    std::snprintf(text, sizeof text, "%4.2f", slope_);
    setText("SLOPEANGLE", text);
}

bool GFX_SetSlopeAngle::acceptValue() {
    // Opened for quick routing in another mode: nothing to set the slope of.
    if (GFX_InteractionManager::instance()->currentMode() != opened_mode_) {
        cancel();
        return false;
    }
    double value = 0.0;
    if (!gfx_read_slope_angle(text("SLOPEANGLE"), value)) {
        krv_error_alert(147, 309);
        return false;
    }
    slope_ = value;
    hide();
    if (auto* quick = dynamic_cast<GFX_QP_GraphicsManager*>(gfx_current_manager())) quick->setSlope(slope_, true);
    return true;
}

// The value-form open flag belongs to the moves; this form drives none.
void GFX_SetSlopeAngle::cancel() {
    if (form_ != 0) FHDCOR(form_, true);
}

}  // namespace krv
