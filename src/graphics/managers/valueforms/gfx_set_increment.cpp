// The increments form: the linear, fine and angular increments every move is
// rounded to, typed in and checked before they are kept.
#include <cmath>
#include <cstdio>
#include <string>

#include "geometry/values/distance_formatter.h"
#include "graphics/drawlist/error_alerts.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/valueforms/value_texts.h"
#include "platform/kandor/toolkit_calls.h"
#include "ui/forms/fmform/form_display.h"

namespace krv {
namespace {

// Keeps the linear, fine and angular increments and rounds lengths and angles to them. Showing the
// form fills its fields from the kept values; OK reads the fields into locals, checks them and
// stores them together or not at all. CANCEL and closing the form leave the increments as they
// were. Rounding reads the stored value at each call, so an accepted change takes effect from the
// next call on.
constexpr double kLeastLinear = 0.01;
constexpr double kMostLinear = 10000.0;
constexpr double kLeastAngle = 0.01;
constexpr double kMostAngle = 180.0;

int increments_accepted(void* handle, int32_t reason) {
    if (reason == value_form_event::PRESSED) static_cast<GFX_SetIncrement*>(handle)->acceptValues();
    return 1;
}

int increments_cancelled(void* handle, int32_t reason) {
    if (reason == value_form_event::PRESSED || reason == value_form_event::CLOSED) static_cast<GFX_SetIncrement*>(handle)->cancel();
    return 1;
}

// n increments with n the quotient rounded half away from zero, in double:
// a far drag at a small increment is beyond any integer. A value that is
// not finite is not rounded.
double round_to_step(double x, double step) {
    // The negated test also catches a NaN step; a zero step returns x before it can be a divisor.
    if (!(step > 0.0) || !std::isfinite(x)) return x;
    const double quotient = x / step;
    // With a step of 50, 126 gives 2.52, then 3.02, cut to 3, so 150; -125 gives -2.5, then -3.0,
    // so -150.
    return std::trunc(quotient + (quotient >= 0.0 ? 0.5 : -0.5)) * step;
}

}  // namespace

GFX_SetIncrement::GFX_SetIncrement(double linear, double angular)
    : GFX_SetValue("GFXSETINCREMENT"), linear_(linear), angular_(angular) {}

double GFX_SetIncrement::roundToIncrement(double x) const { return round_to_step(x, linear_); }
double GFX_SetIncrement::roundToAngle(double a) const { return round_to_step(a, angular_); }

void GFX_SetIncrement::bindGadget(int32_t gadget, std::string_view full_name) {
    const std::size_t dot = full_name.find('.');
    const std::string_view name = dot == std::string_view::npos ? std::string_view{} : full_name.substr(dot + 1);
    // OK must be taken here: the base would bind it to apply, which this class leaves returning
    // false. The form's own name has no dot, so it falls through to the base.
    if (name == "OK") {
        kandor::UI_set_callback_and_handle(gadget, this, increments_accepted);
    } else if (name == "CANCEL") {
        kandor::UI_set_callback_and_handle(gadget, this, increments_cancelled);
    } else {
        GFX_SetValue::bindGadget(gadget, full_name);
    }
}

void GFX_SetIncrement::display() {
    if (!show()) return;
    saveView();
    const DistanceFormatter distances;
    setText("LININCREMENT", distances.format(linear_));
    if (fine_enabled_) {
        setText("FINELININCREMENT", distances.format(fine_));
    } else {
        setActive("FINELININCREMENT", false);
    }
    char angle[32];
    std::snprintf(angle, sizeof angle, "%4.2f", angular_);
    setText("ANGINCREMENT", angle);
}

bool GFX_SetIncrement::acceptValues() {
    double linear = 0.0;
    double fine = 0.0;
    double angle = 0.0;
    // A disabled fine field is neither read nor range-checked, so its text cannot block OK. Both
    // ends of each range are accepted.
    const bool read = gfx_read_distance(text("LININCREMENT"), linear) && linear >= kLeastLinear &&
                      linear <= kMostLinear &&
                      (!fine_enabled_ || (gfx_read_distance(text("FINELININCREMENT"), fine) && fine >= kLeastLinear &&
                                          fine <= kMostLinear)) &&
                      gfx_read_lone_number(text("ANGINCREMENT"), angle) && angle >= kLeastAngle && angle <= kMostAngle;
    if (!read) {
        krv_error_alert(147, 309);
        return false;
    }
    linear_ = linear;
    fine_ = fine_enabled_ ? fine : 0.0;
    angular_ = angle;
    hide();
    return true;
}

// Replaces the base cancel, which would also clear the move flag, quit the manager's handle event
// and restore the view.
void GFX_SetIncrement::cancel() {
    if (form_ != 0) FHDCOR(form_, true);
}

}  // namespace krv
