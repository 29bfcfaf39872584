#pragma once
// Laying gadgets out in characters and lines: how the next gadget is
// placed (path, alignment, gaps, reference factors), the size of a gadget
// by its kind and tag, its automatic or corrected position, and its pixel
// position in its container's widget.
// Implemented in gadget_layout.cpp and gadget_sizes.cpp.
#include <array>
#include <cstdint>

namespace krv {

// The path (1 up, 2 down, 3 left, 4 right); which 1 the horizontal
// alignment or distance, anything else the vertical one; factor's which 0
// both reference factors, 1 x, 2 y.
void VFPATH(int32_t path);
void VFALGN(int32_t which, int32_t value);
void VFAUTO(int32_t which, float distance);
void FMGFSN(float factor, int32_t which);

// The rectangle (x0, y0, x1, y1) of the gadget placed last; all 0 for none
// or a menu bar.
using LayoutBox = std::array<float, 4>;
LayoutBox VFXGLM();
// A coordinate of the gadget: axis 1 x, 2 y; edge 1 or less its position,
// 2 position + size, 3 or more its middle.
float VFXGCO(int32_t gadget, int32_t axis, int32_t edge);

// The gadget's size by its kind; an unknown kind keeps the stored size
// (and a line says so).
void FZGSZE(int32_t gadget, float& width, float& height);
// The position of a gadget of that size after the last one: x and y hold
// the given position (kAutomaticPosition for a coordinate to place) and get
// the result; status 1 (x), 2 (y) or 3 when a coordinate past the margin
// was pulled to 0 after another gadget.
int32_t FZGPOS(float width, float height, const LayoutBox& last, float& x, float& y);
// The widget the gadget's widget goes in, and its pixel position there.
void FZGPIX(int32_t gadget, int32_t& parent, int32_t& x, int32_t& y);

// Pixels as characters and lines; a width in characters from a height in
// lines at an aspect ratio (direction true), or the other way round.
float FTRWCH(float pixels);
float FTRHCH(float pixels);
float FXVSHP(bool direction, float value, float ratio);

}  // namespace krv
