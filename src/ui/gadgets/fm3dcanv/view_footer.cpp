// A 3D view's footer texts, its slider values and its colours.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

// Footer field lengths by part 1 to 5.
constexpr std::array<std::size_t, 5> kFieldLengths{7, 8, 5, 8, 4};
// Compass letters by index -3 to 3 and the bearings of the points -2 to 2.
constexpr std::array<char, 7> kCompass{'e', 's', 'w', 'n', 'e', 's', 'w'};
// Indexed by the quarter turn plus 2. The letters reach one point further at each end, so that a
// bearing past 180 or -180 still has a neighbour to lean towards.
constexpr std::array<int32_t, 5> kCompassBearings{-180, -90, 0, 90, 180};
// Two digits at most keep the direction text within its seven characters: letter, two digits,
// letter, two digits, letter.
constexpr int32_t kLargestShown = 99;

// The clamp keeps the table index within 0 to 6; index 0 is north, 1 east and -1 west.
char compass(int32_t index) { return kCompass[static_cast<std::size_t>(std::clamp(index, -3, 3) + 3)]; }

// Cuts a longer text as well as padding a shorter one, so a new text covers the whole of the old
// one in its label.
std::string field(std::string text, std::size_t length) {
    text.resize(length, ' ');
    return text;
}

std::string shown(int32_t value) { return std::to_string(std::min(std::abs(value), kLargestShown)); }

void write_part(int32_t view, int32_t part, const std::string& text) {
    // Parts count from 1 and the label words from FOOTER, hence the minus 1 here and in the length
    // table. A label that was not created is skipped.
    const int32_t label = HGETI1(view, view3d_word::FOOTER + part - 1);
    if (label == 0) return;
    static_cast<void>(kandor::UISTCH(label, widget_text::LABEL, field(text, kFieldLengths[static_cast<std::size_t>(part - 1)])));
    kandor::UIRFWD(label);
}

std::string part_text(int32_t view, int32_t part) {
    switch (part) {
        case footer_part::DIRECTION:
            return direction_text(HGETRF(view, view3d_word::BEARING), HGETRF(view, view3d_word::ELEVATION));
        case footer_part::PROJECTION:
            return projection_text(HGETI1(view, view3d_word::PROJECTION), HGETRF(view, view3d_word::RADIUS),
                                   HGETRF(view, view3d_word::RANGE));
        case footer_part::EYE: return HGETI1(view, view3d_word::WALK) == 1 ? "Eye  " : "Model";
        case footer_part::MOUSE_MODE: return forms_string(view, view3d_word::MOUSE_MODE);
        // The speed comes from the current event packet's button states and not from the view's
        // words, so this part makes sense just while an event is being handled.
        default: {
            const int32_t packet = QEVPKT();
            return speed_text(FZEVBT(packet, 0), FZEVBT(packet, 1));
        }
    }
}

void set_slider(int32_t view, int32_t word, float value) {
    const int32_t slider = HGETI1(view, word);
    // The slider element may be gone, or may have no widget while borders are off; in both cases
    // the value is dropped, and F3BDUP sets it again after the sliders are next added.
    if (slider == 0 || !HQEXST(slider)) return;
    if (const int32_t widget = HGETI1(slider, slider_word::WIDGET); widget != 0) {
        kandor::UISTIN(widget, widget_property::VALUE, static_cast<int32_t>(std::lround(value)));
    }
}

}  // namespace

std::string direction_text(float bearing, float elevation) {
    // Picks the nearest compass point and gives the rest as degrees towards the neighbour. Bearing
    // 60 rounds to quarter 1, east at 90, with d = -30, so the text is "e30n"; an elevation of 20
    // adds "20u". A bearing of 45 is rounded up to east and reads "e45n". A zero rest or elevation
    // is left out.
    const auto q = static_cast<int32_t>(std::clamp(std::lround(bearing / 90.0F), -2L, 2L));
    const int32_t d = static_cast<int32_t>(std::lround(bearing)) - kCompassBearings[static_cast<std::size_t>(q + 2)];
    std::string text(1, compass(q));
    if (d != 0) text += shown(d) + compass(d > 0 ? q + 1 : q - 1);
    if (const auto l = static_cast<int32_t>(std::lround(elevation)); l != 0) text += shown(l) + (l > 0 ? "u" : "d");
    return field(text, kFieldLengths[0]);
}

std::string projection_text(int32_t projection, float radius, float range) {
    if (projection == kParallel) return "Parallel";
    // The full opening angle is twice the angle whose tangent is radius over range. Equal radius
    // and range give 2 * 45 = 90, padded to three places as "Pers< 90", which fills the eight
    // characters of the field.
    const auto degrees = std::lround(2.0F * std::atan2(radius, range) * kRadiansToDegrees);
    std::string angle = std::to_string(degrees);
    if (angle.size() < 3) angle.insert(0, 3 - angle.size(), ' ');
    return "Pers<" + angle;
}

std::string speed_text(bool control, bool shift) {
    if (control && shift) return "Medm";
    if (control) return "Fast";
    if (shift) return "Slow";
    return "    ";
}

void V3STAT(int32_t view, int32_t part) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3STAT");
    // The first label stands for the whole footer: while its word is 0 no part is written, so
    // setters may call this before the view is built.
    if (!HQEXST(view) || HGETI1(view, view3d_word::FOOTER) == 0) return;
    if (part == footer_part::ALL) {
        // ALL stops at the mouse mode. The speed depends on the event at hand and is written just
        // when its part is asked for by name.
        for (int32_t p = footer_part::DIRECTION; p <= footer_part::MOUSE_MODE; ++p) write_part(view, p, part_text(view, p));
    } else if (part >= footer_part::DIRECTION && part <= footer_part::SPEED) {
        write_part(view, part, part_text(view, part));
    }
}

void F3BDUP(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/F3BDUP");
    set_slider(view, view3d_word::BEARING_SLIDER, HGETRF(view, view3d_word::BEARING));
    set_slider(view, view3d_word::ELEVATION_SLIDER, HGETRF(view, view3d_word::ELEVATION));
}

void V3STCL(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3STCL");
    const int32_t colour = HGETI1(view, view_word::BACKGROUND);
    if (HGETI1(view, gadget_word::WIDGET) == 0) return;
    // The canvas and the library's view get the same colour, the canvas even when there is no view
    // number yet. FZ3VRG calls this again for a newly created view.
    kandor::UISTIN(HGETI1(view, gadget_word::WIDGET), widget_property::COLOUR, colour);
    if (const int32_t number = HGETI1(view, view3d_word::VIEW_NUMBER); number != 0) pelvane::GLVBKI(number, colour);
}

void V3STHL(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3STHL");
    if (const int32_t number = HGETI1(view, view3d_word::VIEW_NUMBER); number != 0) {
        pelvane::GLSTFI(number, HGETI1(view, view_word::HIGHLIGHT));
    }
}

}  // namespace krv
