#include "geometry/modeller/gm_vertex_grid.h"

#include <cmath>
#include <limits>

#include "geometry/modeller/gm_facet_predicates.h"
#include "geometry/modeller/gm_facets.h"

namespace {

// Cell numbers are kept well inside 64 bits; points beyond share the end
// cells, where the exact test still decides.
constexpr double kLastCell = 4.0e18;
// A tolerance box reaches 27 cells, or 64 where it touches cell walls.
constexpr int64_t kMostCells = 64;

}  // namespace

GM_VertexGrid::GM_VertexGrid(const GM_Facets& facets, double tolerance)
    : facets_(facets), tolerance_(tolerance), gridded_(std::isfinite(tolerance) && tolerance > 0.0) {
    if (!gridded_) return;
    for (int32_t i = 0; i < facets.numberOfVertices(); ++i) add(i);
}

std::size_t GM_VertexGrid::CellHash::operator()(const Cell& c) const {
    const auto mix = [](uint64_t h, int64_t v) {
        return (h ^ static_cast<uint64_t>(v)) * 0x100000001b3ULL + (h >> 29);
    };
    return static_cast<std::size_t>(mix(mix(mix(0xcbf29ce484222325ULL, c.x), c.y), c.z));
}

int64_t GM_VertexGrid::cellOf(double coordinate) const {
    const double cell = std::floor(coordinate / tolerance_);
    if (cell > kLastCell) return static_cast<int64_t>(kLastCell);
    if (cell < -kLastCell) return -static_cast<int64_t>(kLastCell);
    return static_cast<int64_t>(cell);
}

void GM_VertexGrid::add(int32_t index) {
    if (!gridded_) return;
    const D3_Point& p = facets_.vertex(index);
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(p.z())) return;
    cells_[{cellOf(p.x()), cellOf(p.y()), cellOf(p.z())}].push_back(index);
}

bool GM_VertexGrid::near(int32_t index, const D3_Point& p) const {
    const D3_Point& v = facets_.vertex(index);
    return gm_within_box(v, p, tolerance_) && gm_near_point(v, p, tolerance_);
}

int32_t GM_VertexGrid::scan(const D3_Point& p) const {
    for (int32_t i = 0; i < facets_.numberOfVertices(); ++i) {
        if (near(i, p)) return i;
    }
    return -1;
}

int32_t GM_VertexGrid::find(const D3_Point& p) const {
    if (!gridded_) return scan(p);
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(p.z())) return -1;
    // The cells the tolerance box reaches, widened by the rounding of the
    // subtraction so that a near vertex's cell is never left out.
    const auto reach = [this](double c, int64_t& low, int64_t& high) {
        const double margin = tolerance_ + 4.0 * std::numeric_limits<double>::epsilon() * (tolerance_ + std::abs(c));
        low = cellOf(c - margin);
        high = cellOf(c + margin);
        return high - low + 1;
    };
    int64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0, z0 = 0, z1 = 0;
    const int64_t across[3] = {reach(p.x(), x0, x1), reach(p.y(), y0, y1), reach(p.z(), z0, z1)};
    // Coordinates so large that the tolerance is below their resolution
    // spread the box over many cells: looking at every vertex is cheaper.
    for (const int64_t n : across) {
        if (n > kMostCells) return scan(p);
    }
    if (across[0] * across[1] * across[2] > kMostCells) return scan(p);
    int32_t first = -1;
    for (int64_t x = x0; x <= x1; ++x) {
        for (int64_t y = y0; y <= y1; ++y) {
            for (int64_t z = z0; z <= z1; ++z) {
                const auto cell = cells_.find({x, y, z});
                if (cell == cells_.end()) continue;
                // Each cell lists its vertices in index order.
                for (const int32_t i : cell->second) {
                    if (first >= 0 && i >= first) break;
                    if (near(i, p)) {
                        first = i;
                        break;
                    }
                }
            }
        }
    }
    return first;
}
