/*
 * Stores an outline as vertices and bulges and builds a D2_Span whenever an arc has to be measured
 * or faceted. The area and the span boxes are worked out on first use and held in kept_; the
 * editing methods call changed() before they write, which empties it, and a new one must do the
 * same. Span numbers start at 1, so span i uses vertices i - 1 and i and bulge entry i - 1.
 */
#include "geometry/values/d2_profile.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>

#include "support/narrow.h"

namespace {

constexpr std::streamsize kPrintPrecision = 8;

std::size_t room_for(int n) { return static_cast<std::size_t>(std::max(n, 0)); }

// One switch shared by all profiles, not a setting of a single one.
bool keep_measures = true;

}  // namespace

D2_Profile::D2_Profile(int n) : D2_Profile(D2_Point(), n) {}

D2_Profile::D2_Profile(const D2_Point& start, int n) {
    vertices_.reserve(room_for(n) + 1);
    bulges_.reserve(room_for(n));
    // firstVertex, lastVertex, close and compressed read an end without a check and rely on this
    // vertex.
    vertices_.push_back(start);
}

void D2_Profile::addSpan(double bulge, const D2_Point& end) {
    changed();
    // end may refer into vertices_ itself, as when close() passes the first vertex; push_back
    // allows that even if it reallocates.
    vertices_.push_back(end);
    bulges_.push_back(bulge);
}

int D2_Profile::numberOfSpans() const { return krv::narrow<int>(bulges_.size()); }

int D2_Profile::numberOfVertices() const { return krv::narrow<int>(vertices_.size()); }

const D2_Point& D2_Profile::vertex(int i) const {
    if (i < 0 || i >= numberOfVertices()) throw std::out_of_range("D2_Profile: no vertex " + std::to_string(i));
    return vertices_[static_cast<std::size_t>(i)];
}

void D2_Profile::setVertex(int i, const D2_Point& p) {
    // Called for its range check, and before changed(), so a bad index keeps the stored measures
    // too.
    vertex(i);
    changed();
    vertices_[static_cast<std::size_t>(i)] = p;
}

void D2_Profile::checkSpan(int i) const {
    if (i < 1 || i > numberOfSpans() || i >= numberOfVertices())
        throw std::out_of_range("D2_Profile: no span " + std::to_string(i));
}

double D2_Profile::bulge(int i) const {
    checkSpan(i);
    return bulges_[static_cast<std::size_t>(i - 1)];
}

D2_Span D2_Profile::span(int i) const {
    checkSpan(i);
    const auto k = static_cast<std::size_t>(i);
    return {vertices_[k - 1], bulges_[k - 1], vertices_[k]};
}

void D2_Profile::getSpans(std::vector<D2_Span>& out) const {
    out.assign(bulges_.size(), D2_Span());
    for (int i = 1; i <= numberOfSpans(); ++i) out[static_cast<std::size_t>(i - 1)] = span(i);
}

D2_Limits D2_Profile::limits() const {
    D2_Limits box;
    // Spans are boxed rather than vertices because an arc can reach beyond its ends.
    for (int i = 1; i <= numberOfSpans(); ++i) box.add(span(i).limits());
    return box;
}

const std::vector<D2_Limits>& D2_Profile::spanBoxes() const {
    if (kept_.boxes_known && keep_measures) return kept_.boxes;
    kept_.boxes.clear();
    kept_.boxes.reserve(bulges_.size());
    for (int i = 1; i <= numberOfSpans(); ++i) kept_.boxes.push_back(span(i).limits());
    kept_.boxes_known = true;
    // The caller gets the kept list itself, which the next change to the profile empties.
    return kept_.boxes;
}

double D2_Profile::area() const {
    if (kept_.area_known && keep_measures) return kept_.area;
    double sum = 0.0;
    for (int i = 1; i <= numberOfSpans(); ++i) sum += span(i).areaTerm();
    // areaTerm is positive for travel towards +x above the axis, so an anticlockwise unit square
    // from (0,0) sums to -1 and its area is 1.
    kept_.area = -sum;
    kept_.area_known = true;
    return kept_.area;
}

// Kept values survive while the switch is off, but changed() still clears them, so turning it back
// on finds none from an older outline.
void D2_Profile::keepMeasures(bool keep) { keep_measures = keep; }

D2_PolyLine D2_Profile::facet(double tolerance) const {
    D2_PolyLine line;
    // Each facet list starts exactly at the end of the one before, which lets append drop the
    // shared point.
    for (int i = 1; i <= numberOfSpans(); ++i) line.append(span(i).facet(tolerance));
    return line;
}

void D2_Profile::reverse() {
    changed();
    std::reverse(vertices_.begin(), vertices_.end());
    std::reverse(bulges_.begin(), bulges_.end());
    // Vertices A, B, C with bulges p, q become C, B, A with -q, -p: each bulge stays between its
    // own pair and changes sign with the direction.
    for (double& b : bulges_) b = -b;
}

void D2_Profile::shift(const D2_Vector& v) {
    changed();
    for (D2_Point& p : vertices_) p += v;
}

void D2_Profile::rotate(double degrees) {
    changed();
    for (D2_Point& p : vertices_) p.rotate(degrees);
}

void D2_Profile::rotate(double degrees, const D2_Point& c) {
    changed();
    for (D2_Point& p : vertices_) p.rotate(degrees, c);
}

void D2_Profile::mirrorX() { mirrorX(D2_Point()); }

void D2_Profile::mirrorX(const D2_Point& p) {
    changed();
    for (D2_Point& q : vertices_) q.mirrorX(p);
    for (double& b : bulges_) b = -b;
}

void D2_Profile::mirrorY() { mirrorY(D2_Point()); }

void D2_Profile::mirrorY(const D2_Point& p) {
    changed();
    for (D2_Point& q : vertices_) q.mirrorY(p);
    for (double& b : bulges_) b = -b;
}

void D2_Profile::scale(double f) {
    changed();
    // The bulges stay, since an even scaling leaves an arc's included angle alone.
    for (D2_Point& p : vertices_) p.scale(f);
}

void D2_Profile::scale(double f, const D2_Point& c) {
    changed();
    for (D2_Point& p : vertices_) p.scale(f, c);
}

D2_Profile D2_Profile::compressed() const {
    D2_Profile result(vertices_.front(), numberOfSpans());
    for (int i = 1; i <= numberOfSpans() && i < numberOfVertices(); ++i) {
        const D2_Point& p = vertices_[static_cast<std::size_t>(i)];
        // Compared with the last vertex kept: A, A, B with bulges p, q gives A, B with q.
        if (p != result.lastVertex()) result.addSpan(bulges_[static_cast<std::size_t>(i - 1)], p);
    }
    return result;
}

void D2_Profile::print(std::ostream& os) const {
    const std::streamsize saved = os.precision(kPrintPrecision);
    os << numberOfSpans() << '\n';
    if (bulges_.empty()) os << vertices_.front();
    for (std::size_t i = 0; i < bulges_.size() && i + 1 < vertices_.size(); ++i) {
        if (i > 0) os << '\n';
        os << vertices_[i] << ", " << bulges_[i] << ", " << vertices_[i + 1];
    }
    os.precision(saved);
}

std::ostream& operator<<(std::ostream& os, const D2_Profile& profile) {
    profile.print(os);
    return os;
}
