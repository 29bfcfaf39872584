#pragma once
// Reference-style forms of the transform and polyhedron functions. A
// transform travels as a Transform12: the rotation column by column, then
// the shift.
#include <cstdint>
#include <span>

namespace krv {

int32_t GMCTRA();
void GMTID(int32_t transform);
void GMTS12(int32_t transform, std::span<const float, 12> value);
void GMTG12(int32_t transform, std::span<float, 12> value);
// Axis 1, 2 or 3; angle in degrees.
void GMTROT(int32_t transform, int32_t axis, float angle);
void GMTSHI(int32_t transform, float x, float y, float z);

int32_t GMCPHD();
void OVXGVT(int32_t polyhedron, float tolerance);
int32_t GMAVTP(std::span<const float, 3> position, int32_t polyhedron);
int32_t GMAFCP(int32_t label, int32_t polyhedron);
void GMASFP(int32_t first_vertex, int32_t second_vertex, int32_t edge_type, int32_t facet, int32_t polyhedron);

}  // namespace krv
