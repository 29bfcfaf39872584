#pragma once
// The view registry's entries for the forms layer's 3D views. Until the
// module's view objects exist (kind GM3D on a built form) no element has
// one, so every entry falls back to the forms layer's own routines: a GM3D
// view acts as a G3D view. gfx_view_event is declared in graphics_objects.h.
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
