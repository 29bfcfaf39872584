// The scan of a fill buffer: edges sorted by their lower ends and swept with
// an active edge list; crossings combined by exclusive-or of area numbers.
#include <algorithm>
#include <cmath>

#include "graphics/kernel/driver/canvas_driver_state.h"
#include "graphics/kernel/driver/hatching.h"

namespace krv {
namespace {

// Turns the outlines of a fill buffer into horizontal spans and hands them line by line to a span
// procedure. edges_of breaks the outlines into edges that carry their area number; scan_fill sorts
// these, sweeps upward and tracks which areas cover each stretch. The working lists live in the
// driver state, so a span procedure must not start another scan.
constexpr float kNarrowestSpan = 0.5F;
constexpr float kClosestLines = 0.1F;
// A scan needing more lines draws nothing. The limit also keeps line numbers exact when converted
// to float.
constexpr int64_t kMostLines = 1 << 22;

void edges_of(const FillBuffer& buffer, std::vector<FillEdge>& edges) {
    edges.clear();
    int32_t area = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < buffer.pieces.size(); ++i) {
        const int32_t piece = buffer.pieces[i];
        // A zero announces an area number for the pieces after it; other entries count coordinate
        // values, two to a point. Pieces 0, 1, 8 mean area 1 with four points, hence three edges.
        // No closing edge is added.
        if (piece == 0) {
            if (i + 1 < buffer.pieces.size()) area = buffer.pieces[++i];
            continue;
        }
        const auto n = static_cast<std::size_t>(std::abs(piece));
        if (at + n > buffer.coordinates.size()) break;
        for (std::size_t k = at; k + 3 < at + n; k += 2) {
            FillEdge e{buffer.coordinates[k], buffer.coordinates[k + 1], buffer.coordinates[k + 2],
                       buffer.coordinates[k + 3], area};
            // A level edge has no rise to divide by and is not needed, as its neighbours give the
            // crossings.
            if (!std::isfinite(e.y_low) || !std::isfinite(e.y_high) || e.y_low == e.y_high) continue;
            if (e.y_low > e.y_high) {
                std::swap(e.x_low, e.x_high);
                std::swap(e.y_low, e.y_high);
            }
            e.rise = e.y_high - e.y_low;
            e.run = e.x_high - e.x_low;
            edges.push_back(e);
        }
        at += n;
    }
}

}  // namespace

void scan_fill(const FillBuffer& buffer, float phase, float spacing, const SpanProcedure& span) {
    if (spacing == 0.0F || !std::isfinite(spacing) || !std::isfinite(phase)) return;
    // The scan's lists are kept between fills: a fill is one small area as often as not.
    FillScratch& scratch = canvas_driver().fill_scratch;
    std::vector<FillEdge>& edges = scratch.edges;
    edges_of(buffer, edges);
    if (edges.empty()) return;
    std::sort(edges.begin(), edges.end(), [](const FillEdge& a, const FillEdge& b) { return a.y_low < b.y_low; });
    float ymin = edges.front().y_low;
    float ymax = ymin;
    for (const FillEdge& e : edges) ymax = std::max(ymax, e.y_high);
    float s = spacing > 0.0F ? spacing : (ymax - ymin) / -spacing;
    if (!(s >= kClosestLines)) s = kClosestLines;
    if ((ymax - ymin) / s > static_cast<float>(kMostLines)) return;
    float y0 = 0.0F;
    if (phase >= 0.0F) {
        // Lines are anchored at the phase, whatever the area: phase 2, spacing 5 and ymin 13 start
        // at 12, a line below the area that crosses nothing.
        y0 = phase + std::trunc((ymin - phase) / s) * s;
    } else {
        const float t = (ymax - ymin) / -phase;
        y0 = ymin + t - std::trunc(t / s) * s;
    }
    std::vector<const FillEdge*>& active = scratch.active;
    std::vector<std::pair<float, int32_t>>& crossings = scratch.crossings;
    std::vector<float>& spans = scratch.spans;
    // Whether each area combination is filled, looked up once per crossing.
    std::vector<uint8_t>& filled = scratch.filled;
    const std::size_t table = buffer.area_table.size();
    // Entry c answers for combination c, one place on from area_table; entry 0, outside every
    // area, stays unfilled.
    filled.assign(table + 1, 0);
    for (std::size_t k = 0; k < table; ++k) filled[k + 1] = buffer.area_table[k] == buffer.filling ? 1 : 0;
    // Sized once for the whole scan (a line has at most every edge active and
    // half as many spans), so that a line does no bookkeeping of its lists.
    const std::size_t most = edges.size();
    if (active.size() < most) active.resize(most);
    if (crossings.size() < most) crossings.resize(most);
    if (spans.size() < most) spans.resize(most);
    const FillEdge** const act = active.data();
    std::pair<float, int32_t>* const cross = crossings.data();
    float* const out = spans.data();
    std::size_t n = 0;
    std::size_t next = 0;
    for (int64_t line = 0;; ++line) {
        // Computed from the line number, so that rounding errors do not add up.
        const float y = y0 + static_cast<float>(line) * s;
        if (y > ymax) break;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (act[i]->y_high >= y) act[kept++] = act[i];
        }
        n = kept;
        while (next < most && edges[next].y_low < y) {
            if (edges[next].y_high >= y) act[n++] = &edges[next];
            ++next;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const FillEdge& e = *act[i];
            const float t = (y - e.y_low) / e.rise;
            cross[i] = {e.x_low + t * e.run, e.area};
        }
        // Consecutive lines change the order little.
        for (std::size_t i = 1; i < n; ++i) {
            for (std::size_t j = i; j > 0 && cross[j].first < cross[j - 1].first; --j) std::swap(cross[j], cross[j - 1]);
        }
        std::size_t count = 0;
        int32_t c = 0;
        bool open = false;
        float start = 0.0F;
        for (std::size_t i = 0; i < n; ++i) {
            const float x = cross[i].first;
            // Overlapping areas 1 and 2 pass through combinations 1, 3, 2 and 0. A span runs on
            // while successive combinations are filled.
            c ^= cross[i].second;
            // As unsigned, a negative combination is too large and fails the bound before the
            // lookup.
            const bool inside = static_cast<uint32_t>(c) <= table && filled[static_cast<std::size_t>(c)] != 0;
            if (inside) {
                if (!open) {
                    open = true;
                    start = x;
                }
            } else if (open) {
                open = false;
                if (x - start >= kNarrowestSpan) {
                    out[count++] = start;
                    out[count++] = x;
                }
            }
        }
        // The next line reuses this storage, so the spans hold only during the call.
        if (count != 0) span(y, std::span<const float>(out, count));
    }
}

}  // namespace krv
