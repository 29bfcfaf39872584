// The geometry stages of the panel split, from the outline loop to the
// operation list; nothing of the database is touched here.
#include <array>
#include <cmath>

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
