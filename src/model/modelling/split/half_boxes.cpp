// The outline's box cut along the line into the two half-boxes the outline
// is intersected with.
#include <cmath>

#include "model/modelling/split/split_walk.h"
#include "model/modelling/structures/structure_trace.h"

namespace krv {
namespace half_boxes {

// Splits a box by an infinite line into two corner lists. CUTBOX writes both rectangles directly
// when the line is nearly parallel to an axis; otherwise it walks the box from (x0, y0) up the
// left side, along the top, down the right and back along the bottom, and HalfBoxes switches lists
// at each crossing it is given. ADDSP does the storing and keeps the counts within the table.
// Callers must check crosses and status before using the lists, as a miss or a refusal can leave
// corners in them.
constexpr float kAxisParallel = 5e-6F;

// Corners go into the current half; a crossing is a corner of both, the
// second half started afresh whenever the walk enters it from the first.
class HalfBoxes {
public:
    HalfBoxes(HalfBoxArray x1, HalfBoxArray y1, HalfBoxArray b1, HalfBoxArray x2, HalfBoxArray y2, HalfBoxArray b2,
              int32_t& n1, int32_t& n2)
        : x1_(x1), y1_(y1), b1_(b1), x2_(x2), y2_(y2), b2_(b2), n1_(n1), n2_(n2) {
        // The counts are the caller's own variables, reset here and updated as corners are added.
        n1_ = 0;
        n2_ = 0;
    }
    void add(float x, float y) {
        if (in_first_) {
            ADDSP(x1_, y1_, b1_, x, y, 0.0F, n1_);
        } else {
            ADDSP(x2_, y2_, b2_, x, y, 0.0F, n2_);
        }
    }
    void cross(float x, float y) {
        add(x, y);
        in_first_ = !in_first_;
        if (!in_first_) n2_ = 0;
        add(x, y);
    }
    void first(std::initializer_list<std::array<float, 2>> corners) {
        for (const auto& c : corners) ADDSP(x1_, y1_, b1_, c[0], c[1], 0.0F, n1_);
    }
    void second(std::initializer_list<std::array<float, 2>> corners) {
        for (const auto& c : corners) ADDSP(x2_, y2_, b2_, c[0], c[1], 0.0F, n2_);
    }

private:
    HalfBoxArray x1_, y1_, b1_, x2_, y2_, b2_;
    int32_t& n1_;
    int32_t& n2_;
    bool in_first_ = true;
};

}  // namespace half_boxes

void ADDSP(HalfBoxArray x, HalfBoxArray y, HalfBoxArray b, float px, float py, float pb, int32_t& count) {
    // The table's corners are all a half-box can have; never past them.
    if (count < 0 || count >= kHalfBoxCorners) return;
    const auto at = static_cast<std::size_t>(count);
    x[at] = px;
    y[at] = py;
    b[at] = pb;
    ++count;
}

void CUTBOX(std::span<const float, 4> box, std::span<const float, 2> point, std::span<const float, 2> direction,
            HalfBoxArray x1, HalfBoxArray y1, HalfBoxArray b1, HalfBoxArray x2, HalfBoxArray y2, HalfBoxArray b2,
            int32_t& corners1, int32_t& corners2, bool& crosses, int32_t& status) {
    using namespace half_boxes;
    const structures::Trace trace("split/CUTBOX");
    crosses = false;
    status = 0;
    HalfBoxes halves(x1, y1, b1, x2, y2, b2, corners1, corners2);
    const float x0 = box[0], y0 = box[1], xe = box[2], ye = box[3];
    const float px = point[0], py = point[1], dx = direction[0], dy = direction[1];
    const float cx = (x0 + xe) / 2.0F;
    const float cy = (y0 + ye) / 2.0F;
    // The foot of the perpendicular from the box centre to the line, which needs a direction of
    // unit length.
    const float along = (cx - px) * dx + (cy - py) * dy;
    const float fx = px + along * dx;
    const float fy = py + along * dy;
    // A foot beyond the lower-left or upper-right corner means the line misses the box, and both
    // counts stay 0. Misses on the other two diagonals go on to the walk, where no side is crossed
    // and the first list ends up with all four corners.
    if ((fx < x0 && fy < y0) || (fx > xe && fy > ye)) return;
    // This test and the next keep dx and dy away from zero for the divisions in the walk.
    if (std::abs(dx) <= kAxisParallel) {
        if (px < x0 || px > xe) return;
        crosses = true;
        halves.first({{x0, y0}, {x0, ye}, {px, ye}, {px, y0}});
        halves.second({{px, y0}, {px, ye}, {xe, ye}, {xe, y0}});
        return;
    }
    if (std::abs(dy) <= kAxisParallel) {
        if (py < y0 || py > ye) return;
        crosses = true;
        halves.first({{x0, y0}, {x0, py}, {xe, py}, {xe, y0}});
        halves.second({{x0, py}, {x0, ye}, {xe, ye}, {xe, py}});
        return;
    }
    int32_t left_and_top = 0;
    halves.add(x0, y0);
    // Box (0, 0) to (10, 10), point (5, 5), direction (0.8, 0.6): ya is 1.25 and yc 8.75, while xb
    // and xd fall outside. The first half becomes (0, 0), (0, 1.25), (10, 8.75), (10, 0) and the
    // second (0, 1.25), (0, 10), (10, 10), (10, 8.75).
    const float ya = (x0 - px) * dy / dx + py;
    if (y0 <= ya && ya <= ye) {
        crosses = true;
        ++left_and_top;
        halves.cross(x0, ya);
    }
    halves.add(x0, ye);
    const float xb = (ye - py) * dx / dy + px;
    if (x0 <= xb && xb <= xe) {
        crosses = true;
        ++left_and_top;
        halves.cross(xb, ye);
    }
    halves.add(xe, ye);
    const float yc = (xe - px) * dy / dx + py;
    if (y0 <= yc && yc <= ye) {
        crosses = true;
        // Left and top are both crossed already, so this would be a third crossing, as when the
        // line runs through the corner (x0, ye) and is counted on both sides. The lists are left
        // incomplete and status 1 says so.
        if (left_and_top == 2) {
            status = 1;
            return;
        }
        halves.cross(xe, yc);
    }
    halves.add(xe, y0);
    const float xd = (y0 - py) * dx / dy + px;
    if (x0 <= xd && xd <= xe) {
        crosses = true;
        if (left_and_top == 2) {
            status = 1;
            return;
        }
        halves.cross(xd, y0);
    }
}

}  // namespace krv
