/*
 * Turns two lists of spacings into running line positions and answers point queries in the plane's
 * own coordinates. The set method derives the lines and then the validity flag, which the snapping
 * and grid point queries test before they index a list. Both snapping methods first find the cell
 * on each axis through cellOf, then choose a corner or compute the middle.
 */
#include "language/objects/geometry/grids/irregular_cartesian_grid.h"

#include <algorithm>
#include <ostream>

namespace mth {

namespace {

std::vector<double> linesOf(const std::vector<double>& spacings) {
    std::vector<double> lines{0.0};
    lines.reserve(spacings.size() + 1);
    double sum = 0.0;
    for (double s : spacings) lines.push_back(sum += s);
    return lines;
}

void dumpList(std::ostream& os, const char* name, const std::vector<double>& values) {
    os << name << "\n";
    for (std::size_t i = 0; i < values.size(); ++i) os << i << "  " << values[i] << "\n";
}

}  // namespace

void Irregular_Cartesian_Grid::set(const mthOrientedPlane& plane, const std::vector<double>& xSpacings,
                                   const std::vector<double>& ySpacings) {
    plane_ = plane;
    xSpacings_ = xSpacings;
    ySpacings_ = ySpacings;
    xLines_ = linesOf(xSpacings_);
    yLines_ = linesOf(ySpacings_);
    valid_ = isValid();
}

bool Irregular_Cartesian_Grid::isValid() const {
    // An empty list gives no cell for its axis.
    if (xSpacings_.empty() || ySpacings_.empty()) return false;
    // A NaN spacing fails this comparison too, so it makes the grid invalid.
    const auto positive = [](double s) { return s > 1e-6; };
    return std::all_of(xSpacings_.begin(), xSpacings_.end(), positive) &&
           std::all_of(ySpacings_.begin(), ySpacings_.end(), positive);
}

int Irregular_Cartesian_Grid::gridPoint(int i, int j, D2_Point& out) const {
    if (!valid_) return GridInvalid;
    // The bound is the number of lines, so with two spacings index 2 is still accepted as the
    // closing line. On refusal the output point is left unchanged.
    if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= xLines_.size() ||
        static_cast<std::size_t>(j) >= yLines_.size()) {
        return GridOutside;
    }
    out = D2_Point(xLines_[i], yLines_[j]);
    return GridDone;
}

int Irregular_Cartesian_Grid::cellOf(const std::vector<double>& lines, double x) {
    // The first cell whose far line lies more than 1e-6 beyond x; the lines
    // rise strictly, so bisection finds what a walk along them would.
    const int cells = static_cast<int>(lines.size()) - 1;
    const auto far = grid_partition_point(lines.begin() + 1, lines.end(), [x](double c) { return !(c - x > 1e-6); });
    if (far == lines.end()) return cells - 1;
    return static_cast<int>(far - (lines.begin() + 1));
}

// An axis without spacings yields -1 here, which is why the snapping methods test validity before
// they use cell numbers as indices.
std::vector<int> Irregular_Cartesian_Grid::locate(const D2_Point& p) const {
    return {cellOf(xLines_, p.x()), cellOf(yLines_, p.y())};
}

int Irregular_Cartesian_Grid::snap(const D2_Point& p, D2_Point& out) const {
    if (!valid_) return GridInvalid;
    const int i = cellOf(xLines_, p.x());
    const int j = cellOf(yLines_, p.y());
    // A cell number is at most the number of spacings less one, so i + 1 and j + 1 are always
    // existing lines in a valid grid.
    const int corners[4][2] = {{i, j}, {i, j + 1}, {i + 1, j}, {i + 1, j + 1}};
    double best = kGridSearchStart;
    bool found = false;
    for (const auto& corner : corners) {
        D2_Point candidate;
        const int status = gridPoint(corner[0], corner[1], candidate);
        if (status == GridOutside) return GridOutside;
        const double distance = p.distance(candidate);
        // The strict comparison keeps the earlier corner on a tie, so the order of the corner
        // table decides: the lower lines win.
        if (status == GridDone && distance < best) {
            best = distance;
            out = candidate;
            found = true;
        }
    }
    return found ? GridDone : GridInvalid;
}

int Irregular_Cartesian_Grid::snapToCentre(const D2_Point& p, D2_Point& out) const {
    if (!valid_) return GridInvalid;
    const int i = cellOf(xLines_, p.x());
    const int j = cellOf(yLines_, p.y());
    // Cell k starts at line k and is spacing k wide: with spacings 2 and 3, cell 1 has its middle
    // at 2 + 1.5 = 3.5.
    out = D2_Point(xLines_[i] + xSpacings_[i] / 2.0, yLines_[j] + ySpacings_[j] / 2.0);
    return GridDone;
}

void Irregular_Cartesian_Grid::dump(std::ostream& os) const {
    os << "Irregular_Cartesian_Grid[ : \n";
    dumpCommon(os);
    dumpList(os, "xspacings: ", xSpacings_);
    dumpList(os, "yspacings: ", ySpacings_);
    os << "]";
}

}  // namespace mth
