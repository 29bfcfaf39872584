#pragma once
// The core of the panel split: the two half-boxes of the outline's box on
// either side of the cutting line, the outline intersected with each in the
// set-operation library, and the walk over the outline's vertices that
// follows the result k-curves across each crossing, writing the split's
// operation list and numbering the pieces in the order they are met.
// Implemented in half_boxes.cpp, result_curves.cpp and split_walk.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/modelling/split/kcurves.h"

namespace krv {

// A half-box: at most ten corners in three parallel arrays.
inline constexpr int32_t kHalfBoxCorners = 10;
using HalfBoxArray = std::span<float, kHalfBoxCorners>;
// The most result k-curves of a side, and the most pieces.
inline constexpr int32_t kSideCurves = 100;
inline constexpr int32_t kMostPieces = 100;

// The records of the operation list.
inline constexpr int32_t kKeepVertex = 1;
inline constexpr int32_t kCutVertex = 2;
inline constexpr int32_t kArcVertex = 3;
inline constexpr int32_t kMovedVertex = 4;

void CUTBOX(std::span<const float, 4> box, std::span<const float, 2> point, std::span<const float, 2> direction,
            HalfBoxArray x1, HalfBoxArray y1, HalfBoxArray b1, HalfBoxArray x2, HalfBoxArray y2, HalfBoxArray b2,
            int32_t& corners1, int32_t& corners2, bool& crosses, int32_t& status);
void ADDSP(HalfBoxArray x, HalfBoxArray y, HalfBoxArray b, float px, float py, float pb, int32_t& count);
// The piece number of the k-curve element, appended when new.
int32_t FINLOO(std::vector<int32_t>& pieces, int32_t kcurve);
void GETKCU(std::span<const int32_t> kcurves, std::span<const float, 2> point, float size, int32_t& kcurve,
            int32_t& index, int32_t& status);
void FINSPA(int32_t kcurve, std::span<const float, 5> span, float size, int32_t& index, int32_t& status);
void FINSP1(int32_t kcurve, std::span<const float, 5> span, float size, int32_t& index, int32_t& status);

// The result k-curves of both sides, made in the split's work area.
struct SplitSides {
    std::array<std::vector<int32_t>, 2> curves;
    bool overflow = false;  // a side had more k-curves than the split holds
    void free();
};

// The outline k-curve of spans spans intersected with each half-box; false
// when the library failed (the sides hold what was read).
bool intersect_halves(int32_t outline, int32_t spans, std::span<const float> x1, std::span<const float> y1,
                      std::span<const float> b1, int32_t corners1, std::span<const float> x2,
                      std::span<const float> y2, std::span<const float> b2, int32_t corners2, SplitSides& sides);

// How a walk ended.
enum class WalkEnd { kDone, kFailed, kQuiet, kTooManyPieces };

// The walk over the outline (loop and k-curve, the first-span table of its
// vertices) along the line through point with unit direction: the
// operation list written into operations, the pieces' k-curves in order.
WalkEnd walk_outline(int32_t loop, int32_t vertices, int32_t outline, int32_t spans,
                     std::span<const int32_t, kFirstSpanTable> first_span, std::span<const float, 2> point,
                     std::span<const float, 2> direction, float size, const SplitSides& sides, int32_t operations,
                     std::vector<int32_t>& pieces);

// The geometry of a split, from the outline loop (three reals per vertex,
// as FILOOP reads a panel's) to the walk's operation list: the outline as
// a clockwise k-curve, the half-boxes of the enlarged box, the result
// k-curves of both sides, the vertices matched to spans and the walk. The
// elements are made in the split's work area; free() deletes them.
struct OutlineSplit {
    int32_t kcurve = 0;
    int32_t spans = 0;
    bool coincident = false;
    SplitSides sides;
    std::array<int32_t, kFirstSpanTable> first_span{};
    int32_t operations = 0;
    std::vector<int32_t> pieces;
    bool reversed = false;  // the outline was anticlockwise
    void free();
};

enum class SplitEnd {
    kSplit,     // the operation list is written
    kUnchanged, // nothing to cut, or the set-operation library failed: no message
    kMismatch,  // spans and vertices do not match, or the walk could not go on
    kTooBig,    // more k-curves or pieces than the split holds
};

SplitEnd split_outline(int32_t loop, int32_t vertices, std::span<float, 4> box, std::span<const float, 2> point,
                       std::span<const float, 2> direction, float& size, OutlineSplit& split);

}  // namespace krv
