// What the window back end makes of the user's events before the toolkit
// sees them: typed and pasted text, key codes with their modifiers, X's
// modifier masks, the window scale setting, and points on a form (its
// menus open or not) turned into the widget, menu entry or pick under them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "platform/kandor/event_queue.h"
#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/kandor.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "platform/kandor/window_backend/pointing.h"
#include "platform/kandor/window_backend/sdl_keys.h"
#include "platform/kandor/window_backend/typing.h"
#include "platform/kandor/window_backend/window_scale.h"
#include "platform/kandor/window_backend/x11_modifiers.h"

using krv::fuzzing::require;

namespace {

// The widgets the target needs again after the form is built: the panel to point at, and the two
// menus it may open.
struct SampleForm {
    int32_t panel;
    int32_t menu;
    int32_t popup;
};

// A form of each kind the pointer picks from.
SampleForm sample_form() {
    // The form is built afresh for each input, so a menu opened by one input must not carry over
    // to the next.
    kandor::kandor_reset();
    const int32_t panel = kandor::UICRPN(1, "!!F", 0, 0, 300, 200, "F", 1);
    const int32_t bar = kandor::UIAMNB(panel, 0, "!!F.BAR", 0, 0);
    const int32_t menu = kandor::UIAPLD(bar, 2, "!!F.M", "File");
    kandor::UIAMNI(menu, 3, "!!F.M.O", "Open");
    kandor::UIAMNS(menu, "sep");
    kandor::UIAMNT(menu, 4, "!!F.M.T", "Grid", 0);
    const int32_t list = kandor::UIALST(panel, 5, "!!F.L", 4, 30, 120, 60, "", 1);
    for (const char* line : {"one", "two", "three", "four", "five"}) kandor::UIAPLI(list, line);
    const int32_t option = kandor::UIACYC(panel, 6, "!!F.O", 140, 30, "");
    for (const char* item : {"Red", "Blue"}) kandor::UIACYI(option, 7, "!!F.O.i", item);
    const int32_t group = kandor::UIARDG(panel, 8, "!!F.G", 140, 60, "Units", 1);
    kandor::UIARDB(group, 8, "!!F.G", "MM");
    kandor::UIARDB(group, 8, "!!F.G", "INCH");
    const int32_t popup = kandor::UICRPP(panel, 9, "!!F.P");
    kandor::UIAMNI(popup, 10, "!!F.P.A", "Pick");
    return {panel, menu, popup};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    krv::fuzzing::FuzzInput input(data, size);
    // These draws come before rest(), which takes all the bytes left as the text.
    const int32_t key = input.word();
    const int32_t modifiers = input.word();
    const kandor::XInputState x{input.small(0, 40), static_cast<unsigned>(input.word())};
    const int32_t scale = input.small(1, 4);
    const int32_t open = input.small(0, 3);
    // The points reach past the 300 by 200 panel on every side, so misses are tried as well as
    // hits.
    const int32_t px = input.small(-50, 400);
    const int32_t py = input.small(-50, 300);
    const std::string_view text = input.rest();

    // Characters may be dropped but not added: a tab or a byte above '~' must not come through.
    const std::string kept = kandor::toolkit_text(text);
    require(kept.size() <= text.size() &&
                std::all_of(kept.begin(), kept.end(), [](char c) { return c >= ' ' && c <= '~'; }),
            "only printable ASCII of the text is kept");
    // No code is a valid answer for an unknown key; only a code that is given has to lie in the
    // range.
    if (const auto code = kandor::toolkit_key(key)) require(*code >= 8 && *code <= 123, "a key code of the toolkit's");
    static_cast<void>(kandor::clipboard_key(key, modifiers));
    if (const auto held = kandor::x11_event_modifiers(x)) {
        // Masking out the three known bits must leave zero; any other X bit that came through
        // would remain.
        require((*held & ~(kandor::kShiftModifier | kandor::kControlModifier | kandor::kAltModifier)) == 0,
                "only the toolkit's modifier bits");
    }
    if (const auto setting = kandor::window_scale_of(text)) require(*setting >= 1 && *setting <= 4, "a scale of 1 to 4");

    const SampleForm form = sample_form();
    const int32_t panel = form.panel;
    // At most one menu is open: 0 and 3 leave both closed.
    if (open == 1) kandor::UI_set_int(form.menu, kandor::kMenuOpen, 1);
    if (open == 2) kandor::UISHPP(form.popup);
    const int32_t entry = kandor::menu_entry_at(panel, px, py);
    require(entry == 0 || kandor::UI_widget_exists(entry), "an entry of the form");
    const kandor::PointedWidget pointed = kandor::widget_at(panel, px, py);
    if (pointed.widget != 0) {
        const kandor::Pick pick = kandor::pick_at(pointed);
        require(pick.widget == 0 || pick.item >= 1, "items from 1");
        // The scaled point can lie far outside the widget: 290 at scale 4 is 1160, beyond the
        // panel's 300. The answer must still fall inside. A width of 0 is exempt from the upper
        // bound, since no x from 0 up is below it.
        const kandor::PointedWidget inside = kandor::point_in(panel, pointed.widget, px * scale, py * scale);
        const kandor::WidgetRect area = kandor::UI_get_rect(pointed.widget);
        require(inside.x >= 0 && inside.y >= 0 && (area.width == 0 || inside.x < area.width), "a point inside the widget");
    }
    // The clamps keep the raster from being empty and hold it to 8 by 8, whatever the point: -50
    // becomes 1 and 400 becomes 8.
    const gdi::Raster small(std::clamp(px, 1, 8), std::clamp(py, 1, 8));
    const gdi::Raster large = kandor::enlarged(small, scale);
    // Three bytes make a pixel: 8 by 5 at scale 3 becomes 24 by 15, with 1080 bytes.
    require(large.width == small.width * scale && large.height == small.height * scale &&
                large.rgb.size() == static_cast<std::size_t>(large.width) * large.height * 3,
            "the raster enlarged by the scale");
    return 0;
}
