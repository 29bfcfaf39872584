// The view's canvas: repair events, the cursor, the tooltips and the
// description of its settings.
#include <sstream>
#include <utility>

#include "graphics/managers/gfx_trace.h"
#include "graphics/managers/views/v3_view.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/kandor/widgets.h"
#include "platform/pelvane/pelvane.h"
#include "runtime/console/console.h"
#include "runtime/trace/mtr_entry.h"
#include "ui/gadgets/fm3dcanv/view3d_gadget.h"

namespace krv {
namespace {

constexpr int32_t kResized = 10;
constexpr int32_t kExposed = 15;
constexpr int32_t kCanvasDestroyed = 41;
constexpr int32_t kPointerPair = 39;

}  // namespace

bool V3_View::doRepairEvent(int32_t kind) {
    MTR_Entry trace(kGfxTraceChannel, "V3_View::doRepairEvent");
    trace.Trace("View event = ");
    trace.Trace(kind);
    switch (kind) {
        case kResized:
            // Called ahead of mapView(), which takes the area's width and height from the record
            // to work out the view angle.
            V3ARNG(gadget_);
            mapView();
            // A resize is reported through takeChanged(); an exposure only repaints and leaves the
            // flag alone.
            changed_ = true;
            return true;
        case kExposed: repairRegion(); return true;
        case kCanvasDestroyed:
            // The canvas and its tooltips went with the window: the next
            // mapping fetches both anew.
            window_ = 0;
            // While window_ is 0, repairRegion() passes over the library's repair, and mapView()
            // goes through its fetching branch again.
            canvas_ = 0;
            // Puts the flag back to its first value, so the toggleTooltips() call in the next
            // mapping starts from the same state as in the first.
            tooltips_ = false;
            return true;
        default: return false;
    }
}

void V3_View::repairRegion() {
    int32_t x = 0, y = 0, w = 0, h = 0;
    // The toolkit's answer is the starting value, and it alone decides about the full update below
    // when there is no library window.
    int32_t repaired = kandor::UI_get_region(x, y, w, h);
    if (window_ != 0) pelvane::VRG_view_repair(window_, x, y, w, h, repaired);
    // A result of 0 leads to a general update in place of the repair of one region.
    if (repaired == 0) pelvane::VRG_update(0);
}

// Reading clears the flag, so a second call answers false until something changes the view again.
bool V3_View::takeChanged() { return std::exchange(changed_, false); }

void V3_View::setCursorStyle(int32_t style) { kandor::UI_set_int(canvas_, kandor::property::kCursor, style); }

int32_t V3_View::cursorStyle() const { return kandor::UI_get_int(canvas_, kandor::property::kCursor); }

void V3_View::showErrorTooltip(std::string_view text, int32_t x, int32_t y) {
    // Text and position are set before the tooltip is shown, so it does not come up with an old
    // message or in an old place.
    kandor::UI_set_char(canvas_, kandor::property::kErrorTooltip, text);
    kandor::UI_move_error_tooltip(canvas_, x, y);
    kandor::UI_show_error_tooltip(canvas_, 1);
}

void V3_View::showErrorTooltipAtCursor(std::string_view text) {
    int32_t x = 0, y = 0;
    // The position is read once, at the call. To follow the pointer afterwards, moveErrorTooltip()
    // has to be called.
    kandor::UI_get_general_2_int(kPointerPair, x, y);
    showErrorTooltip(text, x, y);
}

void V3_View::moveErrorTooltip(int32_t x, int32_t y) { kandor::UI_move_error_tooltip(canvas_, x, y); }

void V3_View::hideErrorTooltip() {
    // Emptied as well as hidden, so the old message does not stay behind in the canvas.
    kandor::UI_set_char(canvas_, kandor::property::kErrorTooltip, "");
    kandor::UI_show_error_tooltip(canvas_, 0);
}

void V3_View::setTooltipText(std::string_view text) { kandor::UI_set_char(canvas_, kandor::property::kTooltip, text); }

void V3_View::describe() const {
    std::ostringstream out;
    // Only 2 prints as perspective, and below only 1 prints as wireline; every other value falls
    // to the second word.
    out << "Projection type : " << (projection() == 2 ? "Perspective" : "Parallel") << '\n';
    out << "Drawing style : " << (drawingStyle() == 1 ? "wireline" : "shaded") << '\n';
    out << "Walkmode: " << (eyeMode() ? "On" : "Off") << '\n';
    out << "Step: " << step() << '\n';
    // Generic because the two boxes differ in type: limits_ holds doubles and clip_limits_ floats.
    const auto box = [&out](const auto& l) {
        out << "  xmin = " << l[0] << ", xmax = " << l[1] << '\n';
        out << "  ymin = " << l[2] << ", ymax = " << l[3] << '\n';
        out << "  zmin = " << l[4] << ", zmax = " << l[5] << '\n';
    };
    out << "View Limits:\n";
    box(limits_);
    out << "Clipping Limits:\n";
    box(clip_limits_);
    out << "Range: " << range() << '\n';
    out << "Radius: " << radius() << '\n';
    const D3_Vector d = viewDirection();
    out << "View direction: " << d.x() << " , " << d.y() << " , " << d.z() << '\n';
    const D3_Point t = throughPoint();
    out << "Through Point : " << t.x() << " , " << t.y() << " , " << t.z() << '\n';
    std::istringstream lines(out.str());
    // The text is split so that CONOUT gets one line at a time without its newline. The newline at
    // the very end adds no empty line, because getline then finds nothing more to read.
    for (std::string line; std::getline(lines, line);) CONOUT(line);
}

}  // namespace krv
