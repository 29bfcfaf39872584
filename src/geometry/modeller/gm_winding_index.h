#pragma once
// A facet's winding numbers about many points of its projection, the same
// as GM_SuperFacet::windingNumber gives, for a fraction of the work on a
// large facet: the sides are entered once in bands of height, and a point's
// crossings are counted over the sides of its own band alone (and over the
// few that span too many bands to enter), since a side whose heights do
// not span the point's never counts.
#include <cstdint>
#include <vector>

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

    std::size_t bandOf(double height) const;

    std::vector<Side> sides_;
    // Sides looked at for every point: heights not finite or spread widely.
    std::vector<std::size_t> always_;
    // The sides of band k are banded_[first_[k]] to banded_[first_[k + 1]].
    std::vector<std::size_t> first_;
    std::vector<std::size_t> banded_;
    double low_ = 0.0;
    double size_ = 1.0;
};
