// The outline of the plate face and its scoring: long edges square to or in
// line with others, and edges on an axis of symmetry of the outline, win.
#include <algorithm>
#include <cmath>

#include "geometry/backend/platelib/plate_outline.h"
#include "geometry/modeller/am_body_parts.h"

namespace platelib {
namespace {

constexpr double kSquare = 0.01;           // |cos| below this: square
constexpr double kCoincident = 0.01;       // every co-ordinate within this: the same point
constexpr double kOnLine = 0.1;            // distance from a line
constexpr double kShortest = 0.5;          // shorter edges take no share and have no symmetry
constexpr double kNormalCross = 0.1;       // the least turn that gives the outline's normal
constexpr double kSymmetryBonus = 5.0;

bool coincident(const D3_Point& a, const D3_Point& b) {
    return std::abs(a.x() - b.x()) < kCoincident && std::abs(a.y() - b.y()) < kCoincident &&
           std::abs(a.z() - b.z()) < kCoincident;
}

// The end coincides with the edge's start or lies on the edge's line.
bool on_line_of(const circuit_edge& edge, const D3_Point& end) {
    const D3_Point& start = edge.start->point();
    return coincident(end, start) || edge.direction.cross(end - start).length() < kOnLine;
}

}  // namespace

circuit_edge::circuit_edge(const AM_Vertex* from, const AM_Vertex* to) : start(from), end(to) {
    const D3_Vector along = to->point() - from->point();
    length = along.length();
    score = length;
    direction = along.unit();
}

double outer_loop_length(const AM_Face& face) {
    if (face.numberOfLoops() == 0) return 0.0;
    const AM_CoEdge* first = face.loop(0)->firstCoEdge();
    if (first == nullptr) return 0.0;
    double length = 0.0;
    const AM_CoEdge* c = first;
    do {
        const AM_CoEdge* next = c->next();
        if (next == nullptr) break;
        length += c->start()->point().distance(next->start()->point());
        c = next;
    } while (c != first);
    return length;
}

circuit_info::circuit_info(const AM_Face& face) {
    if (face.numberOfLoops() == 0) return;
    const AM_CoEdge* first = face.loop(0)->firstCoEdge();
    if (first == nullptr) return;
    const AM_CoEdge* c = first;
    do {
        const AM_CoEdge* next = c->next();
        if (next == nullptr) break;
        adopt(std::make_unique<circuit_edge>(c->start(), next->start()));
        c = next;
    } while (c != first);
    const int32_t n = size();
    if (n == 0) return;
    D3_Vector sum;
    for (int32_t i = 0; i < n; ++i) sum += element(i)->start->point().asVector();
    centre_ = (sum / static_cast<double>(n)).asPoint();
    // Stops at the last edge: an outline too small about its centre has no
    // normal, and the caller finds no plate face.
    for (int32_t i = 0; i < n; ++i) {
        const D3_Vector turn =
            (element(i)->start->point() - centre_).cross(element(i)->end->point() - centre_);
        if (turn.length() >= kNormalCross) {
            normal_ = turn.unit();
            has_normal_ = true;
            break;
        }
    }
}

const D3_Point& circuit_info::vertexAt(int32_t i) {
    const int32_t n = size();
    const int32_t r = i % n;
    return element(r < 0 ? r + n : r)->start->point();
}

void circuit_info::scorePairs() {
    const int32_t n = size();
    for (int32_t i = 0; i < n; ++i) {
        circuit_edge& p = *element(i);
        for (int32_t j = i + 1; j < n; ++j) {
            circuit_edge& q = *element(j);
            const double a = std::abs(p.direction.dot(q.direction));
            const bool square = a < kSquare;
            const bool parallel = 1.0 - a < kSquare;
            if (!square && !parallel) continue;
            if (parallel && on_line_of(p, q.start->point()) && on_line_of(p, q.end->point())) {
                p.score += q.length;
                q.score += p.length;
                continue;
            }
            const double longer = std::max(p.length, q.length);
            const double ratio = longer > kShortest ? std::min(p.length, q.length) / longer : 0.0;
            p.score += p.length * ratio;
            q.score += q.length * ratio;
        }
    }
}

void circuit_info::scoreSymmetry() {
    const int32_t n = size();
    for (int32_t p = 0; p < n; ++p) {
        circuit_edge& edge = *element(p);
        if (edge.length < kShortest) continue;
        const D3_Point middle = edge.start->point() + (edge.end->point() - edge.start->point()) * 0.5;
        const D3_Vector across = edge.direction.cross(normal_).unit();
        bool symmetric = true;
        for (int32_t k = 0; k < n / 2 && symmetric; ++k) {
            const D3_Point& a = vertexAt(p - k);
            const D3_Point& b = vertexAt(p + k + 1);
            const bool square = std::abs((b - a).unit().dot(across)) < kSquare;
            const bool level = std::abs(a.distance(middle) - b.distance(middle)) <= kShortest;
            symmetric = square && level;
        }
        if (symmetric) edge.score += kSymmetryBonus * edge.score;
    }
}

void circuit_info::calculateScores() {
    if (size() == 0) return;
    scorePairs();
    scoreSymmetry();
}

}  // namespace platelib
