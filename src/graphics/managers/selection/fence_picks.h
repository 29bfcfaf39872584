#pragma once
// What the select box and the select cube share of a rectangle pick: the
// pick itself, and the segment an element draws in.
#include <array>
#include <climits>
#include <cstdint>

#include "graphics/managers/views/v3_view.h"
#include "model/elements/wrappers/muvo_element.h"

namespace krv {

// Equal corners pick from the view's rubber-band corner to that point;
// inside picks only what lies wholly within.
inline void gfx_pick_fence(V3_View& view, int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool inside) {
    if (x0 == x1 && y0 == y1) {
        view.pickInRectangle(x1, y1, inside);
    } else {
        view.pickInRectangleAt(x0, y0, x1, y1, inside);
    }
}

// The element's own segment: a tube's is named by its reference with the
// first word negated.
inline std::array<int32_t, 2> gfx_own_segment(const MUVO_Element& e) {
    const int32_t* ref = e.getRef();
    return {ref[0] < 0 && ref[0] != INT32_MIN ? -ref[0] : ref[0], ref[1]};
}

}  // namespace krv
