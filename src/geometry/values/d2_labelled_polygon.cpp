/*
 * Keeps an outline as two parallel vectors, vertices and side labels, where entry i of the labels
 * describes the side from vertex i to its successor. Edits go through addVertex, insertVertexAfter
 * and removeVertex, which change both vectors together, because label and print index them in
 * step. Access by index passes checkVertex first, while whole-outline loops index directly and
 * wrap round to vertex 0 for the closing side. Measurements and tests read only the vertices, and
 * the transforms move points in place without touching labels.
 */
#include "geometry/values/d2_labelled_polygon.h"

#include <algorithm>
#include <cfloat>
#include <ostream>
#include <stdexcept>

#include "geometry/planar/d2_labelled_poly_line.h"
#include "geometry/values/geometry_numbers.h"

namespace {

// The height at x = p.x of the edge whose ends lie e and f across the
// vertical through p (first end e, with height y1), worked from the end the
// rule takes as nearer.
double crossingHeight(double e, double y1, double f, double y2) {
    // Both forms give the same height apart from rounding. With e = -1, y1 = 0, f = 3, y2 = 8 the
    // second gives 0 + (0 - 8) * -1 / 4 = 2. The caller passes e and f only when one is positive
    // and the other is not, so f - e is never zero.
    if (-e > f) return y2 + f / (f - e) * (y1 - y2);
    return y1 + (y1 - y2) * e / (f - e);
}

}  // namespace

// A closed polyline A B C A with labels 1 2 3 gives three vertices and keeps all three labels; an
// open A B C with labels 1 2 gives the side from C back to A label 0. A single point is close to
// itself, so it counts as closed and leaves no vertices.
D2_LabelledPolygon::D2_LabelledPolygon(const D2_LabelledPolyLine& polyline, double tolerance) {
    const int n = polyline.numberOfPoints();
    if (n == 0) return;
    const bool closed = polyline.lastPoint().closeTo(polyline.firstPoint(), tolerance);
    const int kept = closed ? n - 1 : n;
    vertices_.reserve(static_cast<std::size_t>(kept));
    labels_.reserve(static_cast<std::size_t>(kept));
    // A polyline has one segment fewer than points, so label(i) is asked for only below n - 1.
    for (int i = 0; i < kept; ++i) addVertex(polyline.point(i), i < n - 1 ? polyline.label(i) : 0);
}

void D2_LabelledPolygon::checkVertex(int i) const {
    if (i < 0 || i >= numberOfVertices()) throw std::out_of_range("D2_LabelledPolygon: no vertex at that index");
}

const D2_Point& D2_LabelledPolygon::vertex(int i) const {
    checkVertex(i);
    return vertices_[static_cast<std::size_t>(i)];
}

int D2_LabelledPolygon::label(int i) const {
    checkVertex(i);
    return labels_[static_cast<std::size_t>(i)];
}

// isSameShape passes a reference to this polygon's own front vertex, which push_back handles even
// when it reallocates.
void D2_LabelledPolygon::addVertex(const D2_Point& point, int label) {
    vertices_.push_back(point);
    labels_.push_back(label);
}

void D2_LabelledPolygon::setVertex(int i, const D2_Point& point) {
    checkVertex(i);
    vertices_[static_cast<std::size_t>(i)] = point;
}

void D2_LabelledPolygon::setLabel(int i, int label) {
    checkVertex(i);
    labels_[static_cast<std::size_t>(i)] = label;
}

// Both halves of the split side carry the old label. Insertion may reallocate, so references
// obtained earlier from vertex() must not be used afterwards.
void D2_LabelledPolygon::insertVertexAfter(int i, const D2_Point& point) {
    checkVertex(i);
    const auto at = static_cast<std::ptrdiff_t>(i) + 1;
    const int label = labels_[static_cast<std::size_t>(i)];
    vertices_.insert(vertices_.begin() + at, point);
    labels_.insert(labels_.begin() + at, label);
}

// Side i goes with its label, and the side before it now runs on to the next vertex under its own
// label. Removing vertex 1 from A B C with labels 1 2 3 leaves A C with labels 1 3.
void D2_LabelledPolygon::removeVertex(int i) {
    checkVertex(i);
    vertices_.erase(vertices_.begin() + i);
    labels_.erase(labels_.begin() + i);
}

void D2_LabelledPolygon::removeFirstVertex() { removeVertex(0); }

// On an empty polygon the index is -1, so checkVertex throws.
void D2_LabelledPolygon::removeLastVertex() { removeVertex(numberOfVertices() - 1); }

void D2_LabelledPolygon::clear() {
    vertices_.clear();
    labels_.clear();
}

// The modulo makes the last side end at vertex 0; with a single vertex the side starts and ends at
// that vertex.
D2_FLine D2_LabelledPolygon::side(int i) const {
    checkVertex(i);
    const auto k = static_cast<std::size_t>(i);
    return {vertices_[k], vertices_[(k + 1) % vertices_.size()]};
}

// The empty case must be caught before the remainder, since i % 0 is undefined. A C++ remainder
// takes the sign of i, so with n = 4 an index of -1 gives -1 and is lifted to 3.
D2_FLine D2_LabelledPolygon::sideModulo(int i) const {
    const int n = numberOfVertices();
    if (n == 0) throw std::out_of_range("D2_LabelledPolygon: no side in an empty polygon");
    const int k = i % n;
    return side(k < 0 ? k + n : k);
}

// Vertex 0 stays put while all the labels are reversed, which keeps them aligned: A B C with
// labels ab bc ca becomes A C B with labels ca bc ab.
void D2_LabelledPolygon::reverse() {
    if (vertices_.size() > 1) std::reverse(vertices_.begin() + 1, vertices_.end());
    std::reverse(labels_.begin(), labels_.end());
}

D2_Limits D2_LabelledPolygon::limits() const {
    D2_Limits box;
    for (const D2_Point& v : vertices_) box.add(v);
    return box;
}

// Sums a fan of triangles from vertex 0, each cross product being twice a signed triangle area.
// For the unit square from (0, 0) the two products are 1 and 1, so the result is 1.
double D2_LabelledPolygon::area() const {
    if (vertices_.size() < 3) return 0.0;
    const D2_Point& f = vertices_.front();
    double sum = 0.0;
    for (std::size_t i = 2; i < vertices_.size(); ++i) sum += cross(vertices_[i - 1] - f, vertices_[i] - f);
    return sum * 0.5;
}

// With two vertices the single segment counts twice, there and back.
double D2_LabelledPolygon::perimeter() const {
    if (vertices_.size() < 2) return 0.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < vertices_.size(); ++i) sum += vertices_[i].distance(vertices_[(i + 1) % vertices_.size()]);
    return sum;
}

// Counts the edges crossing the vertical line below p: +1 for one running towards larger x, -1 for
// the opposite. For the anticlockwise square 0..2 and p = (1, 1), the bottom edge crosses at
// height 0 and adds 1, while the top edge at height 2 is ignored.
int D2_LabelledPolygon::windingNumber(const D2_Point& p) const {
    int count = 0;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const D2_Point& a = vertices_[i == 0 ? vertices_.size() - 1 : i - 1];
        const D2_Point& b = vertices_[i];
        const double da = a.x() - p.x();
        const double db = b.x() - p.x();
        // A vertex exactly on the vertical counts as lying to the left, in both branches. An
        // outline passing through it is therefore counted once, and vertical edges are not
        // counted.
        if (da > 0.0 && db <= 0.0) {
            if (crossingHeight(da, a.y(), db, b.y()) < p.y()) --count;
        } else if (da <= 0.0 && db > 0.0) {
            if (crossingHeight(da, a.y(), db, b.y()) < p.y()) ++count;
        }
    }
    return count;
}

bool D2_LabelledPolygon::isOnBoundary(const D2_Point& p, double tolerance) const {
    if (vertices_.empty()) return false;
    if (vertices_.size() == 1) return p.closeTo(vertices_.front(), tolerance);
    for (int i = 0; i < numberOfVertices(); ++i) {
        if (side(i).isCloseTo(p, tolerance)) return true;
    }
    return false;
}

int D2_LabelledPolygon::nearestVertex(const D2_Point& p) const {
    int best = -1;
    double least = DBL_MAX;
    for (int i = 0; i < numberOfVertices(); ++i) {
        const double d = p.distance(vertices_[static_cast<std::size_t>(i)]);
        // The test on best accepts the first vertex even at an infinite distance, so a non-empty
        // polygon never answers -1.
        if (best < 0 || d < least) {
            best = i;
            least = d;
        }
    }
    return best;
}

int D2_LabelledPolygon::nearestSide(const D2_Point& p) const {
    int best = -1;
    double least = DBL_MAX;
    for (int i = 0; i < numberOfVertices(); ++i) {
        const double d = side(i).distance(p);
        if (best < 0 || d < least) {
            best = i;
            least = d;
        }
    }
    return best;
}

bool D2_LabelledPolygon::isCloseTo(const D2_LabelledPolygon& other, double tolerance) const {
    if (vertices_.size() != other.vertices_.size()) return false;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        if (!vertices_[i].closeTo(other.vertices_[i], tolerance)) return false;
    }
    return true;
}

// Compares this outline with every starting vertex of the other, in both senses, so the work grows
// with the square of the vertex count.
bool D2_LabelledPolygon::isSameShape(const D2_LabelledPolygon& other, double tolerance) const {
    if (vertices_.size() != other.vertices_.size()) return false;
    D2_LabelledPolygon forward = other;
    D2_LabelledPolygon backward = other;
    backward.reverse();
    for (std::size_t round = 0; round < vertices_.size(); ++round) {
        if (isCloseTo(forward, tolerance) || isCloseTo(backward, tolerance)) return true;
        for (D2_LabelledPolygon* copy : {&forward, &backward}) {
            // Moves the front vertex to the end, turning B C A into C A B. The 0 label is harmless
            // because isCloseTo compares vertices only.
            copy->addVertex(copy->vertices_.front(), 0);
            copy->removeFirstVertex();
        }
    }
    return false;
}

void D2_LabelledPolygon::shift(const D2_Vector& v) {
    for (D2_Point& p : vertices_) p += v;
}

void D2_LabelledPolygon::rotate(double degrees) { rotateRadians(degrees * degrees_to_radians); }

void D2_LabelledPolygon::rotate(double degrees, const D2_Point& centre) {
    rotateRadians(degrees * degrees_to_radians, centre);
}

void D2_LabelledPolygon::rotateRadians(double radians) {
    for (D2_Point& p : vertices_) p.rotateRadians(radians);
}

void D2_LabelledPolygon::rotateRadians(double radians, const D2_Point& centre) {
    for (D2_Point& p : vertices_) p.rotateRadians(radians, centre);
}

void D2_LabelledPolygon::mirrorX() {
    for (D2_Point& p : vertices_) p.mirrorX();
}

void D2_LabelledPolygon::mirrorX(const D2_Point& c) {
    for (D2_Point& p : vertices_) p.mirrorX(c);
}

void D2_LabelledPolygon::mirrorY() {
    for (D2_Point& p : vertices_) p.mirrorY();
}

void D2_LabelledPolygon::mirrorY(const D2_Point& c) {
    for (D2_Point& p : vertices_) p.mirrorY(c);
}

// A negative factor equals a positive one plus a half turn, so the sense of the outline stays; the
// area changes by f * f.
void D2_LabelledPolygon::scale(double f) {
    for (D2_Point& p : vertices_) p.scale(f);
}

void D2_LabelledPolygon::scale(double f, const D2_Point& centre) {
    for (D2_Point& p : vertices_) p.scale(f, centre);
}

void D2_LabelledPolygon::print(std::ostream& os) const {
    os << "D2_LabelledPolygon[" << '\n';
    for (std::size_t i = 0; i < vertices_.size(); ++i) os << i << ": " << vertices_[i] << ' ' << labels_[i] << '\n';
    os << "]";
}

std::ostream& operator<<(std::ostream& os, const D2_LabelledPolygon& polygon) {
    polygon.print(os);
    return os;
}

void rotatePoints(std::vector<D2_Point>& points, double degrees) {
    for (D2_Point& p : points) p.rotate(degrees);
}
