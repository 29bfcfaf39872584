// The geometry stages of the panel split, from the outline loop to the
// operation list; nothing of the database is touched here.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "geometry/planar/setops/z2q_work_area.h"
#include "geometry/values/mathlib_planar.h"
#include "model/modelling/split/split_walk.h"
#include "model/modelling/structures/structure_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace outline_split {

constexpr int kWideningAttempts = 10;

// The box widened by 1% of its width on each side, in x only.
void widen(std::span<float, 4> box) {
    box[0] -= 0.01F * std::abs(box[2] - box[0]);
    box[2] += 0.01F * std::abs(box[2] - box[0]);
}

// How far along each of its edges a corner's arc begins: a notch at its
// radius, a fillet where its circle touches the edges.
float corner_setback(std::span<const float, 2> in, std::span<const float, 2> out, float radius) {
    if (std::abs(radius) < 1e-7F) return 0.0F;
    if (radius < 0.0F) return -radius;
    const float cosine = std::clamp(in[0] * out[0] + in[1] * out[1], -1.0F, 1.0F);
    return radius * std::tan(std::acos(cosine) / 2.0F);
}

// Corner arcs that overrun each other on an edge make an outline that crosses
// itself, whose pieces no cut can tell apart: such an outline is not split.
bool corners_overrun_an_edge(int32_t loop, int32_t vertices) {
    if (vertices < 3) return false;
    const auto n = static_cast<std::size_t>(vertices);
    std::vector<float> reals(3 * n);
    HGETRA(loop, 1, reals, static_cast<int32_t>(reals.size()));
    std::vector<std::array<float, 2>> unit(n);
    std::vector<float> length(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const float dx = reals[3 * j] - reals[3 * i];
        const float dy = reals[3 * j + 1] - reals[3 * i + 1];
        length[i] = std::hypot(dx, dy);
        unit[i] = length[i] > 0.0F ? std::array<float, 2>{dx / length[i], dy / length[i]} : std::array<float, 2>{};
    }
    std::vector<float> setback(n);
    for (std::size_t i = 0; i < n; ++i) {
        setback[i] = corner_setback(unit[(i + n - 1) % n], unit[i], reals[3 * i + 2]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const float used = setback[i] + setback[(i + 1) % n];
        if (used > length[i] * (1.0F + 1e-4F) + 1e-3F) return true;
    }
    return false;
}

}  // namespace outline_split

void OutlineSplit::free() {
    if (kcurve != 0) HDLTEL(kcurve);
    if (operations != 0) HDLTEL(operations);
    kcurve = operations = 0;
    sides.free();
    pieces.clear();
}

SplitEnd split_outline(int32_t loop, int32_t vertices, std::span<float, 4> box, std::span<const float, 2> point,
                       std::span<const float, 2> direction, float& size, OutlineSplit& split) {
    using namespace outline_split;
    const structures::Trace trace("split/split_outline");
    std::array<float, kHalfBoxCorners> x1{}, y1{}, b1{}, x2{}, y2{}, b2{};
    int32_t n1 = 0;
    int32_t n2 = 0;
    bool crosses = false;
    int32_t status = 0;
    CUTBOX(box, point, direction, x1, y1, b1, x2, y2, b2, n1, n2, crosses, status);
    // A line through a corner region: the box is widened until it is not,
    // and after ten corner cases the panel is left as it is rather than cut
    // by a half-box the cut left incomplete.
    for (int attempt = 1; status == 1; ++attempt) {
        if (attempt == kWideningAttempts) return SplitEnd::kUnchanged;
        widen(box);
        CUTBOX(box, point, direction, x1, y1, b1, x2, y2, b2, n1, n2, crosses, status);
    }
    if (!crosses) return SplitEnd::kUnchanged;
    if (corners_overrun_an_edge(loop, vertices)) return SplitEnd::kMismatch;
    size = (box[2] + box[3] - box[1] - box[0]) * 0.5F;
    RSTGM2();
    HCRTEL(split_work_area(), 0, 0, split.kcurve);
    HCRTEL(split_work_area(), 0, 0, split.operations);
    ATOKCU(loop, vertices, split.kcurve, split.spans, split.coincident);
    bool clockwise = false;
    POLSNS(loop, vertices, clockwise, status);
    if (status != 0) return SplitEnd::kUnchanged;
    split.reversed = !clockwise;
    if (!clockwise) {
        PTLREV(loop);
        REVKCU(split.kcurve);
    }
    if (!intersect_halves(split.kcurve, split.spans, x1, y1, b1, n1, x2, y2, b2, n2, split.sides)) {
        if (!clockwise) {
            PTLREV(loop);
            REVKCU(split.kcurve);
        }
        return split.sides.overflow ? SplitEnd::kTooBig : SplitEnd::kUnchanged;
    }
    if (!clockwise) {
        for (const auto& side : split.sides.curves) {
            for (const int32_t k : side) REVKCU(k);
        }
        PTLREV(loop);
        REVKCU(split.kcurve);
    }
    CORRL8(loop, vertices, split.kcurve, split.spans, split.first_span, status);
    if (status != 0) return SplitEnd::kMismatch;
    switch (walk_outline(loop, vertices, split.kcurve, split.spans, split.first_span, point, direction, size,
                         split.sides, split.operations, split.pieces)) {
        case WalkEnd::kDone: return SplitEnd::kSplit;
        case WalkEnd::kQuiet: return SplitEnd::kUnchanged;
        case WalkEnd::kTooManyPieces: return SplitEnd::kTooBig;
        case WalkEnd::kFailed: break;
    }
    return SplitEnd::kMismatch;
}

}  // namespace krv
