#pragma once
// One front facet of a facet structure projected for face output: the
// facet's index in its structure and its region in picture x and y, which
// the faces in front cut back.
#include <cstdint>

#include "geometry/planar/d2_poly_set.h"

class D2_Limits;
class D3_Limits;

struct GM_FaceRecord {
    int32_t facet = -1;
    D2_PolySet region;

    // Cuts the region by the sides of the window that the facet's box
    // reaches beyond; false once a cut leaves nothing.
    bool clip(const D3_Limits& facet_box, const D2_Limits& window);
};
