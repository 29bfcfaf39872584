/*
 * Finds a vertex near a point, or adds one, without scanning them all. Vertices are hashed into
 * cubic cells slightly wider than the tolerance, and a lookup reads the cells around the point.
 * The grid catches up with the structure on each lookup, entered_ being the index of the next
 * vertex to enter. It cannot notice vertices that moved or a different structure of sufficient
 * size, so clear() must come first then.
 */
#include "geometry/modeller/gm_vertex_grid.h"

#include <cmath>
#include <limits>

#include "geometry/modeller/gm_facet_predicates.h"
#include "geometry/modeller/gm_facets.h"

namespace {

// Rounding in the division must never put two points within tolerance more
// than one cell apart.
constexpr double kCellWidening = 1.0 + 1e-9;

// Cell numbers far out are clamped: those cells hold more vertices, but a
// lookup still finds every candidate.
int64_t cell_number(double coordinate, double cell_size) {
    // Below the int64_t maximum, so the cast is defined and a neighbour's number, one more or
    // less, cannot overflow.
    constexpr double kLimit = 4e18;
    const double q = std::floor(coordinate / cell_size);
    if (q > kLimit) return static_cast<int64_t>(kLimit);
    if (q < -kLimit) return -static_cast<int64_t>(kLimit);
    return static_cast<int64_t>(q);
}

}  // namespace

std::size_t GM_VertexGrid::CellHash::operator()(const Cell& c) const {
    const auto mix = [](uint64_t h, int64_t v) {
        return (h ^ static_cast<uint64_t>(v)) * 0x100000001b3ULL;
    };
    return static_cast<std::size_t>(mix(mix(mix(0xcbf29ce484222325ULL, c.x), c.y), c.z));
}

void GM_VertexGrid::clear() {
    cells_.clear();
    entered_ = 0;
    // No usable tolerance equals -1, so the next lookup sets the cell size afresh.
    tolerance_ = -1.0;
}

bool GM_VertexGrid::cellOf(const D3_Point& p, Cell& cell) const {
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(p.z())) return false;
    cell = {cell_number(p.x(), cellSize_), cell_number(p.y(), cellSize_), cell_number(p.z(), cellSize_)};
    return true;
}

void GM_VertexGrid::enter(const GM_Facets& facets, int32_t vertex) {
    Cell cell{};
    // A vertex with a component that is not finite is skipped, yet vertexAt still counts it as
    // entered.
    if (cellOf(facets.vertex(vertex), cell)) cells_[cell].push_back(vertex);
}

int32_t GM_VertexGrid::vertexAt(GM_Facets& facets, const D3_Point& p, double tolerance) {
    // A tolerance that is not a positive finite number makes cells
    // meaningless: the plain scan answers instead.
    if (!(tolerance > 0.0) || !std::isfinite(tolerance)) return facets.vertexAt(p, tolerance);
    if (tolerance != tolerance_ || entered_ > facets.numberOfVertices()) {
        cells_.clear();
        entered_ = 0;
        tolerance_ = tolerance;
        cellSize_ = tolerance * kCellWidening;
    }
    for (; entered_ < facets.numberOfVertices(); ++entered_) enter(facets, entered_);
    Cell centre{};
    if (cellOf(p, centre)) {
        int32_t found = std::numeric_limits<int32_t>::max();
        // With tolerance 0.5, a point at x 0.9 is in cell 1 and its matches, from 0.4 to 1.4, are
        // in cells 0 to 2. Hence one cell each way on every axis.
        for (int64_t dx = -1; dx <= 1; ++dx) {
            for (int64_t dy = -1; dy <= 1; ++dy) {
                for (int64_t dz = -1; dz <= 1; ++dz) {
                    const auto it = cells_.find({centre.x + dx, centre.y + dy, centre.z + dz});
                    if (it == cells_.end()) continue;
                    for (const int32_t v : it->second) {
                        // Vertices enter in index order, so each cell's list ascends and the rest
                        // cannot beat found. The result is the lowest matching index, whatever the
                        // order of cells.
                        if (v >= found) break;
                        const D3_Point& q = facets.vertex(v);
                        if (gm_within_box(q, p, tolerance) && gm_near_point(q, p, tolerance)) found = v;
                    }
                }
            }
        }
        if (found != std::numeric_limits<int32_t>::max()) return found;
    }
    const int32_t added = facets.addVertex(p);
    // Entered at once and counted, so the catch-up loop does not enter it a second time. A point
    // that is not finite gets here without a search and is added every time.
    enter(facets, added);
    entered_ = added + 1;
    return added;
}
