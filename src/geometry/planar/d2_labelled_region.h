#pragma once
// One region of a polygon set: an outer outline (anticlockwise for an
// ordinary region) and its holes (clockwise), all owned.
#include <iosfwd>
#include <memory>
#include <vector>

#include "geometry/values/d2_labelled_polygon.h"

class D2_LabelledRegion {
public:
    // An empty outer outline and no holes.
    D2_LabelledRegion();
    // Takes the outline over as the outer one; std::invalid_argument for null.
    explicit D2_LabelledRegion(std::unique_ptr<D2_LabelledPolygon> outer);
    D2_LabelledRegion(const D2_LabelledRegion& other);
    D2_LabelledRegion& operator=(const D2_LabelledRegion& other);
    D2_LabelledRegion(D2_LabelledRegion&&) noexcept = default;
    D2_LabelledRegion& operator=(D2_LabelledRegion&&) noexcept = default;
    ~D2_LabelledRegion() = default;

    const D2_LabelledPolygon& outer() const { return *outer_; }
    D2_LabelledPolygon& outer() { return *outer_; }
    int numberOfInners() const { return static_cast<int>(inners_.size()); }
    // std::out_of_range outside 0 .. numberOfInners - 1.
    const D2_LabelledPolygon& inner(int i) const;

    // Takes the hole over; std::invalid_argument for null.
    void addInner(std::unique_ptr<D2_LabelledPolygon> inner);

    // Equal outers and the same holes in the same order.
    bool operator==(const D2_LabelledRegion& other) const;

    // "D2_LabelledRegion[", "outer = ", the outer outline, "INNERS:", each
    // hole, and "]" with no line end.
    void print(std::ostream& os) const;

private:
    std::unique_ptr<D2_LabelledPolygon> outer_;
    std::vector<std::unique_ptr<D2_LabelledPolygon>> inners_;
};

std::ostream& operator<<(std::ostream& os, const D2_LabelledRegion& region);
