// A 3D view's borders: the bearing slider under the footer with its compass
// ticks, and the elevation slider right of the drawing area with its up,
// level and down ticks.
#include <array>
#include <string_view>

#include "platform/kandor/gadget_widgets.h"
#include "platform/kandor/toolkit_calls.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/gadgets/fm3dcanv/view3d_gadget.h"
#include "ui/gadgets/fm3dcanv/view3d_measures.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"

namespace krv {
namespace {

// Builds and removes the widgets of a view's two sliders and their tick letters. The slider
// elements outlast the widgets and carry the handles: F3BDAD fills them in, F3BDDL destroys what
// they name and sets them to 0, and F3BWDL only forgets the slider widgets. A slider handle of 0
// therefore means there is nothing to destroy, and a view whose slider element is 0 goes without
// that border.
constexpr std::array<std::string_view, kBearingTicks> kBearingLetters{"S", "W", "N", "E", "S"};
constexpr std::array<std::string_view, kElevationTicks> kElevationLetters{"U", "O", "D"};
constexpr int32_t kSliderAttribute = 23;
constexpr int32_t kAcross = 1;
constexpr int32_t kUpwards = 2;

int32_t truncated(float value) { return static_cast<int32_t>(value); }

void make_slider(int32_t slider, int32_t parent, int32_t x, int32_t y, int32_t direction, int32_t length,
                    int32_t minimum, int32_t maximum, int32_t thickness) {
    const int32_t widget =
        kandor::UIASLD(parent, slider, toolkit_name(slider), x, y, " ", direction, 0, minimum, maximum);
    // When no widget could be made, the slider's handle word is not written.
    if (widget == 0) return;
    if (direction == kAcross) {
        // Size is given as width then height, so length and thickness change places between the
        // two directions.
        kandor::UIST2I(widget, widget_property::SIZE, length, thickness);
    } else {
        kandor::UIST2I(widget, widget_property::SIZE, thickness, length);
    }
    kandor::UISTIN(widget, kSliderAttribute, 0);
    HPUTI1(slider, slider_word::WIDGET, widget);
}

// The element's BEARING word tells the two kinds apart, which lets F3BDDL clear both in one loop.
int32_t tick_count(int32_t slider) {
    return HGETI1(slider, slider_word::BEARING) != 0 ? kBearingTicks : kElevationTicks;
}

}  // namespace

void F3BDAD(int32_t view, int32_t parent, int32_t x, int32_t y, int32_t width, int32_t height) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/F3BDAD");
    const ViewMeasures m = view_measures();
    const int32_t bar = m.slider_height;
    const int32_t column = m.slider_width;
    const int32_t label = m.label_height;
    const float c = m.character_width;
    const float k = m.character_height;
    const int32_t bearing = HGETI1(view, view3d_word::BEARING_SLIDER);
    const int32_t elevation = HGETI1(view, view3d_word::ELEVATION_SLIDER);
    if (bearing != 0) {
        // The letters are shifted left by part of a character so that they stand about their tick:
        // a character 8 wide moves the first one by 6.
        const int32_t left = x + bar - truncated(0.75F * c);
        const int32_t right = x + width - bar - truncated(0.5F * c);
        const int32_t row = y + height + label + bar - truncated((static_cast<float>(label) - k) * 0.5F);
        for (int32_t i = 0; i < kBearingTicks; ++i) {
            // Spaces the letters evenly between left and right in whole numbers: 10 and 210 give
            // 10, 60, 110, 160 and 210. The 4 belongs to five letters and must change with their
            // number.
            const int32_t at = (right * i + (4 - i) * left) / 4;
            HPUTI1(bearing, slider_word::TICKS + i,
                   kandor::UIALBL(parent, "x", at, row, kBearingLetters[static_cast<std::size_t>(i)]));
        }
        // The range of -180 to 180 puts N in the middle at 0, with W at -90 and E at 90. V3SLEV
        // clamps to the same ends.
        make_slider(bearing, parent, x, y + height + label, kAcross, width, -180, 180, bar);
    }
    if (elevation != 0) {
        const int32_t at = x + width + column + 1;
        const int32_t top = y + column - truncated(0.5F * k);
        const int32_t bottom = y + height - column - truncated(0.5F * k);
        for (int32_t i = 0; i < kElevationTicks; ++i) {
            // The same spacing for three letters: top 20 and bottom 220 put the middle one at 120.
            const int32_t row = (bottom * i + (2 - i) * top) / 2;
            HPUTI1(elevation, slider_word::TICKS + i,
                   kandor::UIALBL(parent, "x", at, row, kElevationLetters[static_cast<std::size_t>(i)]));
        }
        make_slider(elevation, parent, x + width + 1, y, kUpwards, height, -90, 90, column);
    }
}

void F3BDDL(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/F3BDDL");
    for (const int32_t word : {view3d_word::BEARING_SLIDER, view3d_word::ELEVATION_SLIDER}) {
        const int32_t slider = HGETI1(view, word);
        // Skipping a handle of 0 makes a second call harmless.
        if (slider == 0 || HGETI1(slider, slider_word::WIDGET) == 0) continue;
        kandor::UIDEST(HGETI1(slider, slider_word::WIDGET));
        // Cleared at once, so that a destroyed widget is not destroyed again through its old
        // handle.
        HPUTI1(slider, slider_word::WIDGET, 0);
        for (int32_t i = 0; i < tick_count(slider); ++i) {
            if (const int32_t tick = HGETI1(slider, slider_word::TICKS + i); tick != 0) kandor::UIDEST(tick);
            HPUTI1(slider, slider_word::TICKS + i, 0);
        }
    }
}

// Drops the handles without destroying a widget, so a later F3BDDL passes these sliders over. The
// tick words keep their values until F3BDAD writes them anew.
void F3BWDL(int32_t view) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/F3BWDL");
    for (const int32_t word : {view3d_word::BEARING_SLIDER, view3d_word::ELEVATION_SLIDER}) {
        if (const int32_t slider = HGETI1(view, word); slider != 0) HPUTI1(slider, slider_word::WIDGET, 0);
    }
}

}  // namespace krv
