#pragma once
// Reference-style forms of the leaf item functions: marks, curves, solid
// primitives and swept solids. Reals are taken in the functions' order.
#include <cstdint>
#include <span>

namespace krv {

int32_t GMCMRK(float x, float y, float z);
int32_t GMCSTR(std::span<const float, 3> p0, std::span<const float, 3> p1);
int32_t GMCBZR(std::span<const float, 3> p0, std::span<const float, 3> p1, std::span<const float, 3> pc,
               float weight);
int32_t GMCARC(std::span<const float, 2> p0, float bulge, std::span<const float, 2> p1);
int32_t GMCBOX(float x_length, float y_length, float z_length);
int32_t GMCCYL(float radius, float height);
int32_t GMCPYR(float x_bottom, float y_bottom, float x_top, float y_top, float height, float x_shift, float y_shift);
int32_t GMCSNT(float bottom_radius, float top_radius, float height, float x_shift, float y_shift);
int32_t GMCSLC(float radius, float height, float x_base_angle, float y_base_angle, float x_top_angle,
               float y_top_angle);
int32_t GMCNUL();
int32_t GMCRTO(float inner_radius, float outer_radius, float height, float start_angle, float finish_angle);
int32_t GMCCTO(float inner_radius, float outer_radius, float start_angle, float finish_angle);
int32_t GMCSPH(float radius);
int32_t GMCSDS(float radius, float height);
int32_t GMCEDS(float base_radius, float height, float knuckle_radius);
int32_t GMCXTR(int32_t profile, float height);
// The origin of the axis is (origin_x, origin_y).
int32_t GMCREV(float start_angle, float finish_angle, float origin_x, float origin_y, float axis_angle,
               int32_t profile);
void GMACRV(int32_t profile, int32_t swept_solid);
int32_t GMCRSL(float height, int32_t base_profile, int32_t top_profile);

}  // namespace krv
