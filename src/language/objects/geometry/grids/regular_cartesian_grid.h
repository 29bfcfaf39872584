#pragma once
// A rectangular grid of uniform spacings through the plane's origin, without
// bounds. Implemented in regular_cartesian_grid.cpp; the snaps are inline,
// since a cursor's or a construction's points are snapped one call at a time.
#include <bit>
#include <cmath>
#include <cstdint>

#include "language/objects/geometry/grids/virtual_grid.h"

namespace mth {

// v, or -v when negate is set, by its sign bit: the snaps below choose their
// signs so rather than by a branch, which on the sign of a point's
// co-ordinate is mispredicted half the time.
inline double negated_if(double v, bool negate) {
    return std::bit_cast<double>(std::bit_cast<uint64_t>(v) ^ (static_cast<uint64_t>(negate) << 63));
}

// q rounded to the nearest whole number, halves away from zero. q plus -0.5
// is q - 0.5 exactly, signed zeros included; a NaN stays the same NaN.
inline double regular_grid_line(double q) { return std::trunc(q + negated_if(0.5, q < 0.0)); }

class Regular_Cartesian_Grid final : public Virtual_Grid {
public:
    Regular_Cartesian_Grid() = default;
    Regular_Cartesian_Grid(const mthOrientedPlane& plane, double xSpacing, double ySpacing) {
        set(plane, xSpacing, ySpacing);
    }
    void set(const mthOrientedPlane& plane, double xSpacing, double ySpacing);

    double xSpacing() const { return xSpacing_; }
    double ySpacing() const { return ySpacing_; }

    bool isValid() const override;
    int gridPoint(int i, int j, D2_Point& out) const override;
    // The nearest line of each axis, halves away from zero.
    std::vector<int> locate(const D2_Point& p) const override;
    int snap(const D2_Point& p, D2_Point& out) const override {
        if (!valid_) return GridInvalid;
        // The lines are placed from the rounded quotients themselves, so that
        // a point far beyond the range of an index still snaps to its own line.
        out = D2_Point(regular_grid_line(p.x() / xSpacing_) * xSpacing_,
                       regular_grid_line(p.y() / ySpacing_) * ySpacing_);
        return GridDone;
    }
    // Cells are counted outward from the origin on each side.
    int snapToCentre(const D2_Point& p, D2_Point& out) const override {
        if (!valid_) return GridInvalid;
        const double gx = std::trunc(p.x() / xSpacing_) * xSpacing_;
        const double gy = std::trunc(p.y() / ySpacing_) * ySpacing_;
        // Half a spacing toward the point's side: its sign bit set from the
        // test rather than branched on, as in regular_grid_line.
        const double dx = negated_if(xSpacing_ / 2.0, p.x() < -1e-6);
        const double dy = negated_if(ySpacing_ / 2.0, p.y() < -1e-6);
        out = D2_Point(gx + dx, gy + dy);
        return GridDone;
    }

    void dump(std::ostream& os) const;

private:
    double xSpacing_ = 0.0;
    double ySpacing_ = 0.0;
};

}  // namespace mth
