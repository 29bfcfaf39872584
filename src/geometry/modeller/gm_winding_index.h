#pragma once
// A facet's winding numbers about many points of its projection, the same
// as GM_SuperFacet::windingNumber gives, for a fraction of the work on a
// large facet: the sides are entered once in bands of their heights, and a
// point's crossings are counted over the sides that the bands find for its
// height alone, since a side whose heights do not span the point's never
// counts.
#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/modeller/gm_interval_bands.h"
#include "geometry/values/d2_point_vector.h"

class GM_SuperFacet;

class GM_WindingIndex {
public:
    // The facet's uses projected on the axes (i, j), as they stand now.
    GM_WindingIndex(const GM_SuperFacet& facet, int32_t i, int32_t j);

    int32_t windingNumber(double a, double b) const;

private:
    struct Side {
        D2_Point from;
        D2_Point to;
    };

    std::vector<Side> sides_;
    std::optional<GM_IntervalBands> bands_;
    mutable std::vector<std::size_t> found_;
};
