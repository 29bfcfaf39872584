#pragma once
// The pen attributes the kernel sends per PRN: the colour and raster mix for
// the current drawing mode and view (sent only when they differ from what
// the PRN's pen was last prepared for), each kind's width and dash pattern
// and drawing settings, and the resets of the prepared modes after a colour,
// line pattern or highlight change.
// Implemented in pen_attributes.cpp.
#include <cstdint>

namespace krv {

// Colour and mix of the PRN at a record position of a kind (1 to 3).
void GKATPR(int32_t kind, int32_t position);
// Mode 0 sends width and dash pattern to the pen; mode 1 loads the drawing
// settings.
void GKATLN(int32_t mode, int32_t position, int32_t pen);
void GKATTX(int32_t mode, int32_t position, int32_t pen);
void GKATMK(int32_t mode, int32_t position, int32_t pen);
// Prepared modes cleared: PRNs of a colour; PRNs of a line pattern
// (attribute 4 only); pens prepared for a highlighted segment; pens prepared
// in highlight mode for a highlight colour.
void GKBTDK(int32_t colour);
void GKBTDW(int32_t attribute, int32_t pattern);
void GKBTDF();
void GKBTDL(int32_t highlight);

}  // namespace krv
