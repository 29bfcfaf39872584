/*
 * Keeps points in a vector of owning pointers and refuses null ones on the way in, so the other
 * methods dereference entries without a check. Reads by index and setPoint go through index(),
 * which turns a bad int into std::out_of_range, while whole-list operations walk the vector
 * directly. Joining happens in the rvalue append; the copying append feeds it a temporary.
 */
#include "geometry/values/d2_poly_line.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "support/narrow.h"

namespace {

std::unique_ptr<D2_Point> refuse_null(std::unique_ptr<D2_Point> point) {
    if (!point) throw std::invalid_argument("D2_PolyLine: a null point");
    return point;
}

}  // namespace

D2_PolyLine::D2_PolyLine(int n) { points_.reserve(static_cast<std::size_t>(std::max(n, 0))); }

D2_PolyLine::D2_PolyLine(const D2_PolyLine& other) {
    points_.reserve(other.points_.size());
    for (const auto& p : other.points_) points_.push_back(std::make_unique<D2_Point>(*p));
}

D2_PolyLine& D2_PolyLine::operator=(const D2_PolyLine& other) {
    if (this == &other) return *this;
    // Copied before clear(), so an allocation that fails leaves this line as it was.
    D2_PolyLine copy(other);
    clear();
    points_ = std::move(copy.points_);
    return *this;
}

D2_PolyLine::~D2_PolyLine() { clear(); }

void D2_PolyLine::clear() {
    while (!points_.empty()) points_.pop_back();
}

void D2_PolyLine::addPoint(std::unique_ptr<D2_Point> point) { points_.push_back(refuse_null(std::move(point))); }

void D2_PolyLine::insertPoint(int position, std::unique_ptr<D2_Point> point) {
    if (position < 0 || static_cast<std::size_t>(position) > points_.size())
        throw std::out_of_range("D2_PolyLine: no insert position " + std::to_string(position));
    // The null check runs while the arguments are evaluated, so a refused point leaves the list
    // untouched.
    points_.insert(points_.begin() + position, refuse_null(std::move(point)));
}

// Assigns into the existing object, so references from point(i) stay valid and see the new value.
void D2_PolyLine::setPoint(int i, const D2_Point& p) { *points_[index(i)] = p; }

int D2_PolyLine::numberOfPoints() const { return krv::narrow<int>(points_.size()); }

std::size_t D2_PolyLine::index(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= points_.size())
        throw std::out_of_range("D2_PolyLine: no point " + std::to_string(i));
    return static_cast<std::size_t>(i);
}

const D2_Point& D2_PolyLine::point(int i) const { return *points_[index(i)]; }

const D2_Point& D2_PolyLine::firstPoint() const { return point(0); }

// An empty line asks for point -1, which index() refuses.
const D2_Point& D2_PolyLine::lastPoint() const { return point(numberOfPoints() - 1); }

D2_Limits D2_PolyLine::limits() const {
    D2_Limits box;
    if (points_.empty()) return box;
    box.set(*points_.front(), *points_.back());
    // The ends are already in the box, so one or two points skip this loop.
    for (std::size_t i = 1; i + 1 < points_.size(); ++i) box.add(*points_[i]);
    return box;
}

bool D2_PolyLine::operator==(const D2_PolyLine& other) const {
    return std::equal(points_.begin(), points_.end(), other.points_.begin(), other.points_.end(),
                      [](const auto& p, const auto& q) { return *p == *q; });
}

void D2_PolyLine::append(const D2_PolyLine& other) {
    if (this != &other) append(D2_PolyLine(other));
}

void D2_PolyLine::append(D2_PolyLine&& other) {
    if (this == &other || other.points_.empty()) return;
    // Compared before anything moves, as either point may change hands below.
    const bool shared_end = !points_.empty() && *other.points_.front() == *points_.back();
    if (points_.size() < other.points_.size()) {
        // Ours go in front of other's, in the list other already has: a
        // finely faceted span joins a short outline without a new list.
        if (shared_end) {
            // With ours A, B and other B, C, D, our B replaces other's and leaves our list, so the
            // result is A, B, C, D.
            other.points_.front() = std::move(points_.back());
            points_.pop_back();
        }
        other.points_.insert(other.points_.begin(), std::make_move_iterator(points_.begin()),
                             std::make_move_iterator(points_.end()));
        points_ = std::move(other.points_);
    } else {
        // A shared first point is stepped over here and stays in other until clear() destroys it.
        points_.insert(points_.end(), std::make_move_iterator(other.points_.begin() + (shared_end ? 1 : 0)),
                       std::make_move_iterator(other.points_.end()));
    }
    // Drops the null pointers that the moves left behind, so other ends up with no entries.
    other.clear();
}

void D2_PolyLine::shift(const D2_Vector& v) {
    for (auto& p : points_) *p += v;
}

void D2_PolyLine::rotate(double degrees) {
    for (auto& p : points_) p->rotate(degrees);
}

// Reorders the pointers only; each point object keeps its address.
void D2_PolyLine::reverse() { std::reverse(points_.begin(), points_.end()); }

void D2_PolyLine::print(std::ostream& os) const {
    os << "D2_PolyLine(" << points_.size() << ")[\n";
    for (const auto& p : points_) os << static_cast<const void*>(p.get()) << ' ' << *p << '\n';
    os << "]";
}

std::ostream& operator<<(std::ostream& os, const D2_PolyLine& line) {
    line.print(os);
    return os;
}
