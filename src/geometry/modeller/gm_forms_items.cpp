#include "geometry/modeller/gm_forms_items.h"

#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_forms_values.h"

namespace krv {

int32_t GMCMRK(float x, float y, float z) { return gm_CreateMark(D3_Point(x, y, z)); }

int32_t GMCSTR(std::span<const float, 3> p0, std::span<const float, 3> p1) {
    return gm_CreateStraight(gm_form_point(p0), gm_form_point(p1));
}

int32_t GMCBZR(std::span<const float, 3> p0, std::span<const float, 3> p1, std::span<const float, 3> pc,
               float weight) {
    return gm_CreateBezier(gm_form_point(p0), gm_form_point(p1), gm_form_point(pc), weight);
}

int32_t GMCARC(std::span<const float, 2> p0, float bulge, std::span<const float, 2> p1) {
    return gm_CreateArc(gm_form_point(p0), bulge, gm_form_point(p1));
}

int32_t GMCBOX(float x_length, float y_length, float z_length) { return gm_CreateBox(x_length, y_length, z_length); }
int32_t GMCCYL(float radius, float height) { return gm_CreateCylinder(radius, height); }

int32_t GMCPYR(float x_bottom, float y_bottom, float x_top, float y_top, float height, float x_shift,
               float y_shift) {
    return gm_CreatePyramid(x_bottom, y_bottom, x_top, y_top, height, x_shift, y_shift);
}

int32_t GMCSNT(float bottom_radius, float top_radius, float height, float x_shift, float y_shift) {
    return gm_CreateSnout(bottom_radius, top_radius, height, x_shift, y_shift);
}

int32_t GMCSLC(float radius, float height, float x_base_angle, float y_base_angle, float x_top_angle,
               float y_top_angle) {
    return gm_CreateSlopeEndedCylinder(radius, height, x_base_angle, y_base_angle, x_top_angle, y_top_angle);
}

int32_t GMCNUL() { return gm_CreateNull(); }

int32_t GMCRTO(float inner_radius, float outer_radius, float height, float start_angle, float finish_angle) {
    return gm_CreateRectangularTorus(inner_radius, outer_radius, height, start_angle, finish_angle);
}

int32_t GMCCTO(float inner_radius, float outer_radius, float start_angle, float finish_angle) {
    return gm_CreateCircularTorus(inner_radius, outer_radius, start_angle, finish_angle);
}

int32_t GMCSPH(float radius) { return gm_CreateSphere(radius); }
int32_t GMCSDS(float radius, float height) { return gm_CreateSphericalDish(radius, height); }

int32_t GMCEDS(float base_radius, float height, float knuckle_radius) {
    return gm_CreateEllipticalDish(base_radius, height, knuckle_radius);
}

int32_t GMCXTR(int32_t profile, float height) { return gm_CreateExtrusion(profile, height); }

int32_t GMCREV(float start_angle, float finish_angle, float origin_x, float origin_y, float axis_angle,
               int32_t profile) {
    return gm_CreateRevolution(start_angle, finish_angle, D2_Point(origin_x, origin_y), axis_angle, profile);
}

void GMACRV(int32_t profile, int32_t swept_solid) { gm_AddCurve(profile, swept_solid); }

int32_t GMCRSL(float height, int32_t base_profile, int32_t top_profile) {
    return gm_CreateRuledSolid(height, base_profile, top_profile);
}

}  // namespace krv
