#pragma once
// The drawing primitives that element graphics, catalogue segments, aids,
// axes, pins and the clip box build their shapes from: solids, wire shapes,
// arrows, arcs, centre lines, p-point and p-line symbols and their texts.
// Each computes the draw-now flag and ends in VRGORX
// (graphics/drawlist/replibx/primitive_definition.h), so that during the
// model export the shapes go to the export driver. Matrices, unit flags and
// identifiers as there; the caller has opened the segment.
// Implemented in shape_primitives.cpp, wire_primitives.cpp (with the arcs)
// and point_primitives.cpp.
#include <cstdint>
#include <span>

#include "graphics/drawlist/replibx/primitive_definition.h"

namespace krv {

using PrimitivePoint = std::span<const float, 3>;

// One line; its identifier is (identifier_word, 0).
void WDLINE(int32_t identifier_word, bool unit, PrimitiveMatrix matrix, PrimitivePoint start, PrimitivePoint end);
void WDBOX(bool unit, PrimitiveMatrix matrix, float side_x, float side_y, float side_z, bool variant);
// A box of those sides placed by the matrix itself.
void WDDUCT(PrimitiveMatrix matrix, float width, float height, float length);
void WDCYLI(bool unit, PrimitiveMatrix matrix, float diameter, float height, bool variant);
// Nothing for a radius not above 0.
void WDSSPH(bool unit, PrimitiveMatrix matrix, float radius, bool variant);
void WDSNOU(bool unit, PrimitiveMatrix matrix, float first_diameter, float second_diameter, float height,
            bool variant);

// A full circle in the matrix's XY plane about a centre given in its frame.
void WDCIRC(std::span<const float, 16> matrix, PrimitivePoint centre, float diameter);
// Two circles and four lines along Z: a wire cylinder centred on the origin.
void WDWLCY(bool unit, PrimitiveMatrix matrix, float diameter, float height);
// The twelve edges of a box centred on the origin: the lower rectangle, the
// upper one, then the four vertical edges.
void WDPVOL(bool unit, PrimitiveMatrix matrix, float side_x, float side_y, float side_z);
// A shaft along local Z with a cone head of that proportion of the length
// (none below 0.001); nothing for a length not above 0 or a proportion
// outside 0 to 1.
void WDARRO(bool unit, PrimitiveMatrix matrix, float length, float proportion);
// Three axes of that size with a cone on Y; nothing for a size not above 0.
void WDDATU(bool unit, PrimitiveMatrix matrix, float size);
// The arc through three points; a line from the first to the last when they
// are collinear.
void WDARC(bool unit, PrimitiveMatrix matrix, PrimitivePoint first, PrimitivePoint middle, PrimitivePoint last);
// The matrix becomes the segment's transform; the line is drawn in segment
// coordinates and the matrix is left as the identity.
void WDCLIN(PrimitiveMatrix matrix, PrimitivePoint start, PrimitivePoint end);

// The p-point symbol (a cross and a cone along the direction) while p-point
// symbols are shown, else a point marker; the p-point number as its text.
void WDPPNT(PrimitiveMatrix matrix, int32_t ppoint, PrimitivePoint direction);
void WDPPTX(std::span<const float, 16> matrix, int32_t ppoint);
// The p-line start symbol while p-line symbols are shown, else the general
// marker; the p-line kind 19 itself; an arc-shaped p-line; the p-line's name.
void WDPLIN(bool unit, PrimitiveMatrix matrix, PrimitivePoint direction);
void WDPLI2(const PrimitiveIdentifier& identifier, bool unit, PrimitiveMatrix matrix, PrimitivePoint start,
            PrimitivePoint end, PrimitivePoint third);
void WDPARC(const PrimitiveIdentifier& identifier, bool unit, PrimitiveMatrix matrix, PrimitivePoint start,
            PrimitivePoint middle, PrimitivePoint end);
void WDPLTX(int32_t ignored, std::span<const float, 16> matrix, int32_t name_code);

}  // namespace krv
