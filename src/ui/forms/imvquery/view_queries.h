#pragma once
// One setting of a 3D view gadget each, appended to the query output as a
// line of its own (or, for the limits, three). With output flag 2 the
// values stand alone, as they are read back into variables; with any other
// flag each is headed by its name.
// Implemented in view_queries.cpp.
#include <cstdint>

namespace krv {

void VQUGDW(int32_t view, int32_t flag);  // width
void VQUGDH(int32_t view, int32_t flag);  // height
void VQUBRD(int32_t view, int32_t flag);  // borders on or off
void VQUGRM(int32_t view, int32_t flag);  // shaded on or off
void VQULIM(int32_t view, int32_t flag);  // limits: low and high corners
void VQUAUT(int32_t view, int32_t flag);  // automatic limits on or off
void VQUDIR(int32_t view, int32_t flag);  // viewing direction
void VQUCOL(int32_t view, int32_t flag);  // background colour
void VQUHIL(int32_t view, int32_t flag);  // highlight colour
void VQUPER(int32_t view, int32_t flag);  // perspective on or off
void VQURAD(int32_t view, int32_t flag);  // radius
void VQUWLK(int32_t view, int32_t flag);  // walk mode on or off
void VQUSTP(int32_t view, int32_t flag);  // walk step
void VQUFRM(int32_t view, int32_t flag);  // eye
void VQURNG(int32_t view, int32_t flag);  // range
void VQUTHR(int32_t view, int32_t flag);  // through point

// The text of the query word (62, number), with nothing after it: a word
// that ends its line.
void append_query_word(int32_t number);

}  // namespace krv
