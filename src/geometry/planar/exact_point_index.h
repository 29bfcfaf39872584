#pragma once
// Finds the first point of a list that is exactly equal to a given point, in
// constant expected time: the polygon set's vertex reuse, which would
// otherwise search its whole vertex list for every side added. It holds
// positions into a list that the caller keeps; the caller forgets the index
// whenever that list changes other than by appending through it.
// Implemented in exact_point_index.cpp.
#include <cstddef>
#include <vector>

#include "geometry/values/d2_point_vector.h"

namespace krv::planar {

class ExactPointIndex {
public:
    bool isBuilt() const { return built_; }
    void forget();
    // Indexes the first occurrence of every value of points.
    void build(const std::vector<D2_Point>& points);
    // Position of the first point equal to p, or -1. Requires isBuilt.
    int find(const std::vector<D2_Point>& points, const D2_Point& p) const;
    // Records points[position], just appended and equal to no earlier point.
    void insert(const std::vector<D2_Point>& points, int position);
    std::size_t heapBytes() const { return slots_.capacity() * sizeof(int); }

private:
    void grow(const std::vector<D2_Point>& points);
    void place(const std::vector<D2_Point>& points, int position);

    std::vector<int> slots_;  // positions, -1 for a free slot; a power of two long
    std::size_t used_ = 0;
    bool built_ = false;
};

}  // namespace krv::planar
