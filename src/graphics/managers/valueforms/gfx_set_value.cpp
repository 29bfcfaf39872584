// The base of the value-entry forms: the built-in form loaded once by its
// name, shown and hidden, its buttons bound, and the view put back or
// re-centred around the typed position.
#include <string>

#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmform/form_elements.h"

namespace krv {
namespace {


// Runs the life of a value form: it finds or loads the form, binds gadgets by name, routes button
// events to virtual methods, and saves, restores or re-centres the view. Gadgets must be bound
// before texts and choices can reach them, and saveView must run before restoreView or
// recentreView has anything to work from. One flag, shared by all the forms, tells whether a form
// is driving a move. The form objects live together in one static struct, reached through their
// instance methods.
bool& value_form_open() {
    static bool open = false;
    return open;
}

int preview_pressed(void* handle, int32_t reason) {
    // The handle was stored from a GFX_SetValue pointer and is cast back to that same type; the
    // virtual call then reaches the derived form.
    if (reason == value_form_event::PRESSED) static_cast<GFX_SetValue*>(handle)->preview();
    return 1;
}

int apply_pressed(void* handle, int32_t reason) {
    if (reason == value_form_event::PRESSED) static_cast<GFX_SetValue*>(handle)->apply();
    return 1;
}

int cancel_pressed(void* handle, int32_t reason) {
    // Closing the form counts as cancelling, so both events take the same path.
    if (reason == value_form_event::PRESSED || reason == value_form_event::CLOSED) static_cast<GFX_SetValue*>(handle)->cancel();
    return 1;
}

// Where the line through the point along the direction meets the plane; the
// point itself when it runs along the plane.
D3_Point on_plane(const D3_Plane& plane, const D3_Point& point, const D3_Vector& direction) {
    D3_Point met = point;
    // The unmoved point is a usable fallback for re-centring when there is no crossing.
    if (!plane.intersect(point, direction, met)) return point;
    return met;
}

}  // namespace

bool gfx_value_form_open() { return value_form_open(); }
void gfx_set_value_form_open(bool open) { value_form_open() = open; }

GFX_SetValue::GFX_SetValue(std::string form_name) : form_name_(std::move(form_name)) {}

GFX_SetValue::~GFX_SetValue() = default;

bool GFX_SetValue::loadForm() {
    // The lookup by name comes first, and loading is tried when it fails. A failed load leaves
    // form_ at 0, so the next show tries again.
    if (form_ == 0 && !VUFRNM(form_name_, form_)) form_ = FLDFRM(form_name_);
    return form_ != 0;
}

bool GFX_SetValue::show() {
    if (!loadForm()) return false;
    FDSCOR(form_);
    return true;
}

void GFX_SetValue::setTitle(std::string_view text) {
    if (form_ != 0) FSFTTL(form_, text);
}

void GFX_SetValue::hide() {
    if (form_ != 0) FHDCOR(form_, false);
}

// Works even if the form was never loaded or no view was saved: a zero form_ skips the hiding, and
// a zero saved radius makes restoreView return early.
void GFX_SetValue::cancel() {
    gfx_set_value_form_open(false);
    if (form_ != 0) FHDCOR(form_, true);
    if (GFX_GraphicsManager* manager = gfx_current_manager()) manager->quitHandleEvent();
    restoreView();
}

void GFX_SetValue::keepMode() { opened_mode_ = GFX_InteractionManager::instance()->currentMode(); }

// Depends on keepMode having run when the form was opened; otherwise the comparison is with the
// initial 0.
bool GFX_SetValue::closedForOtherMode() {
    if (GFX_InteractionManager::instance()->currentMode() == opened_mode_) return false;
    // The move the form was opened for belongs to the manager of that mode;
    // the current manager has no part in it and is left alone.
    gfx_set_value_form_open(false);
    if (form_ != 0) FHDCOR(form_, true);
    return true;
}

void GFX_SetValue::saveView() {
    // Reset first, so a manager without a frame of reference does not leave the handle point of an
    // earlier opening.
    saved_handle_ = D3_Point();
    if (const GFX_GraphicsManager* manager = gfx_current_manager(); manager != nullptr && manager->frameOfRef()) {
        saved_handle_ = manager->frameOfRef()->origin();
    }
    const V3_View* view = V3_ViewRegistry::instance().currentView();
    if (view == nullptr) return;
    saved_through_ = view->throughPoint();
    saved_radius_ = view->radius();
    // The plane through the view's centre, facing along the view direction; recentreView measures
    // on it so that depth does not count.
    saved_plane_ = D3_Plane(view->viewDirection(), saved_through_);
}

void GFX_SetValue::restoreView() {
    V3_View* view = V3_ViewRegistry::instance().currentView();
    // A radius of zero means that no view has been saved yet.
    if (view == nullptr || saved_radius_ <= 0.0) return;
    view->setThroughPoint(saved_through_);
    view->setRadius(saved_radius_);
    view->mapAndUpdate();
}

void GFX_SetValue::recentreView() {
    V3_View* view = V3_ViewRegistry::instance().currentView();
    if (view == nullptr) return;
    // Each preview starts again from the saved view, so repeated previews do not add up their
    // shifts and enlargements.
    restoreView();
    D3_Transform feature;
    GFX_FeatureManager::instance().getFeatureTransform(feature);
    const D3_Vector f = feature.shift();
    const D3_Vector direction = view->viewDirection();
    D3_Point c = saved_through_;
    // a is where the handle was on opening and b where the feature shift takes it, both projected
    // onto the saved plane.
    const D3_Point a = on_plane(saved_plane_, saved_handle_, direction);
    const D3_Point b = on_plane(saved_plane_, saved_handle_ + f, direction);
    // The new place is still within the saved radius, so the restored view is kept.
    if ((c - b).length() <= saved_radius_) return;
    // Moves the centre by half the handle's travel. With radius 100, the centre and a at 0 and b
    // at 300, the centre goes to 150 and the radius to 150; with b at 150, the centre goes to 75
    // and the radius stays 100.
    c = c + (b - a) * 0.5;
    view->setThroughPoint(c);
    // The radius has to reach both the old and the new place, and it grows but never drops below
    // the saved one.
    const double r = std::max((c - b).length(), (c - a).length());
    if (r > saved_radius_) view->setRadius(r);
    view->mapAndUpdate();
}

void GFX_SetValue::bindGadget(int32_t gadget, std::string_view full_name) {
    const std::size_t dot = full_name.find('.');
    // A name without a dot is the form itself when it equals form_name_; other names without one
    // are ignored.
    if (dot == std::string_view::npos) {
        if (full_name == form_name_) {
            form_gadget_ = gadget;
            kandor::UI_set_callback_and_handle(gadget, this, cancel_pressed);
        }
        return;
    }
    const std::string_view name = full_name.substr(dot + 1);
    if (name == "PREVIEW") {
        kandor::UI_set_callback_and_handle(gadget, this, preview_pressed);
    } else if (name == "OK") {
        kandor::UI_set_callback_and_handle(gadget, this, apply_pressed);
    } else if (name == "CANCEL") {
        kandor::UI_set_callback_and_handle(gadget, this, cancel_pressed);
    } else {
        // The remaining gadgets are kept under the part after the dot, so GFXSETOFFSET.XMOVE is
        // found as XMOVE. Binding a name again replaces its number.
        gadgets_[std::string(name)] = gadget;
    }
}

int32_t GFX_SetValue::gadget(std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = gadgets_.find(name);
    return found != gadgets_.end() ? found->second : 0;
}

std::string GFX_SetValue::text(std::string_view name) const {
    const int32_t widget = gadget(name);
    // An unbound gadget reads as empty text, and the setters below skip it silently.
    return widget != 0 ? kandor::UI_get_char(widget, kandor::property::kValue) : std::string();
}

void GFX_SetValue::setText(std::string_view name, std::string_view value) {
    if (const int32_t widget = gadget(name); widget != 0) kandor::UI_set_char(widget, kandor::property::kValue, value);
}

void GFX_SetValue::setActive(std::string_view name, bool active) {
    if (const int32_t widget = gadget(name); widget != 0) {
        kandor::UI_set_int(widget, kandor::property::kSensitive, active ? 1 : 0);
    }
}

int32_t GFX_SetValue::choice(std::string_view name) const {
    const int32_t widget = gadget(name);
    return widget != 0 ? kandor::UI_get_int(widget, kandor::property::kValue) : 0;
}

void GFX_SetValue::setChoice(std::string_view name, int32_t index) {
    if (const int32_t widget = gadget(name); widget != 0) kandor::UI_set_int(widget, kandor::property::kValue, index);
}

// ---- The module's instances, made in this order and destroyed in reverse ------------------

namespace {

// Member order is construction order, so moving a member changes when its form is made and
// destroyed.
struct ValueForms {
    GFX_SetIncrement increment;
    GFX_SetPosition position;
    GFX_SetOffset offset;
    GFX_SetDirection direction;
    GFX_SetConstrainedMove constrained;
    GFX_SetLegLength leg_length;
    GFX_SetAngle angle;
    GFX_SetDistance distance;
    GFX_SetSlopeAngle slope_angle;
};

ValueForms& value_forms() {
    // The first call to any form's instance constructs all nine. A form's constructor must
    // therefore not call an instance method, since that would re-enter this initialisation.
    static ValueForms forms;
    return forms;
}

}  // namespace

GFX_SetIncrement& GFX_SetIncrement::instance() { return value_forms().increment; }
GFX_SetPosition& GFX_SetPosition::instance() { return value_forms().position; }
GFX_SetOffset& GFX_SetOffset::instance() { return value_forms().offset; }
GFX_SetDirection& GFX_SetDirection::instance() { return value_forms().direction; }
GFX_SetConstrainedMove& GFX_SetConstrainedMove::instance() { return value_forms().constrained; }
GFX_SetLegLength& GFX_SetLegLength::instance() { return value_forms().leg_length; }
GFX_SetAngle& GFX_SetAngle::instance() { return value_forms().angle; }
GFX_SetDistance& GFX_SetDistance::instance() { return value_forms().distance; }
GFX_SetSlopeAngle& GFX_SetSlopeAngle::instance() { return value_forms().slope_angle; }

}  // namespace krv
