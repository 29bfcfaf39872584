// The forms layer's entries to the view registry.
#include "graphics/managers/views/view_registry.h"

#include "graphics/managers/graphics_objects.h"
#include "graphics/managers/views/v3_view_registry.h"

namespace krv {

void gfx_view_update(int32_t view) { V3_ViewRegistry::instance().mapView(view); }

void gfx_view_limits(int32_t view, std::span<const float, 6> limits, int32_t& status) {
    V3_ViewRegistry::instance().setLimits(view, limits, status);
}

void gfx_view_window(int32_t view) { V3_ViewRegistry::instance().setWindowView(view); }

void gfx_view_dump(int32_t view) { V3_ViewRegistry::instance().describeView(view); }

void gfx_view_event(int32_t view, int32_t code) { V3_ViewRegistry::instance().viewEvent(view, code); }

void gfx_view_kill(int32_t view) { V3_ViewRegistry::instance().deleteView(view); }

void gfx_views_kill_all() { V3_ViewRegistry::instance().deleteAllViews(); }

}  // namespace krv
