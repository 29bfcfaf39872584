#pragma once
// A rectangular grid of uniform spacings through the plane's origin, without
// bounds. Implemented in regular_cartesian_grid.cpp.
#include "language/objects/geometry/grids/virtual_grid.h"

namespace mth {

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
    int snap(const D2_Point& p, D2_Point& out) const override;
    // Cells are counted outward from the origin on each side.
    int snapToCentre(const D2_Point& p, D2_Point& out) const override;

    void dump(std::ostream& os) const;

private:
    double xSpacing_ = 0.0;
    double ySpacing_ = 0.0;
};

}  // namespace mth
