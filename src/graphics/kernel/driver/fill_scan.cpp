// The scan of a fill buffer: edges sorted by their lower ends and swept with
// an active edge list; crossings combined by exclusive-or of area numbers.
#include <algorithm>
#include <cmath>

#include "graphics/kernel/driver/canvas_driver_state.h"
#include "graphics/kernel/driver/hatching.h"

namespace krv {
namespace {

constexpr float kNarrowestSpan = 0.5F;
constexpr float kClosestLines = 0.1F;
constexpr int64_t kMostLines = 1 << 22;

void edges_of(const FillBuffer& buffer, std::vector<FillEdge>& edges) {
    edges.clear();
    int32_t area = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < buffer.pieces.size(); ++i) {
        const int32_t piece = buffer.pieces[i];
        if (piece == 0) {
            if (i + 1 < buffer.pieces.size()) area = buffer.pieces[++i];
            continue;
        }
        const auto n = static_cast<std::size_t>(std::abs(piece));
        if (at + n > buffer.coordinates.size()) break;
        for (std::size_t k = at; k + 3 < at + n; k += 2) {
            FillEdge e{buffer.coordinates[k], buffer.coordinates[k + 1], buffer.coordinates[k + 2],
                       buffer.coordinates[k + 3], area};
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
        y0 = phase + std::trunc((ymin - phase) / s) * s;
    } else {
        const float t = (ymax - ymin) / -phase;
        y0 = ymin + t - std::trunc(t / s) * s;
    }
    std::vector<const FillEdge*>& active = scratch.active;
    std::vector<std::pair<float, int32_t>>& crossings = scratch.crossings;
    std::vector<float>& spans = scratch.spans;
    active.clear();
    std::size_t next = 0;
    const int32_t table = static_cast<int32_t>(buffer.area_table.size());
    for (int64_t line = 0;; ++line) {
        const float y = y0 + static_cast<float>(line) * s;
        if (y > ymax) break;
        std::size_t kept = 0;
        for (const FillEdge* e : active) {
            if (e->y_high >= y) active[kept++] = e;
        }
        active.resize(kept);
        while (next < edges.size() && edges[next].y_low < y) {
            if (edges[next].y_high >= y) active.push_back(&edges[next]);
            ++next;
        }
        crossings.clear();
        for (const FillEdge* e : active) {
            const float t = (y - e->y_low) / e->rise;
            crossings.emplace_back(e->x_low + t * e->run, e->area);
        }
        // Consecutive lines change the order little.
        for (std::size_t i = 1; i < crossings.size(); ++i) {
            for (std::size_t j = i; j > 0 && crossings[j].first < crossings[j - 1].first; --j) {
                std::swap(crossings[j], crossings[j - 1]);
            }
        }
        spans.clear();
        int32_t c = 0;
        bool open = false;
        float start = 0.0F;
        for (const auto& [x, area] : crossings) {
            c ^= area;
            const bool filled = c >= 1 && c <= table && buffer.area_table[static_cast<std::size_t>(c - 1)] == buffer.filling;
            if (filled) {
                if (!open) {
                    open = true;
                    start = x;
                }
            } else if (open) {
                open = false;
                if (x - start >= kNarrowestSpan) {
                    spans.push_back(start);
                    spans.push_back(x);
                }
            }
        }
        if (!spans.empty()) span(y, spans);
    }
}

}  // namespace krv
