// The view registry's five entries, each taking the forms layer's routine
// while no view object serves the element.
#include "graphics/managers/graphics_objects.h"
#include "graphics/managers/view_registry.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/gadget_events.h"
#include "ui/gadgets/view_words.h"

namespace krv {
namespace {

constexpr int32_t kFormResized = 10;

}  // namespace

void gfx_view_update(int32_t view) { V3MAPV(view); }

void gfx_view_limits(int32_t view, std::span<const float, 6> limits, int32_t& status) { V3LIMV(view, limits, status); }

void gfx_view_window(int32_t view) { V3TCEV(view); }

void gfx_view_dump(int32_t view) { V3DMPV(view); }

void gfx_view_event(int32_t view, int32_t code) {
    // A resized form hands its module views the resize as an event: without
    // a view object the view is resized as a plain one is.
    if (code == kFormResized) {
        FRS3VW(view);
        return;
    }
    if (!V3CVEV(view, code)) FVHNDL(view_action::EVENT, view, code);
}

}  // namespace krv
