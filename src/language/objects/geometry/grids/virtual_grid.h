#pragma once
// What every grid of the geometry objects answers in the co-ordinates of its
// plane: whether its data make a usable grid, where a grid point lies, which
// indices place a point, the nearest grid point and the centre of the cell
// that holds a point. Statuses: 0 done, 1 the grid is not valid or has no
// answer for its shape, 2 an index lies outside the grid.
#include <iosfwd>
#include <vector>

#include "geometry/values/d2_point_vector.h"
#include "language/objects/geometry/maths/mth_oriented_plane.h"

namespace mth {

enum GridStatus { GridDone = 0, GridInvalid = 1, GridOutside = 2 };

class Virtual_Grid {
public:
    virtual bool isValid() const = 0;
    virtual int gridPoint(int i, int j, D2_Point& out) const = 0;
    virtual std::vector<int> locate(const D2_Point& p) const = 0;
    virtual int snap(const D2_Point& p, D2_Point& out) const = 0;
    virtual int snapToCentre(const D2_Point& p, D2_Point& out) const = 0;

    const mthOrientedPlane& plane() const { return plane_; }
    bool valid() const { return valid_; }

protected:
    Virtual_Grid() = default;
    Virtual_Grid(const Virtual_Grid&) = default;
    Virtual_Grid& operator=(const Virtual_Grid&) = default;
    // Each grid is destroyed as its own class, never through this one.
    ~Virtual_Grid() = default;

    void dumpCommon(std::ostream& os) const;

    mthOrientedPlane plane_;
    bool valid_ = false;
};

// The nearest searches of the grids consider candidates closer than this.
inline constexpr double kGridSearchStart = 1000000.0;

// std::partition_point over [first, last), for a pred that holds on a
// leading run only (the grids' sorted lines): the same element, found with
// the halves chosen by a select rather than a branch, which a point's place
// among the lines would mispredict at every step.
template <class It, class Pred>
It grid_partition_point(It first, It last, Pred pred) {
    auto n = last - first;
    if (n == 0) return first;
    while (n > 1) {
        const auto half = n / 2;
        first = pred(first[half]) ? first + half : first;
        n -= half;
    }
    return pred(*first) ? first + 1 : first;
}

}  // namespace mth
