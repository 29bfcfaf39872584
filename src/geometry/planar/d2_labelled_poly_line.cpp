/*
 * Keeps a vector of points and a vector of labels in step, so that label k stays with the segment
 * from point k to point k + 1 through each edit. Reads by index go through checked(), which throws
 * for a bad index, and segments are built from two adjacent points when asked for. Edits that add
 * or remove a point change both vectors in the same call, while the moves, turns, mirrorings and
 * scalings at the end run through each_point and leave the labels alone.
 */
#include "geometry/planar/d2_labelled_poly_line.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <stdexcept>
#include <string>

#include "geometry/values/d2_poly_line.h"
#include "geometry/values/poly_line_self_intersection.h"
#include "support/narrow.h"

namespace {

// Radians per degree, so rotate(90) hands pi / 2 to rotateRadians.
constexpr double kLineDegree = std::numbers::pi / 180.0;

// Hands the index back as std::size_t once it is known to lie in 0 .. size - 1; what only names
// the thing in the message, as in "no label 5".
template <typename T>
std::size_t checked(const std::vector<T>& v, int i, const char* what) {
    if (i < 0 || static_cast<std::size_t>(i) >= v.size())
        throw std::out_of_range(std::string("D2_LabelledPolyLine: no ") + what + " " + std::to_string(i));
    return static_cast<std::size_t>(i);
}

}  // namespace

D2_LabelledPolyLine::D2_LabelledPolyLine(const D2_PolyLine& line) {
    points_.reserve(static_cast<std::size_t>(line.numberOfPoints()));
    for (int i = 0; i < line.numberOfPoints(); ++i) points_.push_back(line.point(i));
    // The empty case is split off because size() - 1 on an unsigned 0 wraps round to a huge count.
    labels_.assign(points_.empty() ? 0 : points_.size() - 1, 0);
}

D2_LabelledPolyLine::D2_LabelledPolyLine(std::vector<D2_Point> points, std::vector<int> labels)
    : points_(std::move(points)), labels_(std::move(labels)) {
    // Counts from the member points_, since the parameter has been moved from. Three points with
    // labels {4} end up with {4, 0}, and with {4, 5, 6} they end up with {4, 5}.
    labels_.resize(points_.empty() ? 0 : points_.size() - 1, 0);
}

D2_LabelledPolyLine::D2_LabelledPolyLine(const D2_FLine& segment, int label)
    : points_{segment.start(), segment.end()}, labels_{label} {}

int D2_LabelledPolyLine::numberOfPoints() const { return krv::narrow<int>(points_.size()); }

const D2_Point& D2_LabelledPolyLine::point(int i) const { return points_[checked(points_, i, "point")]; }

const D2_Point& D2_LabelledPolyLine::firstPoint() const { return point(0); }

// An empty chain asks for point -1, which checked() refuses.
const D2_Point& D2_LabelledPolyLine::lastPoint() const { return point(numberOfPoints() - 1); }

int D2_LabelledPolyLine::label(int i) const { return labels_[checked(labels_, i, "label")]; }

D2_FLine D2_LabelledPolyLine::segment(int i) const {
    // Checked against the labels, of which there is one per segment, so points_[k + 1] exists as
    // well.
    const std::size_t k = checked(labels_, i, "segment");
    return D2_FLine(points_[k], points_[k + 1]);
}

double D2_LabelledPolyLine::length() const {
    double total = 0.0;
    for (std::size_t k = 1; k < points_.size(); ++k) total += points_[k - 1].distance(points_[k]);
    return total;
}

D2_Limits D2_LabelledPolyLine::limits() const {
    if (points_.empty()) return D2_Limits();
    // The two ends start the box, so the loop adds just the points between them; a lone point
    // serves as both corners.
    D2_Limits box(points_.front(), points_.back());
    for (std::size_t k = 1; k + 1 < points_.size(); ++k) box.add(points_[k]);
    return box;
}

bool D2_LabelledPolyLine::isCloseTo(const D2_Point& p, double tolerance) const {
    if (points_.empty()) return false;
    // A lone point has no segment to measure against, so its own distance decides.
    if (points_.size() == 1) return points_.front().distance(p) <= tolerance;
    for (std::size_t k = 1; k < points_.size(); ++k) {
        if (D2_FLine(points_[k - 1], points_[k]).isCloseTo(p, tolerance)) return true;
    }
    return false;
}

// Compares points rank by rank and ignores the labels; the same points in reverse order do not
// count as a match in themselves.
bool D2_LabelledPolyLine::isCloseTo(const D2_LabelledPolyLine& other, double tolerance) const {
    if (points_.size() != other.points_.size()) return false;
    for (std::size_t k = 0; k < points_.size(); ++k) {
        if (points_[k].distance(other.points_[k]) > tolerance) return false;
    }
    return true;
}

int D2_LabelledPolyLine::nearestVertex(const D2_Point& p) const {
    int nearest = -1;
    double least = 0.0;
    for (std::size_t k = 0; k < points_.size(); ++k) {
        const double d = points_[k].distance(p);
        // The test for nearest < 0 lets the first point in whatever its distance; the strict
        // comparison then keeps the earlier of two equally near ones.
        if (nearest < 0 || d < least) {
            nearest = krv::narrow<int>(k);
            least = d;
        }
    }
    return nearest;
}

int D2_LabelledPolyLine::nearestSegment(const D2_Point& p) const {
    int nearest = -1;
    double least = 0.0;
    for (std::size_t k = 1; k < points_.size(); ++k) {
        const double d = D2_FLine(points_[k - 1], points_[k]).distance(p);
        if (nearest < 0 || d < least) {
            // k is the segment's end point, so the segment itself has index k - 1.
            nearest = krv::narrow<int>(k - 1);
            least = d;
        }
    }
    return nearest;
}

bool D2_LabelledPolyLine::selfIntersects() const { return polyLineSelfIntersects(*this); }

void D2_LabelledPolyLine::appendPoint(int label, const D2_Point& p) {
    // Tested before the point goes in: the first point of a chain ends no segment, so its label is
    // dropped.
    if (!points_.empty()) labels_.push_back(label);
    points_.push_back(p);
}

void D2_LabelledPolyLine::insertPoint(int i, const D2_Point& p) {
    const std::size_t k = checked(points_, i, "point");
    // No segment follows the last point, so there is nothing to split and the chain grows by one
    // segment instead.
    if (k + 1 == points_.size()) {
        labels_.push_back(labels_.empty() ? 0 : labels_.back());
        points_.push_back(p);
        return;
    }
    // Points A B C with labels 5 7, and X put in after point 1, become A B X C with labels 5 7 7.
    labels_.insert(labels_.begin() + static_cast<std::ptrdiff_t>(k), labels_[k]);
    points_.insert(points_.begin() + static_cast<std::ptrdiff_t>(k + 1), p);
}

void D2_LabelledPolyLine::append(const D2_LabelledPolyLine& other, double tolerance) {
    // The self test matters: the loop below would otherwise chase a size that grows with each
    // push.
    if (other.points_.empty() || &other == this) return;
    if (points_.empty()) {
        *this = other;
        return;
    }
    // Take A B with label 1 and C D E with labels 2 3. When C is too far from B the result is A B
    // C D E with labels 1 0 2 3; when it is near enough the result is A B D E with labels 1 2 3,
    // and the segment from B to D carries the 2.
    if (other.points_.front().distance(points_.back()) > tolerance) {
        labels_.push_back(0);
        points_.push_back(other.points_.front());
    }
    for (std::size_t k = 1; k < other.points_.size(); ++k) {
        labels_.push_back(other.labels_[k - 1]);
        points_.push_back(other.points_[k]);
    }
}

void D2_LabelledPolyLine::removePoint(int i) {
    const std::size_t k = checked(points_, i, "point");
    if (k == 0) {
        removeFirstPoint();
    } else if (k + 1 == points_.size()) {
        removeLastPoint();
    } else {
        // The label in front of the point stays and now covers the joined segment: taking B out of
        // A B C with labels 5 7 leaves A C with label 5.
        points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(k));
        labels_.erase(labels_.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

void D2_LabelledPolyLine::removeFirstPoint() {
    // Called for its throw on an empty chain; the index it returns is not needed.
    checked(points_, 0, "point");
    points_.erase(points_.begin());
    if (!labels_.empty()) labels_.erase(labels_.begin());
}

void D2_LabelledPolyLine::removeLastPoint() {
    checked(points_, 0, "point");
    points_.pop_back();
    // A lone point has no label to go with it.
    if (!labels_.empty()) labels_.pop_back();
}

void D2_LabelledPolyLine::setPoint(int i, double x, double y) { points_[checked(points_, i, "point")].set(x, y); }

void D2_LabelledPolyLine::setLabel(int i, int label) {
    // Tests the range here instead of through checked(), so a bad index does not throw.
    if (i >= 0 && static_cast<std::size_t>(i) < labels_.size()) labels_[static_cast<std::size_t>(i)] = label;
}

void D2_LabelledPolyLine::setAllLabels(int label) { labels_.assign(labels_.size(), label); }

// With n points, segment i becomes segment n - 2 - i, and reversing both vectors keeps the
// pairing: A B C with labels 5 7 becomes C B A with labels 7 5.
void D2_LabelledPolyLine::reverse() {
    std::reverse(points_.begin(), points_.end());
    std::reverse(labels_.begin(), labels_.end());
}

void D2_LabelledPolyLine::clear() {
    points_.clear();
    labels_.clear();
}

void D2_LabelledPolyLine::translate(const D2_Vector& v) {
    each_point([&](D2_Point& p) { p += v; });
}

void D2_LabelledPolyLine::rotateRadians(double radians) {
    each_point([&](D2_Point& p) { p.rotateRadians(radians); });
}

void D2_LabelledPolyLine::rotateRadians(double radians, const D2_Point& about) {
    each_point([&](D2_Point& p) { p.rotateRadians(radians, about); });
}

void D2_LabelledPolyLine::rotate(double degrees) { rotateRadians(degrees * kLineDegree); }

void D2_LabelledPolyLine::rotate(double degrees, const D2_Point& about) { rotateRadians(degrees * kLineDegree, about); }

void D2_LabelledPolyLine::negateX() {
    each_point([](D2_Point& p) { p.mirrorX(); });
}

void D2_LabelledPolyLine::negateY() {
    each_point([](D2_Point& p) { p.mirrorY(); });
}

void D2_LabelledPolyLine::mirrorX(const D2_Point& about) {
    each_point([&](D2_Point& p) { p.mirrorX(about); });
}

void D2_LabelledPolyLine::mirrorY(const D2_Point& about) {
    each_point([&](D2_Point& p) { p.mirrorY(about); });
}

void D2_LabelledPolyLine::scale(double f) {
    each_point([&](D2_Point& p) { p.scale(f); });
}

void D2_LabelledPolyLine::scale(double f, const D2_Point& about) {
    each_point([&](D2_Point& p) { p.scale(f, about); });
}

void D2_LabelledPolyLine::print(std::ostream& os) const {
    os << "D2_LabelledPolyLine(" << points_.size() << ")[\n";
    for (std::size_t k = 0; k < points_.size(); ++k) {
        os << k << ": " << points_[k];
        // The last point starts no segment, so labels_[k] would lie past the end there.
        if (k + 1 < points_.size()) os << " " << labels_[k];
        os << "\n";
    }
    os << "]";
}

std::ostream& operator<<(std::ostream& os, const D2_LabelledPolyLine& line) {
    line.print(os);
    return os;
}
