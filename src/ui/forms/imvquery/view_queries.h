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

// The lines of view and form queries: a gadget's status (Active or
// Inactive), a form's state on screen (the on or off word), revision, title
// and icon title, each headed by "Status" or the form's name.
void VQUGST(int32_t gadget, int32_t flag);
void VQUFST(int32_t form, int32_t flag);
void VQUFRV(int32_t form, int32_t flag);
void VQUFTL(int32_t form, int32_t flag);
void VQUITL(int32_t form, int32_t flag);

// The queries of a view gadget and of a form, by step (the actions of Q VIEW
// and Q FORM). Implemented in view_form_queries.cpp.
void QVIEW(int32_t& step);
void QFORM(int32_t& step);

// The text of the query word (62, number), with nothing after it: a word
// that ends its line.
void append_query_word(int32_t number);

}  // namespace krv
