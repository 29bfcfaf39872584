#pragma once
// An open chain of planar points whose segments carry integer labels:
// label i belongs to the segment from point i to point i + 1, so n points
// (n >= 1) have n - 1 labels and an empty chain has none.
// Implemented in pending.cpp.
#include <vector>

#include "geometry/values/d2_point_vector.h"

class D2_LabelledPolyLine {
public:
    D2_LabelledPolyLine() = default;
    // The labels are cut, or filled with 0, to one per segment.
    D2_LabelledPolyLine(std::vector<D2_Point> points, std::vector<int> labels);

    bool isEmpty() const { return points_.empty(); }
    int numberOfPoints() const;
    // Indices outside the chain, and the ends of an empty chain, throw
    // std::out_of_range.
    const D2_Point& point(int i) const;
    const D2_Point& firstPoint() const;
    const D2_Point& lastPoint() const;
    int label(int i) const;

    bool operator==(const D2_LabelledPolyLine&) const = default;

private:
    std::vector<D2_Point> points_;
    std::vector<int> labels_;
};
