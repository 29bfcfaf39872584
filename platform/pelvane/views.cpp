// Views on kandor canvases: their settings, rendering and repair.
#include <algorithm>
#include <cmath>

#include "platform/gdi/gdi.h"
#include "platform/kandor/kandor.h"
#include "platform/pelvane/library.h"
#include "platform/pelvane/render.h"

namespace pelvane {

View* find_view(int32_t number) {
    for (const auto& view : library().views) {
        if (view->number == number) return view.get();
    }
    return nullptr;
}

namespace {

// Whether the pixel names a primitive that is no longer shown.
bool names_hidden_primitive(const View& view, int32_t x, int32_t row) {
    const Picture& p = view.picture;
    if (x < 0 || row < 0 || x >= p.width || row >= p.height) return false;
    const PixelId& id = p.ids[static_cast<std::size_t>(row) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)];
    if (id.segment == kNullName) return false;
    const Segment* segment = find_segment(id.segment);
    if (segment == nullptr) return true;
    for (const Primitive& primitive : segment->primitives) {
        if (primitive.identifier == id.identifier && primitive.shown) return false;
    }
    return true;
}

}  // namespace

const View* view_for_pick(int32_t number, int32_t x, int32_t row) {
    View* view = find_view(number);
    if (view == nullptr || view->picture.width == 0 || view->picture_hidden_changes == library().hidden_changes) {
        return view;
    }
    if (x < 0 || names_hidden_primitive(*view, x, row)) render_view(*view);
    return view;
}

int32_t VRG_get_window(int32_t window) { return find_view(window) != nullptr ? window : 0; }

int32_t VRG_create_window(int32_t canvas_token) {
    const gdi::HWND window = kandor::kandor_canvas_window(canvas_token);
    if (window == nullptr) return 0;
    Library& lib = library();
    auto view = std::make_unique<View>();
    view->number = lib.next_view++;
    view->canvas = canvas_token;
    if (const gdi::Raster* raster = gdi::window_raster(window)) {
        view->width = std::min(raster->width, kLargestViewSide);
        view->height = std::min(raster->height, kLargestViewSide);
    }
    lib.views.push_back(std::move(view));
    return lib.views.back()->number;
}

void VRG_delete_window(int32_t view) {
    auto& views = library().views;
    std::erase_if(views, [view](const auto& v) { return v->number == view; });
}

void VRG_set_view_size(int32_t view, int32_t width, int32_t height) {
    if (View* v = find_view(view)) {
        v->width = std::clamp(width, 0, kLargestViewSide);
        v->height = std::clamp(height, 0, kLargestViewSide);
    }
}

void VRG_set_view_contents(int32_t view, const SegmentName& contents) {
    if (View* v = find_view(view)) {
        v->contents = contents;
        v->contents_found_at = UINT64_MAX;
    }
}

namespace {

bool finite3(std::span<const float, 3> p) {
    return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
}

}  // namespace

void VRG_set_view_centre(int32_t view, std::span<const float, 3> centre) {
    View* v = find_view(view);
    if (v != nullptr && finite3(centre)) v->centre = {centre[0], centre[1], centre[2]};
}

void VRG_set_view_scale(int32_t view, float scale) {
    View* v = find_view(view);
    if (v != nullptr && std::isfinite(scale) && scale > 0.0F) v->scale = scale;
}

void VRG_set_view_angle(int32_t view, float angle) {
    View* v = find_view(view);
    if (v != nullptr && std::isfinite(angle) && angle > 0.0F) v->angle = angle;
}

void VRG_set_view_twist(int32_t view, float angle) {
    View* v = find_view(view);
    if (v != nullptr && std::isfinite(angle)) v->twist = angle;
}

// A null direction is refused: the view keeps its old one.
void VRG_set_view_direction(int32_t view, std::span<const float, 3> direction, float distance) {
    View* v = find_view(view);
    if (v == nullptr || !finite3(direction) || !std::isfinite(distance)) return;
    if (direction[0] == 0.0F && direction[1] == 0.0F && direction[2] == 0.0F) return;
    v->direction = {direction[0], direction[1], direction[2]};
    v->distance = distance;
}

void VRG_set_view_projection(int32_t view, int32_t projection) {
    View* v = find_view(view);
    if (v != nullptr && (projection == 1 || projection == 2)) v->projection = projection;
}

void VRG_set_view_style(int32_t view, int32_t style) {
    View* v = find_view(view);
    if (v != nullptr && (style == 1 || style == 2)) v->style = style;
}

void VRG_set_view_attribute(int32_t view, int32_t number, int32_t value) {
    View* v = find_view(view);
    if (v == nullptr) return;
    switch (number) {
        case kViewAntialias: v->antialias = value; break;
        case kViewQuality: v->quality = value; break;
        case kViewBackground: v->background = value; break;
        case kViewHighlight: v->highlight = value; break;
        default: break;
    }
}

int32_t VRG_get_view_attribute(int32_t view, int32_t number) {
    const View* v = find_view(view);
    if (v == nullptr) return 0;
    switch (number) {
        case kViewAntialias: return v->antialias;
        case kViewQuality: return v->quality;
        case kViewBackground: return v->background;
        case kViewHighlight: return v->highlight;
        default: return 0;
    }
}

void VRG_set_clipping_planes(int32_t view, float far_distance, float near_distance) {
    View* v = find_view(view);
    if (v == nullptr || !std::isfinite(far_distance) || !std::isfinite(near_distance)) return;
    v->depth_limits = true;
    v->front = std::min(near_distance, far_distance);
    v->back = std::max(near_distance, far_distance);
}

void VRG_define_model_clipplane(int32_t view, int32_t index, std::span<const float, 3> point,
                                std::span<const float, 3> normal) {
    View* v = find_view(view);
    if (v == nullptr || index < 1 || index > 6 || !finite3(point) || !finite3(normal)) return;
    ClipPlane& plane = v->planes[static_cast<std::size_t>(index - 1)];
    plane.point = {point[0], point[1], point[2]};
    plane.normal = {normal[0], normal[1], normal[2]};
}

void VRG_set_clipplane_attribute(int32_t view, int32_t operation, int32_t value) {
    View* v = find_view(view);
    if (v == nullptr) return;
    if (operation == 4) {
        v->clip_colour = value;
        return;
    }
    if (value < 1 || value > 6) return;
    ClipPlane& plane = v->planes[static_cast<std::size_t>(value - 1)];
    if (operation == 0 || operation == 1) plane.active = operation == 1;
    if (operation == 2 || operation == 3) plane.mode = operation;
}

void VRG_update(int32_t view) {
    for (const auto& v : library().views) {
        if (view != 0 && v->number != view) continue;
        render_view(*v);
        show_changes(*v);
    }
}

int32_t VRG_view_repair(int32_t view, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    View* v = find_view(view);
    if (v == nullptr || v->picture.width != v->width || v->picture.height != v->height) return 0;
    return show_picture(*v, x0, y0, x1, y1) ? 1 : 0;
}

void VRG_view_repair(int32_t view, int32_t x, int32_t y, int32_t width, int32_t height, int32_t& repaired) {
    repaired = 0;
    if (width < 1 || height < 1) return;
    const int64_t right = static_cast<int64_t>(x) + width - 1, bottom = static_cast<int64_t>(y) + height - 1;
    repaired = VRG_view_repair(view, x, y, static_cast<int32_t>(std::min<int64_t>(right, INT32_MAX)),
                               static_cast<int32_t>(std::min<int64_t>(bottom, INT32_MAX)));
}

}  // namespace pelvane
