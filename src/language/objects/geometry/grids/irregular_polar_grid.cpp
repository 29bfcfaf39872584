/*
 * Answers point queries on a grid of circles and rays, either of which may be absent. A point is
 * turned into an angle and a distance from the centre, sectorOf and ringOf find its place in the
 * sorted lists, and the result is turned back into plane coordinates by polar. The set method must
 * sort before any query, as the searches bisect. How many angles and radii there are decides which
 * kind of snapping applies.
 */
#include "language/objects/geometry/grids/irregular_polar_grid.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace mth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The centre itself gives atan2(0, 0), which is 0 and not an error, so it is treated as lying in
// direction 0.
mthAngle thetaOf(const D2_Point& p) { return {std::atan2(p.y(), p.x()), mthAngle::NormalisedRadians}; }

double rhoOf(const D2_Point& p) { return std::sqrt(p.x() * p.x() + p.y() * p.y()); }

D2_Point polar(double radius, const mthAngle& angle) { return {radius * angle.cos(), radius * angle.sin()}; }

// Ascending with NaN last: a strict weak order even for values no grid
// accepts, so that sorting them stays within the list.
bool before(double a, double b) { return a < b || (!std::isnan(a) && std::isnan(b)); }

}  // namespace

void Irregular_Polar_Grid::set(const mthOrientedPlane& plane, const std::vector<double>& radii,
                               const std::vector<mthAngle>& angles) {
    plane_ = plane;
    radii_ = radii;
    std::sort(radii_.begin(), radii_.end(), before);
    angles_ = angles;
    // Sorted by the value in degrees with NaN last, so that isValid can run afterwards on a list
    // that was sorted without undefined behaviour.
    std::sort(angles_.begin(), angles_.end(), [](const mthAngle& a, const mthAngle& b) {
        return before(a.value(mthAngle::Degrees), b.value(mthAngle::Degrees));
    });
    valid_ = isValid();
}

bool Irregular_Polar_Grid::isValid() const {
    // One list is enough: circles alone or rays alone make a usable grid.
    if (radii_.empty() && angles_.empty()) return false;
    if (std::any_of(angles_.begin(), angles_.end(),
                    [](const mthAngle& a) { return std::isnan(a.value(mthAngle::Degrees)); })) {
        return false;
    }
    // Written as a negated comparison so that a NaN radius is refused as well; r < -1e-6 would let
    // it through.
    return std::none_of(radii_.begin(), radii_.end(), [](double r) { return !(r >= -1e-6); });
}

int Irregular_Polar_Grid::gridPoint(int a, int r, D2_Point& out) const {
    if (!valid_) return GridInvalid;
    // A grid point is a crossing of a ray and a circle, so a grid lacking either list has none and
    // reports GridOutside for any index pair.
    if (radii_.empty() || angles_.empty() || a < 0 || r < 0 || static_cast<std::size_t>(a) >= angles_.size() ||
        static_cast<std::size_t>(r) >= radii_.size()) {
        return GridOutside;
    }
    out = polar(radii_[r], angles_[a]);
    return GridDone;
}

// Sector k runs from angle k to the next one. With angles 30, 90, 180, a theta of 100 gives sector
// 1, while 200 and 10 both give sector 2, which wraps through 360. The list must not be empty.
int Irregular_Polar_Grid::sectorOf(const mthAngle& theta) const {
    const int last = static_cast<int>(angles_.size()) - 1;
    if (angles_[0] > theta) return last;
    // Tested before the last angle, so a theta on the first ray gives sector 0 even when first and
    // last angles are equal.
    if (std::fabs(theta.value(mthAngle::Degrees) - angles_[0].value(mthAngle::Degrees)) < 0.0001) return 0;
    if (theta >= angles_[last]) return last;
    // The first angle beyond theta closes its sector; the angles are sorted.
    const auto beyond =
        grid_partition_point(angles_.begin() + 1, angles_.end(), [&theta](const mthAngle& a) { return !(theta < a); });
    return static_cast<int>(beyond - angles_.begin()) - 1;
}

int Irregular_Polar_Grid::ringOf(double rho) const {
    const int count = static_cast<int>(radii_.size());
    // Catches a point on the first circle before the search, which would step past a repeated
    // first radius: with 1, 1, 2 it would give ring 1.
    if (std::fabs(radii_[0] - rho) <= 1e-6) return 0;
    const auto beyond =
        grid_partition_point(radii_.begin() + 1, radii_.end(), [rho](double r) { return !(r - rho > 1e-6); });
    if (beyond == radii_.end() || rho - radii_.back() >= -1e-6) return count - 2;
    return static_cast<int>(beyond - radii_.begin()) - 1;
}

std::vector<int> Irregular_Polar_Grid::locate(const D2_Point& p) const {
    std::vector<int> indices;
    if (!angles_.empty()) indices.push_back(sectorOf(thetaOf(p)));
    if (!radii_.empty()) indices.push_back(ringOf(rhoOf(p)));
    return indices;
}

// Picks the nearer of the two rays that bound sector a. The point keeps its distance from the
// centre unless the grid has exactly one circle, which then sets the radius.
int Irregular_Polar_Grid::snapSectorOnly(const mthAngle& theta, double rho, int a, D2_Point& out) const {
    const int next = static_cast<std::size_t>(a + 1) == angles_.size() ? 0 : a + 1;
    const double t = theta.value(mthAngle::NormalisedRadians);
    const double from = angles_[a].value(mthAngle::NormalisedRadians);
    const double to = angles_[next].value(mthAngle::NormalisedRadians);
    // The angle past the near ray less the angle left to the far ray; a positive value means the
    // far ray is closer.
    double d = 0.0;
    if (!(angles_[a] > angles_[next])) {
        // The sector does not cross 0, so plain differences serve.
        d = (t - from) - (to - t);
    } else if (t < to) {
        // Theta has already passed 0, so a full turn is added: from 300 to 30 degrees with theta
        // 10, this is 70 - 20 = 50, and the ray at 30 is chosen.
        d = (t + kTwoPi - from) - (to - t);
    } else if (t >= from) {
        // Theta has yet to reach 0, so the turn goes to the far ray: with theta 320, this is 20 -
        // 70 = -50, and the ray at 300 is kept.
        d = (t - from) - (to + kTwoPi - t);
    }
    const mthAngle& chosen = d > 1e-6 ? angles_[next] : angles_[a];
    out = polar(radii_.size() == 1 ? radii_[0] : rho, chosen);
    return GridDone;
}

int Irregular_Polar_Grid::snap(const D2_Point& p, D2_Point& out) const {
    if (!valid_) return GridInvalid;
    const mthAngle theta = thetaOf(p);
    const double rho = rhoOf(p);
    const std::size_t na = angles_.size();
    const std::size_t nr = radii_.size();
    // With full cells the nearest of the four corners wins by straight distance, not by angle and
    // radius separately. The ray after the last is the first, whereas r + 1 needs no wrap because
    // ringOf stops one ring short of the end.
    if (na >= 2 && nr >= 2) {
        const int a = sectorOf(theta);
        const int next = static_cast<std::size_t>(a + 1) == na ? 0 : a + 1;
        const int r = ringOf(rho);
        const int candidates[4][2] = {{a, r}, {a, r + 1}, {next, r}, {next, r + 1}};
        double best = kGridSearchStart;
        bool found = false;
        for (const auto& c : candidates) {
            const D2_Point candidate = polar(radii_[c[1]], angles_[c[0]]);
            const double distance = p.distance(candidate);
            if (distance < best) {
                best = distance;
                out = candidate;
                found = true;
            }
        }
        return found ? GridDone : GridInvalid;
    }
    if (na >= 2) return snapSectorOnly(theta, rho, sectorOf(theta), out);
    if (nr >= 2) {
        const int r = ringOf(rho);
        // Positive when the outer circle is nearer: radii 2 and 4 with rho 3.2 give 1.2 - 0.8 =
        // 0.4, so 4 is chosen. At rho 3 the tie keeps the inner one.
        const double d = (rho - radii_[r]) - (radii_[r + 1] - rho);
        const double radius = d > 1e-6 ? radii_[r + 1] : radii_[r];
        out = polar(radius, na == 1 ? angles_[0] : theta);
        return GridDone;
    }
    if (na == 0 && nr == 1) {
        out = polar(radii_[0], theta);
        return GridDone;
    }
    if (na == 1 && nr == 0) {
        // Turns the point onto the ray at its own distance from the centre; this is not the
        // perpendicular foot on the ray.
        out = polar(rho, angles_[0]);
        return GridDone;
    }
    if (na == 1 && nr == 1) {
        out = polar(radii_[0], angles_[0]);
        return GridDone;
    }
    // Reached just when both lists are empty, which isValid has already refused.
    return GridInvalid;
}

int Irregular_Polar_Grid::snapToCentre(const D2_Point& p, D2_Point& out) const {
    if (!valid_) return GridInvalid;
    const mthAngle theta = thetaOf(p);
    const double rho = rhoOf(p);
    const std::size_t na = angles_.size();
    const std::size_t nr = radii_.size();
    const auto midAngle = [this](int a, bool wraps) {
        const double from = angles_[a].value(mthAngle::Degrees);
        // The last sector is measured through 360: from 300 to 30 degrees it is 60 + 30 = 90 wide,
        // with its middle at 345. A middle past 360, such as 375, still names the right ray, as
        // polar uses its cosine and sine.
        const double width = wraps ? (360.0 - from) + angles_[0].value(mthAngle::Degrees)
                                   : angles_[a + 1].value(mthAngle::Degrees) - from;
        return mthAngle(from + width / 2.0, mthAngle::Degrees);
    };
    if (na >= 2 && nr >= 2) {
        const int a = sectorOf(theta);
        const int r = ringOf(rho);
        // The centre is halfway between the two radii, and a point beyond the outer circle gets
        // the centre of the outermost ring.
        out = polar((radii_[r] + radii_[r + 1]) / 2.0, midAngle(a, static_cast<std::size_t>(a) == na - 1));
        return GridDone;
    }
    if (na >= 2 && nr == 0) {
        const int a = sectorOf(theta);
        // The last sector always wraps round to the first angle, even when equal angles
        // leave it no width; comparing the two would send it past the end.
        out = polar(rho, midAngle(a, static_cast<std::size_t>(a) == na - 1));
        return GridDone;
    }
    if (na == 0 && nr >= 2) {
        const int r = ringOf(rho);
        out = polar((radii_[r] + radii_[r + 1]) / 2.0, theta);
        return GridDone;
    }
    // A lone ray or a lone circle bounds no cell in its direction, so such a grid reports
    // GridInvalid here although snap accepts it.
    return GridInvalid;
}

// Lists the sorted values, so the printed indices are those that gridPoint takes.
void Irregular_Polar_Grid::dump(std::ostream& os) const {
    os << "Irregular_Polar_Grid[ : \n";
    dumpCommon(os);
    os << "angles: " << "\n";
    for (std::size_t i = 0; i < angles_.size(); ++i) os << i << "  " << angles_[i] << "\n";
    os << "radii: " << "\n";
    for (std::size_t i = 0; i < radii_.size(); ++i) os << i << "  " << radii_[i] << "\n";
    os << "]";
}

}  // namespace mth
