#pragma once
// The size that the next gadget of a definition takes: in characters and
// lines, or in pixels while a pixmap is given, converted through the
// screen's cell. One record, set by the gadget commands and their WIDTH,
// HEIGHT and ASPECT sub-commands.
// Implemented in view_shape.cpp.
#include <cstdint>

namespace krv {

namespace view_shape_unit {
enum : int32_t { CHARACTERS = 1, PIXELS = 2 };
}

struct ViewShape {
    int32_t unit = view_shape_unit::CHARACTERS;
    float width = 0.0F;
    float height = 0.0F;
};

ViewShape& view_shape();

void VSHBEG(float width, float height);
void VSHEND();
void VSTPIX();
float VGTWID();
float VGTHEI();
// In pixel mode the value is pixels and is kept as characters or lines.
void VSTWID(float width);
void VSTHEI(float height);
// One side from the other at an aspect (width over height in pixels).
void VSTWAS(float aspect);
void VSTHAS(float aspect);

}  // namespace krv
