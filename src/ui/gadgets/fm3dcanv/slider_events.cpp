// The borders' sliders turn their view: the bearing slider across, the
// elevation slider up and down.
#include <algorithm>

#include "graphics/managers/views/view_registry.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmevent/event_packets.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view_event_state.h"
#include "ui/gadgets/gadget_events.h"

namespace krv {
namespace {

// Turns the view as one of its border sliders is dragged or set. The last value handled is kept in
// a static state between calls, so an event that repeats it, such as a final set after the same
// change, costs no second redraw.
constexpr int32_t kDragStarted = 26;
constexpr int32_t kValueChanged = 27;
constexpr int32_t kValueSet = 28;

}  // namespace

ViewSliderState& view_slider_state() {
    static ViewSliderState state;
    return state;
}

void V3SLEV(int32_t view, int32_t slider, int32_t code) {
    const RoutineTrace<kFormsFlag> trace("fm3dcanv/V3SLEV");
    ViewSliderState& state = view_slider_state();
    if (code == kDragStarted) {
        // Forgets the previous drag, so that the first value of this one is not taken for a
        // repeat.
        state.last = kNoSliderValue;
        return;
    }
    if (code != kValueChanged && code != kValueSet) return;
    if (!is_view3d(view) || !HQEXST(slider)) return;
    const int32_t value = FZEVSL(QEVPKT());
    if (value == state.last) return;
    if (HGETI1(slider, slider_word::BEARING) != 0) {
        // The slider itself is passed, and the setter turns the view it belongs to. A value of 200
        // is held at 180.
        V3BEAR(slider, static_cast<float>(std::clamp(value, -180, 180)));
    } else {
        V3ELEV(slider, static_cast<float>(std::clamp(value, -90, 90)));
    }
    gfx_view_update(view);
    redraw_view(view);
    state.last = value;
}

}  // namespace krv
