// The view services beside the camera: its matrix, the rubber band, the
// headless printer and clipboard, and the repair of a region.
#include <algorithm>
#include <cmath>

#include "platform/pelvane/library.h"
#include "platform/pelvane/raster.h"
#include "platform/pelvane/render.h"

namespace pelvane {
namespace {

ViewPicture as_view_picture(const Picture& picture) {
    return {picture.width, picture.height, picture.colour, picture.ids};
}

}  // namespace

void VRG_get_view_matrix(int32_t view, std::span<float, 16> matrix) {
    const View* v = find_view(view);
    const Matrix m = v != nullptr ? ViewFrame(*v).to_eye() : identity_matrix();
    std::copy(m.begin(), m.end(), matrix.begin());
}

void VRG_width(float width) {
    if (std::isfinite(width) && width > 0.0F) library().width = width;
}

float pelvane_width() { return library().width; }

void VRG_view_rectangle(int32_t view, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    View* v = find_view(view);
    if (v == nullptr) return;
    const bool was_shown = v->band;
    v->band = !(x0 == 0 && y0 == 0 && x1 == 0 && y1 == 0);
    v->band_corners = {x0, y0, x1, y1};
    // Taking away a band that is not shown leaves the canvas as it was: only
    // what the picture has not shown yet goes out (all of it when something
    // else wrote the canvas). A fence starts and ends with one.
    if (!v->band && !was_shown && !library().whole_renders) {
        show_changes(*v);
        return;
    }
    show_picture(*v, 0, 0, v->picture.width - 1, v->picture.height - 1);
}

int32_t VRG_view_print(int32_t view) {
    const View* v = find_view(view);
    if (v == nullptr || v->picture.width == 0 || v->picture.height == 0) return 0;
    Library& lib = library();
    ++lib.printed;
    lib.last_print = v->picture;
    return 1;
}

int32_t pelvane_printed(ViewPicture& last) {
    last = as_view_picture(library().last_print);
    return library().printed;
}

int32_t VRG_view_copy(int32_t view, int32_t width, int32_t height) {
    const View* v = find_view(view);
    if (v == nullptr || width < 1 || height < 1 || width > kLargestViewSide || height > kLargestViewSide) return 0;
    View copy;
    copy = *v;
    copy.width = width;
    copy.height = height;
    copy.band = false;
    render_view(copy);
    library().clipboard = std::move(copy.picture);
    return 1;
}

ViewPicture pelvane_clipboard() { return as_view_picture(library().clipboard); }

}  // namespace pelvane
