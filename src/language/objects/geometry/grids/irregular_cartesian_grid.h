#pragma once
// A rectangular grid whose lines are given by lists of spacings from the
// plane's origin; it ends at its last lines. Implemented in
// irregular_cartesian_grid.cpp.
#include "language/objects/geometry/grids/virtual_grid.h"

namespace mth {

class Irregular_Cartesian_Grid final : public Virtual_Grid {
public:
    Irregular_Cartesian_Grid() = default;
    Irregular_Cartesian_Grid(const mthOrientedPlane& plane, const std::vector<double>& xSpacings,
                             const std::vector<double>& ySpacings) {
        set(plane, xSpacings, ySpacings);
    }
    void set(const mthOrientedPlane& plane, const std::vector<double>& xSpacings, const std::vector<double>& ySpacings);

    double xTotal() const { return xLines_.back(); }
    double yTotal() const { return yLines_.back(); }

    // Every spacing above 1e-6, and at least one per axis.
    bool isValid() const override;
    // Indices 0 to the number of spacings; 2 beyond.
    int gridPoint(int i, int j, D2_Point& out) const override;
    // The cell of each axis: a point on an inner line belongs to the cell
    // beyond it, and points outside fall in the nearest outer cell.
    std::vector<int> locate(const D2_Point& p) const override;
    // The nearest corner of the cell that holds p (the first of equal ones).
    int snap(const D2_Point& p, D2_Point& out) const override;
    int snapToCentre(const D2_Point& p, D2_Point& out) const override;

    void dump(std::ostream& os) const;

private:
    static int cellOf(const std::vector<double>& lines, double x);

    std::vector<double> xSpacings_;
    std::vector<double> ySpacings_;
    // Line k lies at the sum of the first k spacings, summed from the first.
    std::vector<double> xLines_{0.0};
    std::vector<double> yLines_{0.0};
};

}  // namespace mth
