// Stand-in of the labelled polyline until the 2D set operations are built:
// the data and the accessors that the labelled polygons read.
#include <stdexcept>
#include <string>

#include "geometry/planar/d2_labelled_poly_line.h"
#include "support/narrow.h"

namespace {

template <typename T>
const T& element(const std::vector<T>& v, int i, const char* what) {
    if (i < 0 || static_cast<std::size_t>(i) >= v.size())
        throw std::out_of_range(std::string("D2_LabelledPolyLine: no ") + what + " " + std::to_string(i));
    return v[static_cast<std::size_t>(i)];
}

}  // namespace

D2_LabelledPolyLine::D2_LabelledPolyLine(std::vector<D2_Point> points, std::vector<int> labels)
    : points_(std::move(points)), labels_(std::move(labels)) {
    labels_.resize(points_.empty() ? 0 : points_.size() - 1, 0);
}

int D2_LabelledPolyLine::numberOfPoints() const { return krv::narrow<int>(points_.size()); }

const D2_Point& D2_LabelledPolyLine::point(int i) const { return element(points_, i, "point"); }

const D2_Point& D2_LabelledPolyLine::firstPoint() const { return element(points_, 0, "point"); }

const D2_Point& D2_LabelledPolyLine::lastPoint() const { return element(points_, numberOfPoints() - 1, "point"); }

int D2_LabelledPolyLine::label(int i) const { return element(labels_, i, "label"); }
