/*
 * Holds an owned polyline as a closed outline and measures, edits and clips against it.
 * Constructors and setPolyLine leave a non-null outline, so methods use it unchecked. The
 * vertex-editing methods write point 0 and the closing point together and finish with changed(),
 * which zeroes the cached area; area() refills it on demand. Edge walks depend on the closing
 * point, or step from the last distinct vertex back to vertex 0.
 */
#include "geometry/values/d2_polygon.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

#include "geometry/values/d2_poly_line.h"
#include "geometry/values/edge_crossing.h"

D2_Polygon::D2_Polygon() : outline_(std::make_unique<D2_PolyLine>(0)) {}

D2_Polygon::D2_Polygon(std::unique_ptr<D2_PolyLine> outline) {
    if (!outline) throw std::invalid_argument("D2_Polygon: an outline is needed");
    // Corners A, B, C become A, B, C, A, which counts as 3 sides. A single point already equals
    // itself and gets no copy, leaving 0 sides.
    if (!outline->isEmpty() && !(outline->lastPoint() == outline->firstPoint())) {
        outline->addPoint(std::make_unique<D2_Point>(outline->firstPoint()));
    }
    outline_ = std::move(outline);
}

D2_Polygon::D2_Polygon(const D2_Polygon& other)
    : outline_(std::make_unique<D2_PolyLine>(*other.outline_)), area_(other.area_) {}

D2_Polygon& D2_Polygon::operator=(const D2_Polygon& other) {
    if (this != &other) {
        // The new outline is built before the old one is released, so a failed copy changes
        // nothing.
        outline_ = std::make_unique<D2_PolyLine>(*other.outline_);
        area_ = other.area_;
    }
    return *this;
}

D2_Polygon::~D2_Polygon() = default;

void D2_Polygon::setPolyLine(std::unique_ptr<D2_PolyLine> outline) {
    if (!outline) throw std::invalid_argument("D2_Polygon: an outline is needed");
    outline_ = std::move(outline);
    changed();
}

int D2_Polygon::numberOfSides() const { return outline_->isEmpty() ? 0 : outline_->numberOfPoints() - 1; }

bool D2_Polygon::isEmpty() const { return outline_->isEmpty(); }

void D2_Polygon::checkVertex(int i) const {
    if (i < 0 || i >= outline_->numberOfPoints()) throw std::out_of_range("D2_Polygon: no vertex at that index");
}

const D2_Point& D2_Polygon::vertex(int i) const {
    checkVertex(i);
    return outline_->point(i);
}

const D2_Point& D2_Polygon::firstPoint() const { return vertex(0); }

const D2_Point& D2_Polygon::lastPoint() const { return vertex(outline_->numberOfPoints() - 1); }

void D2_Polygon::setVertex(int i, const D2_Point& p) {
    checkVertex(i);
    const int sides = numberOfSides();
    outline_->setPoint(i, p);
    // Index 0 and index sides are the same corner stored twice, so writing either one writes both.
    if (i == 0) outline_->setPoint(sides, p);
    if (i == sides) outline_->setPoint(0, p);
    changed();
}

void D2_Polygon::appendVertex(std::unique_ptr<D2_Point> point) { insertVertex(numberOfSides(), std::move(point)); }

void D2_Polygon::insertVertex(int position, std::unique_ptr<D2_Point> point) {
    if (!point) throw std::invalid_argument("D2_Polygon: a point is needed");
    if (position < 0 || position > numberOfSides()) {
        throw std::out_of_range("D2_Polygon: a vertex can go only before vertex 0 .. the closing vertex");
    }
    // Kept by value because point is moved away before the closing copy is written.
    const D2_Point p = *point;
    const bool was_empty = isEmpty();
    // The closing copy goes in first and the insert below lands before it: an empty outline given
    // P becomes P, P, with one side.
    if (was_empty) outline_->addPoint(std::make_unique<D2_Point>(p));
    outline_->insertPoint(position, std::move(point));
    // The new vertex 0 of a closed outline needs its closing copy.
    if (position == 0 && !was_empty) outline_->setPoint(numberOfSides(), p);
    changed();
}

double D2_Polygon::area() const {
    if (area_ != 0.0) return area_;
    const int n = numberOfSides();
    if (n < 3) return 0.0;
    const D2_Point& f = outline_->point(0);
    double sum = 0.0;
    // Fans triangles out from vertex 0. For the square (0,0), (1,0), (1,1), (0,1) the two cross
    // products are 1 and 1, so the area is 1; clockwise order gives -1.
    for (int i = 2; i < n; ++i) sum += cross(outline_->point(i - 1) - f, outline_->point(i) - f);
    area_ = sum * 0.5;
    return area_;
}

int D2_Polygon::windingNumber(double x, double y) const {
    const int n = numberOfSides();
    if (n < 3) return 0;
    const D2_Point p(x, y);
    int count = 0;
    for (int i = 1; i <= n; ++i) count += edgeCrossingRight(p, outline_->point(i - 1), outline_->point(i)).count;
    return count;
}

D2_Polygon D2_Polygon::boundaryIntersections(const D2_Polygon& other) const {
    D2_Polygon result;
    const int n = numberOfSides();
    const int m = other.numberOfSides();
    if (n == 0 || m == 0) return result;
    // Each walk starts with the edge from the closing vertex to vertex 0,
    // which has no length and finds nothing.
    for (int i = 0; i <= n; ++i) {
        const D2_Point& p = outline_->point(i == 0 ? n : i - 1);
        const D2_Point& q = outline_->point(i);
        for (int j = 0; j <= m; ++j) {
            double t = 0.0;
            double u = 0.0;
            if (segmentIntersection(p, q, other.outline_->point(j == 0 ? m : j - 1), other.outline_->point(j), t, u) !=
                0) {
                // t runs along this outline's edge: from (0,0) to (4,0), t = 0.25 gives (1,0).
                // Repeated points are not filtered out.
                result.appendVertex(
                    std::make_unique<D2_Point>((1.0 - t) * p.x() + t * q.x(), (1.0 - t) * p.y() + t * q.y()));
            }
        }
    }
    return result;
}

namespace {

// 0 within 1e-6 of zero, else the sign.
int crossingSign(double value) {
    // clipSegment passes a cross product, which is distance times segment length, so for a segment
    // 10 long the band reaches 1e-7 to each side.
    if (std::fabs(value) <= 1e-6) return 0;
    return value > 0.0 ? 1 : -1;
}

// Adds the piece (entry, exit) to the pairs, or extends the last piece to
// exit when entry lies within tolerance of that piece's end.
void addPiece(std::vector<double>& out, double entry, double exit, double tolerance) {
    // Relies on pieces arriving in ascending order. With tolerance 0.01, (0.3, 0.5) after (0,
    // 0.295) leaves the single piece (0, 0.5).
    if (out.empty() || entry - out.back() > tolerance) {
        out.push_back(entry);
        out.push_back(exit);
    } else {
        out.back() = exit;
    }
}

void insertSorted(std::vector<double>& values, double v) {
    values.insert(std::upper_bound(values.begin(), values.end(), v), v);
}

}  // namespace

int D2_Polygon::clipSegment(double x1, double y1, double x2, double y2, std::vector<double>& out,
                            double tolerance) const {
    const D2_Point p1(x1, y1);
    const D2_Point p2(x2, y2);
    const D2_Vector d = p2 - p1;
    const int n = numberOfSides();
    out.clear();

    // These stay true while every vertex lies before the first end, past the second end, or
    // clearly on one side of the segment's line. An empty polygon keeps all three and answers 0.
    bool all_behind = true;
    bool all_beyond = true;
    bool one_side = true;
    int first_sign = 0;
    for (int i = 0; i < n; ++i) {
        const D2_Point& v = outline_->point(i);
        if (!((v - p1).dot(d) <= 0.0)) all_behind = false;
        if (!((v - p2).dot(d) >= 0.0)) all_beyond = false;
        const int sign = crossingSign(d.cross(v - p1));
        if (i == 0) first_sign = sign;
        if (sign == 0 || sign != first_sign) one_side = false;
    }
    if (all_behind || all_beyond || one_side) {
        out = {0.0, 1.0};
        return 0;
    }

    std::vector<double> entries;
    std::vector<double> exits;
    for (int i = 0; i < n; ++i) {
        double t = 0.0;
        double u = 0.0;
        // Vertex n - 1 is the one before the closing copy, so the closing copy is not visited. u
        // is the crossing's place along the segment, and the sign sorts it into entries or exits.
        const int s = segmentIntersection(outline_->point(i == 0 ? n - 1 : i - 1), outline_->point(i), p1, p2, t, u);
        if (s == 1) insertSorted(entries, u);
        if (s == -1) insertSorted(exits, u);
    }

    if (!entries.empty() || !exits.empty()) {
        std::ptrdiff_t k = 0;
        const auto count = static_cast<std::ptrdiff_t>(entries.size());
        // Entries {0.6} and exits {0.3, 0.8}: 0.3 comes before 0.6, so it ends a piece that began
        // at 0, and k steps back to keep 0.6 for the next exit. The pieces are (0, 0.3) and (0.6,
        // 0.8), 4 values.
        for (const double x : exits) {
            double e = k >= 0 && k < count ? entries[static_cast<std::size_t>(k)] : 0.0;
            if (x < e) {
                // The segment starts inside.
                e = 0.0;
                --k;
            }
            if (std::fabs(e - x) >= tolerance) addPiece(out, e, x, tolerance);
            ++k;
        }
        // An entry left over means the segment ends inside, so its piece runs to 1. One within
        // tolerance of 0 or 1 makes no piece here.
        if (k >= 0 && k < count) {
            const double e = entries[static_cast<std::size_t>(k)];
            if (e >= tolerance && std::fabs(e - 1.0) >= tolerance) addPiece(out, e, 1.0, tolerance);
        }
    }

    if (out.empty()) {
        out = {0.0, 1.0};
        // With no piece to report, the midpoint stands for the whole segment.
        return windingNumber((x1 + x2) * 0.5, (y1 + y2) * 0.5);
    }
    return static_cast<int>(out.size());
}

bool D2_Polygon::operator==(const D2_Polygon& other) const {
    const int n = numberOfSides();
    if (std::fabs(area() - other.area()) > 1e-6 || n != other.numberOfSides()) return false;
    // Vertices are compared place by place, so the same outline started from another corner is
    // unequal.
    for (int i = 0; i < n; ++i) {
        if (!(outline_->point(i) == other.outline_->point(i))) return false;
    }
    return true;
}

void D2_Polygon::print(std::ostream& os) const {
    os << "D2_Polygon[" << '\n' << *outline_ << '\n' << "area = " << area() << '\n' << "]";
}

std::ostream& operator<<(std::ostream& os, const D2_Polygon& polygon) {
    polygon.print(os);
    return os;
}
