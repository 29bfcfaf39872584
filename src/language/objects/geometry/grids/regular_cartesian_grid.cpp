/*
 * Models an endless grid in which line k lies at k times the spacing, so points and indices
 * convert by one multiplication or division and no list is searched.
 */
#include "language/objects/geometry/grids/regular_cartesian_grid.h"

#include <cmath>
#include <ostream>

namespace mth {

namespace {

// Nearest whole number, halves away from zero; beyond the range of an int the
// index saturates rather than overflowing.
int nearestLine(double q) {
    const double rounded = regular_grid_line(q);
    // Must precede the range tests: NaN fails both and would reach the cast, which is undefined
    // for it.
    if (std::isnan(rounded)) return 0;
    if (rounded <= -2147483648.0) return -2147483647 - 1;
    if (rounded >= 2147483647.0) return 2147483647;
    return static_cast<int>(rounded);
}

}  // namespace

void Regular_Cartesian_Grid::set(const mthOrientedPlane& plane, double xSpacing, double ySpacing) {
    plane_ = plane;
    xSpacing_ = xSpacing;
    ySpacing_ = ySpacing;
    valid_ = isValid();
}

bool Regular_Cartesian_Grid::isValid() const { return xSpacing_ > 1e-6 && ySpacing_ > 1e-6; }

// Negative indices are valid and no upper limit applies.
int Regular_Cartesian_Grid::gridPoint(int i, int j, D2_Point& out) const {
    if (!valid_) return GridInvalid;
    out = D2_Point(i * xSpacing_, j * ySpacing_);
    return GridDone;
}

std::vector<int> Regular_Cartesian_Grid::locate(const D2_Point& p) const {
    return {nearestLine(p.x() / xSpacing_), nearestLine(p.y() / ySpacing_)};
}

void Regular_Cartesian_Grid::dump(std::ostream& os) const {
    os << "Regular_Cartesian_Grid[ : \n";
    dumpCommon(os);
    os << "xspacing: " << xSpacing_ << "\n" << "yspacing: " << ySpacing_ << "\n" << "]";
}

}  // namespace mth
