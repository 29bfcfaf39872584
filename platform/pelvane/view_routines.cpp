// The routine layer over the core's views: degrees become radians here.
#include <numbers>

#include "platform/pelvane/call_log.h"
#include "platform/pelvane/library.h"

namespace pelvane {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0F;

}  // namespace

void GLVCRE(int32_t& handle_and_view, int32_t second_handle) {
    log_call("GLVCRE", handle_and_view, second_handle);
    const int32_t view = VRG_create_window(handle_and_view);
    if (View* v = find_view(view)) v->second_handle = second_handle;
    handle_and_view = view;
}

void GLVSIZ(int32_t view, int32_t width, int32_t height) {
    log_call("GLVSIZ", view, width, height);
    VRG_set_view_size(view, width, height);
}

void GLVSEG(int32_t view, const SegmentName& contents) {
    log_call("GLVSEG", view, contents);
    VRG_set_view_contents(view, contents);
}

void GLVDEL(int32_t view) {
    log_call("GLVDEL", view);
    VRG_delete_window(view);
}

void GLVCEN(int32_t view, std::span<const float, 3> centre) {
    log_call("GLVCEN", view, centre);
    VRG_set_view_centre(view, centre);
}

void GLVCLP(int32_t view, float back, float front) {
    log_call("GLVCLP", view, back, front);
    VRG_set_clipping_planes(view, back, front);
}

void GLVTWT(int32_t view, float degrees) {
    log_call("GLVTWT", view, degrees);
    VRG_set_view_twist(view, degrees * kRadiansPerDegree);
}

void GLVDIR(int32_t view, std::span<const float, 3> direction, float distance) {
    log_call("GLVDIR", view, direction, distance);
    VRG_set_view_direction(view, direction, distance);
}

void GLVANG(int32_t view, float degrees) {
    log_call("GLVANG", view, degrees);
    VRG_set_view_angle(view, degrees * kRadiansPerDegree);
}

void GLVSCA(int32_t view, float scale) {
    log_call("GLVSCA", view, scale);
    VRG_set_view_scale(view, scale);
}

void GLVPRJ(int32_t view, int32_t projection) {
    log_call("GLVPRJ", view, projection);
    VRG_set_view_projection(view, projection);
}

void GLVSTY(int32_t view, int32_t style) {
    log_call("GLVSTY", view, style);
    VRG_set_view_style(view, style);
}

void GLVBKI(int32_t view, int32_t colour) {
    log_call("GLVBKI", view, colour);
    VRG_set_view_attribute(view, kViewBackground, colour);
}

void GLSTFI(int32_t view, int32_t colour) {
    log_call("GLSTFI", view, colour);
    VRG_set_view_attribute(view, kViewHighlight, colour);
}

void GLVMCP(int32_t view, int32_t plane, std::span<const float, 3> point, std::span<const float, 3> normal) {
    log_call("GLVMCP", view, plane, point, normal);
    VRG_define_model_clipplane(view, plane, point, normal);
}

void GLVMCA(int32_t view, int32_t operation, int32_t value) {
    log_call("GLVMCA", view, operation, value);
    VRG_set_clipplane_attribute(view, operation, value);
}

void GLUPDA(int32_t view) {
    log_call("GLUPDA", view);
    VRG_update(view);
}

void GLDUMP(int32_t first, int32_t last, int32_t mode) { log_call("GLDUMP", first, last, mode); }

void GLVRPR(int32_t view, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t& done) {
    log_call("GLVRPR", view, x0, y0, x1, y1);
    done = VRG_view_repair(view, x0, y0, x1, y1);
}

}  // namespace pelvane
