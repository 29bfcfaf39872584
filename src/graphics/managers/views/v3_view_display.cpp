// The display settings of a view that its commands switch: eye mode, style,
// borders, projection, animation, tooltips, quality, antialiasing, the
// background, printing and copying.
#include <array>

#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "system/memory/memory_areas.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/fm3dcanv/view3d_gadget.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

constexpr int32_t kQualityLevel = 6;
// Width and height in the order of the copy commands, whose numbers start at 1.
constexpr std::array<std::array<int32_t, 2>, 4> kCopySizes{{{640, 480}, {800, 600}, {1024, 768}, {1600, 1200}}};

void menu_states() { V3_ViewRegistry::instance().updateMenuStates(); }

}  // namespace

void V3_View::toggleEyeMode() {
    V3WALK(gadget_, eyeMode() ? 0 : 1);
    menu_states();
}

// Unlike toggleEyeMode, this leaves the menu fields alone; when a command calls it,
// viewCommandCallback refreshes them afterwards.
void V3_View::setEyeMode(bool on) { V3WALK(gadget_, on ? 1 : 0); }

void V3_View::toggleStyle() {
    V3STYL(gadget_, drawingStyle() == kShaded ? kWireline : kShaded);
    mapAndUpdate();
    menu_states();
}

void V3_View::setShaded(bool on) {
    V3STYL(gadget_, on ? kShaded : kWireline);
    mapAndUpdate();
}

void V3_View::toggleBorders() {
    setBorders(!borders());
    menu_states();
}

void V3_View::setBorders(bool on) {
    V3FRAM(gadget_, on ? 1 : 0);
    mapView();
    redrawHandle();
    pelvane::VRG_update(0);
}

void V3_View::togglePerspective() {
    setPerspective(projection() != kPerspective);
    menu_states();
}

// The projection decides whether walking is possible, so the walk button and the mouse mode are
// brought into line here. Going parallel while in WALK changes the mode to ROTATE; going back to
// perspective enables the button but does not bring WALK back.
void V3_View::setPerspective(bool on) {
    if (on) {
        V3PERS(gadget_, kPerspective);
        setButtonSensitive("coreWalkButton", true);
    } else {
        // Walking needs an eye: a parallel view rotates instead.
        V3PERS(gadget_, kParallel);
        setButtonSensitive("coreWalkButton", false);
        if (getMouseMode() == mouse_mode::WALK) setMouseMode(mouse_mode::ROTATE);
    }
    mapView();
    redrawHandle();
    pelvane::VRG_update(0);
}

void V3_View::toggleAnimated() {
    animated_ = !animated_;
    menu_states();
}

void V3_View::toggleTooltips() {
    // The member still holds the old value here, so the canvas is given its opposite and the
    // member flips afterwards: with tooltips_ true the canvas gets 0 and the member ends false.
    // Swapping the two lines would leave them disagreeing.
    kandor::UI_set_int(canvas_, kandor::property::kTooltipsEnabled, tooltips_ ? 0 : 1);
    tooltips_ = !tooltips_;
    menu_states();
}

void V3_View::toggleQuality() {
    quality_ = !quality_;
    // Here the member has already flipped, so it is used as it stands, not inverted as in
    // toggleTooltips.
    pelvane::VRG_set_view_attribute(window_, pelvane::kViewQuality, quality_ ? kQualityLevel : 0);
    pelvane::VRG_update(window_);
}

void V3_View::toggleAntialias() {
    antialias_ = !antialias_;
    pelvane::VRG_set_view_attribute(window_, pelvane::kViewAntialias, antialias_ ? 1 : 0);
    pelvane::VRG_update(window_);
}

void V3_View::setBackground(int32_t colour) {
    // V3STCL is handed the gadget but no colour, so the colour has to be in the gadget's word
    // before that call.
    HPUTI1(gadget_, view_word::BACKGROUND, colour);
    V3STCL(gadget_);
    pelvane::VRG_update(0);
    menu_states();
}

void V3_View::print() {
    // The busy cursor brackets the print call; an early return added between the two would leave
    // it showing.
    setCursorStyle(cursor_style::BUSY);
    pelvane::VRG_view_print(window_);
    setCursorStyle(cursor_style::NORMAL);
}

void V3_View::copy(int32_t n) {
    // Sizes are numbered from 1 to 4 and any other number is ignored; n = 2 reads entry 1, 800 by
    // 600.
    if (n < 1 || n > static_cast<int32_t>(kCopySizes.size())) return;
    const auto& size = kCopySizes[static_cast<std::size_t>(n - 1)];
    pelvane::VRG_view_copy(window_, size[0], size[1]);
}

void V3_View::setZoomToSelectionButton(bool active) { setButtonSensitive("coreZoomToSelectionButton", active); }

}  // namespace krv
