#pragma once
// The view registry's entries for the forms layer's 3D views: a VIEW ...
// VOLUME view (kind GM3D) on a shown form is served by its view object,
// any other falls back to the forms layer's own routines.
// gfx_view_event, gfx_view_kill and gfx_views_kill_all are declared in
// graphics_objects.h.
// Implemented in view_registry.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Maps the view for its next redraw.
void gfx_view_update(int32_t view);
// Sets the view's limits; status 1 when the box is refused.
void gfx_view_limits(int32_t view, std::span<const float, 6> limits, int32_t& status);
// Fits the view to its limits.
void gfx_view_window(int32_t view);
// Prints the view's words.
void gfx_view_dump(int32_t view);

}  // namespace krv
