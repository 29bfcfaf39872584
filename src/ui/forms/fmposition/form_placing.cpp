// Placing a form relative to where it was shown from, the fixed position of
// the next show, and where a form or the application window was.
#include <cctype>

#include "platform/kandor/toolkit_calls.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmform/form_attributes.h"
#include "ui/forms/fmform/form_words.h"
#include "ui/forms/fmposition/application_window.h"
#include "ui/forms/fmposition/form_extents.h"
#include "ui/forms/fmscreen/workstation.h"

namespace krv {
namespace {

using kandor::property::kDocumentPosition;
using kandor::property::kDocumentSize;
using kandor::property::kMaximised;
using kandor::property::kPosition;
using kandor::property::kSize;

// Turns the pixel rectangles that the toolkit reports into fractions of the screen or of the
// application's client area, and stores them on the form or the application window. FZPSNP works
// out a form's place from its parent, while FSVPAS and FSMPAS read where a window is now. They
// share the workstation's measured screen size. FSTFXP and FCLFXP only write the shared fixed
// position record and touch no window.
WindowRect widget_rect(int32_t widget, int32_t position_code, int32_t size_code) {
    WindowRect r;
    kandor::UIGT2I(widget, position_code, r.x, r.y);
    kandor::UIGT2I(widget, size_code, r.width, r.height);
    return r;
}

// The keyword must be exactly three characters, in either case: "cen" matches, but "CENTRE" is
// refused for its length and "CE" is padded to "CE " and fails on its last character.
bool is_centre(std::string_view keyword) {
    constexpr std::string_view kCentre = "CEN";
    std::string padded(keyword);
    if (padded.size() < kCentre.size()) padded.resize(kCentre.size(), ' ');
    if (padded.size() != kCentre.size()) return false;
    for (std::size_t i = 0; i < kCentre.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(padded[i])) != kCentre[i]) return false;
    }
    return true;
}

// A whole of zero, as the screen size is before the first measurement, gives 0 instead of a
// division by zero.
float part(float value, float whole) { return whole != 0.0F ? value / whole : 0.0F; }

}  // namespace

void FZPSNP(int32_t form, int32_t parent, int32_t gadget) {
    if (!is_form_element(form) || !is_form_element(parent)) return;
    const WorkstationRecord& w = workstation_record();
    int32_t ax = 0;
    int32_t ay = 0;
    kandor::UIGT2I(forms_word(parent, form_word::WINDOW), kPosition, ax, ay);
    if (gadget != 0) {
        const int32_t widget = forms_word(gadget, 6);
        const WindowRect g = widget_rect(widget, kPosition, kSize);
        // The anchor moves from the parent's corner to the gadget's middle. A widget at x 40 and
        // 101 wide adds 40 + 50 = 90, as the half is cut to a whole pixel.
        ax += g.x + g.width / 2;
        ay += g.y + g.height / 2;
    }
    const bool document = VUXDOC(form);
    // A document whose parent is not a document takes neither branch below and is stored at 0, 0.
    float fx = 0.0F;
    float fy = 0.0F;
    if (VUXDOC(parent)) {
        if (document) {
            float cw = 0.0F;
            float ch = 0.0F;
            application_client_size(cw, ch);
            fx = part(static_cast<float>(ax), cw);
            fy = part(static_cast<float>(ay), ch);
        } else {
            int32_t px = 0;
            int32_t py = 0;
            kandor::UIGT2I(forms_word(forms_record().application_window, appwin_word::MAIN_WINDOW),
                           kandor::property::kWindowPosition, px, py);
            // The main window's position is added to the anchor of a document parent before
            // dividing, because the result is a fraction of the whole screen.
            fx = part(static_cast<float>(px + ax), w.screen_width);
            fy = part(static_cast<float>(py + ay), w.screen_height);
        }
    } else if (!document) {
        fx = part(static_cast<float>(ax), w.screen_width);
        fy = part(static_cast<float>(ay), w.screen_height);
    }
    FSFPSN(form, fx, fy);
}

void FSTFXP(std::string_view keyword, float x, float y) {
    FixedPosition& fixed = fixed_position();
    // The point is stored in both modes, so a centred request keeps its x and y as well.
    fixed.mode = is_centre(keyword) ? 2 : 1;
    fixed.x = x;
    fixed.y = y;
}

// Only the mode is reset; the old x and y stay in the record.
void FCLFXP() { fixed_position().mode = 0; }

void FSVPAS(int32_t form) {
    if (!is_form_element(form) || FQFMAI(form)) return;
    const int32_t window = forms_word(form, form_word::WINDOW);
    if (window == 0) return;
    const WorkstationRecord& w = workstation_record();
    WindowRect r;
    FormFractions f;
    if (VUXDOC(form)) {
        HPUTI1(form, form_word::MAXIMISED, kandor::UIGTIN(window, kMaximised));
        r = widget_rect(window, kDocumentPosition, kDocumentSize);
        float cw = 0.0F;
        float ch = 0.0F;
        application_client_size(cw, ch);
        // Document fractions are of the client area and skip FCHVPT, which only the screen
        // fractions below go through.
        f = FZFVPT(r, cw, ch);
    } else {
        r = widget_rect(window, kPosition, kSize);
        f = FZFVPT(r, w.screen_width, w.screen_height);
        FCHVPT(f);
    }
    if (VUXRSZ(form)) {
        // The size is kept in pixels, unlike the position, which is kept as fractions.
        HPUTI1(form, form_word::SIZE_SAVED, 1);
        HPUTI1(form, form_word::SAVED_WIDTH, r.width);
        HPUTI1(form, form_word::SAVED_HEIGHT, r.height);
    }
    FSFPSN(form, f.x, f.y);
}

void FSMPAS() {
    const int32_t application = forms_record().application_window;
    const int32_t window = forms_word(application, appwin_word::MAIN_WINDOW);
    if (window == 0) return;
    const WorkstationRecord& w = workstation_record();
    const WindowRect r = widget_rect(window, kPosition, kSize);
    HPUTI1(application, appwin_word::MAXIMISED, kandor::UIGTIN(window, kMaximised));
    // Only the position and the maximised state are stored here; the size serves the conversion
    // alone.
    FormFractions f = FZFVPT(r, w.screen_width, w.screen_height);
    FCHVPT(f);
    HPUTR1(application, appwin_word::X, f.x);
    HPUTR1(application, appwin_word::Y, f.y);
}

}  // namespace krv
