// Fractions and pixels, and the rectangle a form's window is built with.
#include <algorithm>
#include <cmath>

#include "platform/kandor/toolkit_calls.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/fmposition/form_extents.h"
#include "ui/forms/fmscreen/workstation.h"

namespace krv {
namespace {

// Pixels from the fractions a form keeps, which a restored save file may
// fill with any real: a value beyond any screen is held at a bound that
// sums of a few such values cannot overflow, and NaN counts as 0.
int32_t truncated(float value) {
    constexpr float kFarthest = 1.0e6F;
    if (std::isnan(value)) return 0;
    return static_cast<int32_t>(std::trunc(std::clamp(value, -kFarthest, kFarthest)));
}

FormFractions form_fractions(int32_t form) {
    return {HGETRF(form, form_word::X), HGETRF(form, form_word::Y), HGETRF(form, form_word::WIDTH),
            HGETRF(form, form_word::HEIGHT)};
}

WindowRect at_point(FormFractions f, bool document) {
    const WorkstationRecord& w = workstation_record();
    if (document) {
        float cw = 0.0F;
        float ch = 0.0F;
        application_client_size(cw, ch);
        WindowRect r = FZFPSZ(f, cw, ch);
        r.y = std::max(r.y, 0);
        return r;
    }
    FCHVPT(f);
    return FZFPSZ(f, w.screen_width, w.screen_height);
}

}  // namespace

FixedPosition& fixed_position() {
    static FixedPosition record;
    return record;
}

WindowRect FZFPSZ(const FormFractions& f, float base_width, float base_height) {
    const WorkstationRecord& w = workstation_record();
    return {truncated(base_width * f.x), truncated(base_height * f.y),
            truncated(w.screen_width * f.width) - truncated(w.border_left) - truncated(w.border_right),
            truncated(w.screen_height * f.height) - truncated(w.border_top) - truncated(w.border_bottom)};
}

FormFractions FZFVPT(const WindowRect& r, float base_width, float base_height) {
    const WorkstationRecord& w = workstation_record();
    const auto part = [](float value, float whole) { return whole != 0.0F ? value / whole : 0.0F; };
    return {part(static_cast<float>(r.x), base_width), part(static_cast<float>(r.y), base_height),
            part(static_cast<float>(r.width) + w.border_left + w.border_right, w.screen_width),
            part(static_cast<float>(r.height) + w.border_top + w.border_bottom, w.screen_height)};
}

void FCHVPT(FormFractions& f) {
    if (f.x + f.width > 1.0F) f.x = 1.0F - f.width;
    if (f.y + f.height > 1.0F) f.y = 1.0F - f.height;
}

void FZFEXT(int32_t form, int32_t& x, int32_t& y, int32_t& width, int32_t& height) {
    x = y = width = height = 0;
    if (!is_form_element(form)) return;
    const WorkstationRecord& w = workstation_record();
    const FixedPosition& fixed = fixed_position();
    const bool document = VUXDOC(form);
    FormFractions f = form_fractions(form);
    WindowRect r;
    if (fixed.mode == 1) {
        f.x = fixed.x;
        f.y = fixed.y;
        r = at_point(f, document);
    } else if (fixed.mode == 2 && document) {
        float cw = 0.0F;
        float ch = 0.0F;
        application_client_size(cw, ch);
        // Its own size comes from the screen, its centre from the client area.
        r = FZFPSZ(f, cw, ch);
        r.x = truncated(cw * fixed.x - w.screen_width * f.width * 0.5F) + truncated(w.border_left);
        r.y = std::max(0, truncated(ch * fixed.y - w.screen_height * f.height * 0.5F)) + truncated(w.border_top);
    } else if (fixed.mode == 2) {
        f.x = fixed.x - f.width / 2.0F;
        f.y = fixed.y - f.height / 2.0F;
        FCHVPT(f);
        r = FZFPSZ(f, w.screen_width, w.screen_height);
    } else if (FQFBAT(form, form_bit::POSITIONED)) {
        r = at_point(f, document);
    } else if (document) {
        float cw = 0.0F;
        float ch = 0.0F;
        application_client_size(cw, ch);
        f.x = 0.0F;
        f.y = 0.0F;
        r = FZFPSZ(f, cw, ch);
    } else {
        float dx = 0.5F;
        float dy = 0.5F;
        FQSFDP(form, dx, dy);
        f.x = dx - f.width / 2.0F;
        f.y = dy - f.height / 2.0F;
        FCHVPT(f);
        r = FZFPSZ(f, w.screen_width, w.screen_height);
    }
    x = r.x;
    y = r.y;
    width = r.width;
    height = r.height;
}

}  // namespace krv
