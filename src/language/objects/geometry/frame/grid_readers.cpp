// The grid objects read into grid classes, in the current distance unit.
#include <algorithm>

#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/object_values.h"

namespace krv {
namespace {

// A list no longer than the limit; each snap walks it.
bool listed(int32_t grid, std::string_view member, bool dense, std::vector<double>& values) {
    // An absent member has token 0 and makes the whole grid unreadable, as does a list that is too
    // long; nothing is cut to fit.
    const int32_t array = zek_member(grid, member);
    if (array == 0) return false;
    if (!(dense ? geo_real_array_dense(array, values) : geo_real_array(array, values))) return false;
    return values.size() <= geo_grid_list_limit;
}

}  // namespace

// The grid is written only after every member has been read and checked, so on false it keeps what
// it held. The other two readers do the same.
bool geo_linear_grid(int32_t token, mth::Regular_Cartesian_Grid& grid) {
    mthOrientedPlane plane;
    double x = 0.0;
    double y = 0.0;
    if (!geo_plane(token, plane) || !geo_member_real(token, "XSPACING", x) || !geo_member_real(token, "YSPACING", y)) {
        return false;
    }
    // Written as a negated comparison so that a NaN spacing is refused along with zero, negative
    // and tiny ones.
    if (!(x > 1e-6 && y > 1e-6)) return false;
    grid.set(plane, x, y);
    return true;
}

bool geo_plant_grid(int32_t token, mth::Irregular_Cartesian_Grid& grid) {
    mthOrientedPlane plane;
    std::vector<double> xs;
    std::vector<double> ys;
    if (!geo_plane(token, plane) || !listed(token, "XSPACINGS", true, xs) || !listed(token, "YSPACINGS", true, ys)) {
        return false;
    }
    // Each direction needs at least two spacings, all above 1e-6: 1000 and 500 will do, but 1000
    // alone or 1000 and 0 will not.
    const auto usable = [](const std::vector<double>& list) {
        return list.size() >= 2 && std::all_of(list.begin(), list.end(), [](double s) { return s > 1e-6; });
    };
    if (!usable(xs) || !usable(ys)) return false;
    grid.set(plane, xs, ys);
    return true;
}

bool geo_radial_grid(int32_t token, mth::Irregular_Polar_Grid& grid) {
    mthOrientedPlane plane;
    std::vector<double> radii;
    std::vector<double> degrees;
    if (!geo_plane(token, plane) || !listed(token, "RADII", false, radii) || !listed(token, "ANGLES", false, degrees)) {
        return false;
    }
    // Zero is a valid radius, and the tolerance lets rounding just below it through: -1e-7 passes
    // and -0.01 does not. Unlike the spacings, no minimum count is asked for here.
    if (std::any_of(radii.begin(), radii.end(), [](double r) { return r < -1e-6; })) return false;
    std::vector<mthAngle> angles;
    angles.reserve(degrees.size());
    for (const double d : degrees) angles.emplace_back(d, mthAngle::NormalisedDegrees);
    grid.set(plane, radii, angles);
    return true;
}

}  // namespace krv
