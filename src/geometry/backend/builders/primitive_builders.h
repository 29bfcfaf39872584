#pragma once
// The routine-layer builders of element, catalogue and section primitives:
// each reads the current element (or catalogue primitive) and makes its
// modelling-library item, with the transform that places it as twelve reals.
// Implemented in element_primitives.cpp, catalogue_primitives.cpp,
// section_pieces.cpp, end_planes.cpp, curve_pieces.cpp and
// primitive_shapes.cpp.
#include <cstdint>
#include <span>

namespace krv {

// code: 1 when the callback accepts the element, 2 for the types built in
// their owner's frame; the result is the item id (0: nothing built).
int32_t CRKORV(int32_t& code, std::span<float, 12> transform);
void CRCATI(std::span<float, 12> transform, int32_t& id);
// The solid of a section or joint piece between its start and end planes
// (point, normal, point, normal).
void CRC2DI(int32_t type, std::span<float, 12> transform, float& length, std::span<const float, 3> start_point,
            std::span<const float, 3> start_normal, std::span<const float, 3> end_point,
            std::span<const float, 3> end_normal, int32_t& id);

// The tapered and the annular section of the current element cut to its
// end planes; T and the length come back as cut, for the caller places
// the piece by them.
void CRTPYR(std::span<float, 12> transform, float& length, int32_t& id, std::span<const float, 3> start_point,
            std::span<const float, 3> start_normal, std::span<const float, 3> end_point,
            std::span<const float, 3> end_normal);
void CRRSLD(std::span<float, 12> transform, float& length, int32_t& id, std::span<const float, 3> start_point,
            std::span<const float, 3> start_normal, std::span<const float, 3> end_point,
            std::span<const float, 3> end_normal);

// The end planes of a solid along its third axis: the start and end points
// and normals, in the frame the transform places the solid in.
struct OVX_EndPlanes {
    std::span<const float, 3> start_point;
    std::span<const float, 3> start_normal;
    std::span<const float, 3> end_point;
    std::span<const float, 3> end_normal;
};
// A tapered section: the bottom and top sizes and the two offsets of the
// top, adjusted with the length and the transform to reach both planes.
struct OVX_TaperedSection {
    float x_bottom = 0.0F;
    float y_bottom = 0.0F;
    float x_top = 0.0F;
    float y_top = 0.0F;
    float x_offset = 0.0F;
    float y_offset = 0.0F;
};
void XSPYR(OVX_TaperedSection& section, std::span<float, 12> transform, float& length, const OVX_EndPlanes& planes);
// An annular section: outer radius, width and angle (radians) at the start
// and at the end, and the end's offsets.
struct OVX_AnnularSection {
    float radius = 0.0F;
    float width = 0.0F;
    float angle = 0.0F;
    float end_radius = 0.0F;
    float end_width = 0.0F;
    float x_offset = 0.0F;
    float y_offset = 0.0F;
};
void XSRSLD(OVX_AnnularSection& section, std::span<float, 12> transform, float& length,
            const OVX_EndPlanes& planes);
// An extrusion of the profile item.
void XSEXTR(int32_t profile, std::span<float, 12> transform, float& length, const OVX_EndPlanes& planes);

// The curve of the current element's vertices (mode 1 the p-points of the
// piping context, 2 and 3 the members, 4 the catalogue line): a complex
// combination, 0 when nothing could be made.
void CRCURV(int32_t mode, int32_t& id);
// The next vertex of the curve; false when there is none.
bool LNXPOI(std::span<float, 3> position, int32_t& kind, bool& end, int32_t mode, int32_t& counter);
// The datum symbol of the size: three axes and a cone on the second.
void CRDATM(float size, int32_t& id);
// The elliptical dish of base radius and height.
int32_t CREDSH(float radius, float height);
// The closed annulus profile of outer radius, width and angle (radians),
// shifted by the offsets.
void CRAPRO(float radius, float width, float angle, float x_offset, float y_offset, int32_t& profile);

// The revolution of the current element's profile through the angle
// (degrees; 360 when it is within 1e-6 of 0): a union under its own
// transform, 0 when there is no profile.
int32_t ovx_revolution(float angle);

}  // namespace krv
