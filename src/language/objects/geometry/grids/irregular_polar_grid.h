#pragma once
// A polar grid about the plane's origin: circles of the listed radii and
// rays at the listed angles (degrees from the plane's X axis towards its Y
// axis). The last sector runs from the last angle on through 360 degrees to
// the first. Implemented in irregular_polar_grid.cpp.
#include "language/objects/geometry/grids/virtual_grid.h"
#include "language/objects/geometry/maths/mth_angle.h"

namespace mth {

class Irregular_Polar_Grid final : public Virtual_Grid {
public:
    Irregular_Polar_Grid() = default;
    Irregular_Polar_Grid(const mthOrientedPlane& plane, const std::vector<double>& radii,
                         const std::vector<mthAngle>& angles) {
        set(plane, radii, angles);
    }
    // Both lists are kept sorted ascending.
    void set(const mthOrientedPlane& plane, const std::vector<double>& radii, const std::vector<mthAngle>& angles);

    const std::vector<double>& radii() const { return radii_; }
    const std::vector<mthAngle>& angles() const { return angles_; }

    // Something in either list and no radius below -1e-6.
    bool isValid() const override;
    // Grid point (angle index, radius index).
    int gridPoint(int a, int r, D2_Point& out) const override;
    // The sector index when there are angles, then the ring index when there
    // are radii.
    std::vector<int> locate(const D2_Point& p) const override;
    int snap(const D2_Point& p, D2_Point& out) const override;
    int snapToCentre(const D2_Point& p, D2_Point& out) const override;

    void dump(std::ostream& os) const;

private:
    int sectorOf(const mthAngle& theta) const;
    int ringOf(double rho) const;
    int snapSectorOnly(const mthAngle& theta, double rho, int a, D2_Point& out) const;

    std::vector<double> radii_;
    std::vector<mthAngle> angles_;
};

}  // namespace mth
