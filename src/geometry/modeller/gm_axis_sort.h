#pragma once
// Pairing the starts and ends of pieces along one straight line: the pieces
// of a cut edge (set operations) and the links of an intersection curve
// inside one facet pair. Both lists are sorted along the axis on which the
// pieces run furthest, so that the k-th start pairs with the k-th end.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/values/d3_point_vector.h"

// The axis (0 x, 1 y, 2 z) of the largest component of the summed vectors
// from each start to its end; y wins a tie with x, and z needs to be
// strictly larger than y.
template <class PointOf>
int gm_pairing_axis(const std::vector<int32_t>& starts, const std::vector<int32_t>& ends, PointOf point_of) {
    D3_Vector sum;
    for (std::size_t k = 0; k < starts.size() && k < ends.size(); ++k)
        sum += D3_Vector(point_of(starts[k]), point_of(ends[k]));
    const double x = std::abs(sum.x());
    const double y = std::abs(sum.y());
    const double z = std::abs(sum.z());
    if (x > y && x > z) return 0;
    return y > z ? 1 : 2;
}

// Ascending by the coordinate on the axis, by a selection sort that swaps
// each strictly smaller later entry into place, so that equal keys keep the
// order this gives.
template <class PointOf>
void gm_sort_along_axis(std::vector<int32_t>& entries, int axis, PointOf point_of) {
    for (std::size_t p = 0; p + 1 < entries.size(); ++p) {
        double held = point_of(entries[p]).component(axis);
        for (std::size_t q = p + 1; q < entries.size(); ++q) {
            const double key = point_of(entries[q]).component(axis);
            if (key < held) {
                std::swap(entries[p], entries[q]);
                held = key;
            }
        }
    }
}
