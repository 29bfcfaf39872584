#pragma once
// Window clipping of paths: a polyline or conic path element cut against a
// view's window (an axis-parallel box, edges inclusive) and handed piece by
// piece to an output routine. In line mode only the visible pieces go out;
// in area mode a closed outline, given as one or more paths and ended by a
// call without a path, goes out as visible pieces and the stretches of
// window boundary between them, so that together they enclose the visible
// part of the area. Polylines are cut by region codes and a crossing table,
// conic paths at their exact crossing parameters, keeping their curves.
// Implemented in polyline_clipping.cpp, conic_clipping.cpp, path_clipping.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "graphics/kernel/geometry/kernel_geometry.h"

namespace krv {

// Element types of paths: conic paths; every other type is a polyline.
inline constexpr int32_t kConicPathType = 3;
inline constexpr int32_t kStraightPathType = 1;

// The output routine: (element, its type, area mode).
using ClipOutput = std::function<void(int32_t element, int32_t type, bool area)>;

// Piece states.
namespace clip_state {
enum : int32_t { kFirst = -1, kOutside = 1, kInsideLine = 2, kInsideConic = 3, kUndecided = 4 };
}

// The clip state of one path: the state of the piece just produced, its
// word count, whether words of the path are left, the path's word count,
// and where the piece clipper stands in the path.
struct ClipState {
    int32_t state = clip_state::kFirst;
    int32_t count = 0;
    int32_t more = 0;
    int32_t words = 0;
    int32_t vertex = 0;    // the point (polylines) or span (conic paths) being taken, from 0
    int32_t region = 0;    // the old region (polylines)
    int32_t interval = 0;  // the interval of the span (conic paths)
    KernelPoint last{};    // the last point recorded
};

// The words of the piece being made, in the work element W, which grows
// when a piece would not fit.
class ClipWords {
public:
    // W holding room words.
    ClipWords(int32_t element, int32_t room);
    void clear() { count_ = 0; }
    void push(float x, float y);
    void push(float value);
    int32_t count() const { return count_; }
    float at(int32_t i) const;  // from 0
    void set(int32_t i, float value);
    // The element cut to the piece's words, for the output routine, and
    // grown back to its room afterwards.
    int32_t hand_out();
    void take_back();
    int32_t element() const { return element_; }

private:
    void room_for(int32_t words);
    int32_t element_ = 0;
    int32_t count_ = 0;
    int32_t room_ = 0;
    std::span<int32_t> words_;
};

void GKCLIP(int32_t path, const KernelBox& window, bool clip, bool area, int32_t w, int32_t b, int32_t j,
            const ClipOutput& output);
// The next piece of a polyline or a conic path, whose words (reals) the
// element holds.
void GKCLPL(std::span<const int32_t> path, const KernelBox& window, ClipState& state, ClipWords& out);
void GKCLCV(std::span<const int32_t> path, const KernelBox& window, ClipState& state, ClipWords& out);
// The region code 1 to 9 of a point (5 inside, 1 lower left, 9 upper right),
// and its copy clamped into the window.
int32_t GKCLRG(const KernelPoint& point, const KernelBox& window, KernelPoint& clamped);
// A boundary path squeezed in place: runs along an edge become their ends,
// repeated points and spikes go; count is its word count.
void GKCLSQ(std::span<float> points, int32_t& count);
// One segment clipped, x then y: true when part of it lies in the window;
// the flags are -1 for an end kept, 0 for one moved, the parameters locate
// the clipped ends on the given segment.
bool GKCLSG(const KernelBox& window, const std::array<float, 4>& segment, std::array<int32_t, 2>& kept,
            std::array<float, 2>& parameters, std::array<float, 4>& clipped);
// The points of a path inside the window appended to the target element.
void GKINPT(int32_t path, const KernelBox& window, int32_t target);
// The kernel's trace output unit.
void GKSTTU(int32_t unit);

}  // namespace krv
