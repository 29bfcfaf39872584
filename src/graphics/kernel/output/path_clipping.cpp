// GKCLIP: a path clipped piece by piece into the work element W; in area
// mode the boundary stretches gather in B and the joint between the paths
// of one outline is kept in J.
#include <algorithm>
#include <bit>
#include <vector>

#include "graphics/kernel/geometry/conic_spans.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/output/window_clipping.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

bool empty_element(int32_t element) { return element == 0 || HQLNIR(element) <= 1; }

KernelPoint path_point(int32_t element, bool first) {
    const std::span<const int32_t> w = HQIXIR(element);
    if (w.size() < 2) return {0.0f, 0.0f};
    // The last point of a conic path is its last span's end, as of a polyline.
    const std::size_t at = first ? 0 : w.size() - 2;
    return {std::bit_cast<float>(w[at]), std::bit_cast<float>(w[at + 1])};
}

// The boundary gathered so far goes out squeezed, then B is empty.
void flush_boundary(int32_t b, bool area, const ClipOutput& output) {
    if (b == 0) return;
    std::vector<float> points = element_reals(b);
    auto count = static_cast<int32_t>(points.size());
    GKCLSQ(points, count);
    points.resize(static_cast<std::size_t>(count));
    if (count > 2) {
        set_element_reals(b, points);
        output(b, kStraightPathType, area);
    }
    HLENIR(b, 0);
}

// An outside piece joins the boundary: its first point stands on B's last.
void add_boundary(int32_t b, const ClipWords& piece) {
    if (b == 0) return;
    std::vector<float> points = element_reals(b);
    const int32_t n = piece.count();
    int32_t first = 0;
    if (points.size() >= 2 && n >= 2) {
        points[points.size() - 2] = piece.at(0);
        points[points.size() - 1] = piece.at(1);
        first = 2;
    }
    for (int32_t i = first; i < n; ++i) points.push_back(piece.at(i));
    set_element_reals(b, points);
}

void clip_path(int32_t element, int32_t type, const KernelBox& window, bool clip, bool area, int32_t w, int32_t b,
               const ClipOutput& output) {
    if (!clip) {
        output(element, type, area);
        return;
    }
    const std::span<const int32_t> path = HQIXIR(element);
    const auto words = static_cast<int32_t>(path.size());
    if (words < 2) return;
    const int32_t room = std::max(4 * words, 16);
    HLENIR(w, room);
    ClipWords piece(w, room);
    ClipState state;
    state.words = words;
    do {
        if (type == kConicPathType) {
            GKCLCV(path, window, state, piece);
        } else {
            GKCLPL(path, window, state, piece);
        }
        if (state.state == clip_state::kOutside) {
            if (area) add_boundary(b, piece);
            continue;
        }
        if (area) flush_boundary(b, area, output);
        if (piece.count() > 2) {
            output(piece.hand_out(), type, area);
            piece.take_back();
        }
    } while (state.more != 0);
}

}  // namespace

void GKCLIP(int32_t path, const KernelBox& window, bool clip, bool area, int32_t w, int32_t b, int32_t j,
            const ClipOutput& output) {
    bool joint = false;
    KernelPoint outline_first{};
    if (area) {
        if (empty_element(j)) {
            if (path == 0) return;
            outline_first = path_point(path, true);
        } else {
            const std::vector<float> held = element_reals(j);
            outline_first = {held.size() >= 4 ? held[2] : 0.0f, held.size() >= 4 ? held[3] : 0.0f};
            const KernelPoint previous{held[0], held[1]};
            const KernelPoint to = path != 0 ? path_point(path, true) : outline_first;
            set_element_reals(j, {previous[0], previous[1], to[0], to[1]});
            HTYPEL(j, kStraightPathType);
            joint = previous != to;
        }
    }
    if (joint) clip_path(j, kStraightPathType, window, clip, area, w, b, output);
    if (path != 0) clip_path(path, HQTYPE(path), window, clip, area, w, b, output);
    HLENIR(w, 0);
    if (!area) return;
    if (path == 0) {
        flush_boundary(b, area, output);
        HLENIR(b, 0);
        HLENIR(j, 0);
        return;
    }
    const KernelPoint last = path_point(path, false);
    set_element_reals(j, {last[0], last[1], outline_first[0], outline_first[1]});
}

void GKSTTU(int32_t unit) { kernel_state().dump_unit = unit; }

}  // namespace krv
