// The walk of the panel split: each outline vertex in order, its spans
// tested against the line; at every accepted cut the walk leaves the result
// k-curve it is on for the one that continues across the line, and the
// operation list records where each vertex goes and where new vertices
// stand.
#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "geometry/values/mathlib_planar.h"
#include "model/modelling/split/split_geometry.h"
#include "model/modelling/split/split_walk.h"
#include "model/modelling/structures/structure_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace split_walk {

using Span5 = std::array<float, 5>;

Span5 span_of(int32_t kcurve, int32_t index) {
    Span5 s{};
    GETARC(kcurve, index, s);
    return s;
}

std::span<const float, 2> span_start(const Span5& s) { return std::span<const float, 2>(s.data(), 2); }
std::span<const float, 2> span_end(const Span5& s) { return std::span<const float, 2>(s.data() + 3, 2); }

// R and the span after it as one arc.
Span5 joined(const Span5& r, const Span5& r2) {
    const float b = r[2];
    const float b2 = r2[2];
    return {r[0], r[1], (b2 + b) / (1.0F - b2 * b), r2[3], r2[4]};
}

// The arc spans of the k-curve from index on joined into r until it ends at
// the point; false when no arc span within a circle's four quadrants does.
bool join_until(int32_t kcurve, int32_t index, Span5& r, std::span<const float, 2> end, float size) {
    for (int32_t next = index + 1; !POSEQ(span_end(r), end, size); ++next) {
        const Span5 r2 = span_of(kcurve, next);
        if (next > index + 4 || r2[2] == 0.0F) return false;
        r = joined(r, r2);
    }
    return true;
}

class Operations {
public:
    explicit Operations(int32_t element) : element_(element) { HLENIR(element_, 0); }
    void keep(int32_t piece) { record(kKeepVertex, piece); }
    void cut(int32_t piece, const SplitPoint& p) { record(kCutVertex, piece, {p[0], p[1], 0.0F}); }
    void vertex(int32_t code, int32_t piece, bool fillet, const Span5& r) {
        std::array<float, 2> at{};
        float radius = 0.0F;
        VERTEX(fillet, r, at, radius);
        record(code, piece, {at[0], at[1], radius});
    }
    // Takes back the cut record just written.
    void withdraw_cut() {
        position_ -= 5;
        HLENIR(element_, position_ - 1);
    }

private:
    void record(int32_t code, int32_t piece, std::initializer_list<float> reals = {}) {
        HPUTI1(element_, position_++, code);
        HPUTI1(element_, position_++, piece);
        for (const float r : reals) HPUTR1(element_, position_++, r);
    }
    int32_t element_;
    int32_t position_ = 1;
};

struct Walk {
    const SplitSides& sides;
    std::span<const float, 2> point;
    std::span<const float, 2> direction;
    float size;
    bool on_side_1 = true;
    int32_t current = 0;
    int32_t piece = 0;

    const std::vector<int32_t>& side(bool first) const { return sides.curves[first ? 0 : 1]; }

    // The result k-curve the outline starts on: one that runs together with
    // its first span, else one whose straight span's line holds it.
    bool start(const Span5& first_span, int32_t& found) const {
        for (const bool first : {true, false}) {
            for (const int32_t k : side(first)) {
                int32_t index = 0;
                int32_t status = 0;
                FINSPA(k, first_span, size, index, status);
                if (status == 0 && COINCD(first_span, span_of(k, index))) {
                    found = k;
                    return first;
                }
            }
        }
        for (const bool first : {true, false}) {
            for (const int32_t k : side(first)) {
                int32_t index = 0;
                int32_t status = 0;
                FINSP1(k, first_span, size, index, status);
                if (status == 0) {
                    found = k;
                    return first;
                }
            }
        }
        found = 0;
        return true;
    }

    // Of the other side's spans that start on the line but do not lie on
    // it, the one whose start is nearest to p.
    bool nearest_on_line(bool first, const SplitPoint& p, int32_t& kcurve, int32_t& index) const {
        float best = std::numeric_limits<float>::max();
        bool found = false;
        for (const int32_t k : side(first)) {
            const int32_t n = HQLNIR(k) / 3;
            for (int32_t i = 1; i <= n; ++i) {
                const Span5 r = span_of(k, i);
                if (DIST2D(r, direction, point) >= size * 1e-5F || COLLIN(point, direction, r, size)) continue;
                const float d = PPDIST(span_start(r), p);
                if (d < best) {
                    best = d;
                    kcurve = k;
                    index = i;
                    found = true;
                }
            }
        }
        return found;
    }
};

}  // namespace split_walk

WalkEnd walk_outline(int32_t loop, int32_t vertices, int32_t outline, int32_t spans,
                     std::span<const int32_t, kFirstSpanTable> first_span, std::span<const float, 2> point,
                     std::span<const float, 2> direction, float size, const SplitSides& sides, int32_t operations,
                     std::vector<int32_t>& pieces) {
    using namespace split_walk;
    const structures::Trace trace("split/walk");
    pieces.clear();
    Walk walk{sides, point, direction, size};
    walk.on_side_1 = walk.start(span_of(outline, 1), walk.current);
    if (walk.current == 0) return WalkEnd::kFailed;
    walk.piece = FINLOO(pieces, walk.current);
    Operations ops(operations);
    std::optional<SplitPoint> last_cut;
    int32_t cuts = 0;
    bool collinear = false;
    Span5 read_last{};
    for (int32_t v = 1; v <= vertices && v <= kFirstSpanTable; ++v) {
        bool written = false;
        const bool fillet = HGETRF(loop, 3 * v) > 0.0F;
        const int32_t from = first_span[static_cast<std::size_t>(v - 1)];
        const int32_t to = v < vertices ? first_span[static_cast<std::size_t>(v)] - 1 : spans;
        for (int32_t si = from; si <= to; ++si) {
            const Span5 s = span_of(outline, si);
            read_last = s;
            const bool previous_collinear = collinear;
            std::array<SplitPoint, 2> points{};
            int count = 0;
            int kind = 0;
            const bool crossing = INTSEC(point, direction, s, points, size, count, kind, collinear);
            bool cut = crossing;
            if (crossing && last_cut) {
                cut = !POSEQ(*last_cut, points[0], size);
            } else if (crossing && kind == kCrossAtStart) {
                cut = !(v == 1 || (previous_collinear && cuts > 0));
            } else if (crossing) {
                last_cut = points[0];
            }
            if (!cut) {
                if (!written) ops.keep(walk.piece);
                written = true;
                continue;
            }
            // Where the span runs in the k-curve the walk is on.
            int32_t index = 0;
            int32_t status = 0;
            FINSPA(walk.current, s, size, index, status);
            if (status != 0) FINSP1(walk.current, s, size, index, status);
            if (status != 0) return WalkEnd::kFailed;
            Span5 r = span_of(walk.current, index);
            if (s[2] != 0.0F) {
                // The library cuts arcs at their circle's quadrant points
                // too: the arc up to the cut may be several spans.
                if (!join_until(walk.current, index, r, points[0], size)) return WalkEnd::kFailed;
                ops.vertex(kMovedVertex, walk.piece, fillet, r);
                written = true;
            } else if (!written) {
                ops.keep(walk.piece);
                written = true;
            }
            ++cuts;
            ops.cut(walk.piece, points[0]);
            // On along another k-curve of this side, else across the line.
            int32_t next = 0;
            bool found = false;
            if (walk.side(walk.on_side_1).size() > 1) {
                for (const int32_t k : walk.side(walk.on_side_1)) {
                    if (k == walk.current) continue;
                    FINSPA(k, std::array<float, 5>{points[0][0], points[0][1], 0, 0, 0}, size, index, status);
                    if (status == 0) {
                        next = k;
                        found = true;
                        break;
                    }
                }
            }
            if (!found) {
                GETKCU(walk.side(!walk.on_side_1), points[0], size, next, index, status);
                if (status != 0) {
                    if (kind == kCrossAtEnd) {
                        if (!walk.nearest_on_line(!walk.on_side_1, points[0], next, index)) return WalkEnd::kQuiet;
                    } else if (kind == kCrossAtStart) {
                        ops.withdraw_cut();
                        break;
                    } else {
                        // A crossing inside a span that nothing continues:
                        // the walk cannot go on.
                        return WalkEnd::kFailed;
                    }
                }
                walk.on_side_1 = !walk.on_side_1;
            }
            walk.current = next;
            if (static_cast<int32_t>(pieces.size()) == kMostPieces &&
                std::find(pieces.begin(), pieces.end(), next) == pieces.end()) {
                return WalkEnd::kTooManyPieces;
            }
            walk.piece = FINLOO(pieces, next);
            r = span_of(next, index);
            ops.cut(walk.piece, points[0]);
            last_cut = points[0];
            if (kind != kCrossAtEnd && r[2] != 0.0F) {
                // The arc after the cut, to the second crossing or the
                // outline span's end, however many quadrant pieces the
                // library made of it.
                join_until(next, index, r, count == 2 ? std::span<const float, 2>(points[1]) : span_end(s), size);
                ops.vertex(kArcVertex, walk.piece, fillet, r);
            }
            if (count == 2) {
                ops.cut(walk.piece, points[1]);
                GETKCU(walk.side(!walk.on_side_1), points[1], size, next, index, status);
                if (status != 0) return WalkEnd::kFailed;
                walk.on_side_1 = !walk.on_side_1;
                walk.current = next;
                walk.piece = FINLOO(pieces, next);
                r = span_of(next, index);
                ops.cut(walk.piece, points[1]);
                ops.vertex(kArcVertex, walk.piece, fillet, r);
            }
        }
    }
    if (cuts == 1) ops.cut(walk.piece, {read_last[3], read_last[4]});
    return WalkEnd::kDone;
}

}  // namespace krv
