#pragma once
// Rendering a view: the walk over the view's contents in tree order with
// inherited attributes, into the view's picture, and its copy into the
// kandor canvas. Internal to platform/pelvane/.
#include <cstdint>

#include "platform/gdi/gdi.h"
#include "platform/pelvane/library.h"

namespace pelvane {

inline constexpr int32_t kLargestViewSide = 16384;

// The view's picture made current: drawn again where the view's changes
// reach (damage.h), or whole.
void render_view(View& view);
// The picture drawn whole, whatever changed.
void render_whole(View& view);
// A primitive just shown drawn over the pictures of the views that show its
// segment, as a screen shows it at once.
void draw_shown_primitive(const Segment& segment, const Primitive& primitive);
// The picture as an RGB raster.
gdi::Raster picture_raster(const Picture& picture);
// Copies the rectangle (corners included, toolkit pixels) of the view's
// picture into its canvas; false when there is no picture or canvas.
bool show_picture(View& view, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// The picture's pixels that the canvas does not hold yet copied into it: all
// of them when something else wrote the canvas since, or the band is shown.
bool show_changes(View& view);

}  // namespace pelvane
