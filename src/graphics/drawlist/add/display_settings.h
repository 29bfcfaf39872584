#pragma once
// The display settings of drawn elements: colour, translucency, edges and
// visibility stored in an element's add-list entry and set on its segment
// and tube-piece segments, for one element or for an element with every
// list-level element below it.
// Implemented in display_settings.cpp.
#include <cstdint>
#include <span>

namespace krv {

// One element's entry and segments; false when it has no entry or none of
// its segments exists.
bool ELECOL(std::span<const int32_t, 2> element, int32_t colour);
bool ELETRA(std::span<const int32_t, 2> element, int32_t translucency);
bool ELEEDG(std::span<const int32_t, 2> element, bool edges);
bool ELEVIS(std::span<const int32_t, 2> element, bool visible);

// The element and every list-level element below it; a change sends the
// display-settings notice. SETVIS works on the element's top element and
// gives the caller's reference that top element.
void SETCOL(std::span<const int32_t, 2> element, int32_t colour);
void SETTRA(std::span<const int32_t, 2> element, int32_t translucency);
void SETEDG(std::span<const int32_t, 2> element, bool edges);
void SETVIS(std::span<int32_t, 2> element, bool visible);

// Every hidden entry made visible.
void VISALL();

}  // namespace krv
