// Window and box fitting.
#include "graphics/kernel/store/view_fitting.h"

#include <algorithm>

namespace krv {
namespace {

float width_of(const KernelBox& b) { return b[2] - b[0]; }
float height_of(const KernelBox& b) { return b[3] - b[1]; }

// The share of the placed box the window keeps along its tighter axis.
float shrink_factor(const KernelBox& window, const KernelBox& placed) {
    KernelBox clipped{};
    // A box wholly outside keeps nothing. Otherwise a 20 by 12 box of which 10 by 10 is inside
    // gives the smaller of 0.5 and 0.83, so 0.5.
    if (GKBXCL(window, placed, clipped) == 0) return 0.0f;
    return std::min(width_of(clipped) / width_of(placed), height_of(clipped) / height_of(placed));
}

}  // namespace

void GKWVMT(const KernelBox& window, const KernelBox& viewport, const KernelTransform& t, bool stretch,
            KernelTransform& m) {
    KernelTransform inverse = kIdentityTransform;
    float det = 0.0f;
    GKTRIV(t, inverse, det);
    KernelBox b{};
    GKBXTR(viewport, inverse, b);
    KernelTransform fit{};
    if (stretch) {
        GKWVAN(window, b, fit);
    } else {
        const float ww = width_of(window);
        const float wh = height_of(window);
        const float bw = width_of(b);
        const float bh = height_of(b);
        const float s = std::min(bw / ww, bh / wh);
        // The translation takes the window's low corner to that of b and adds half the space left
        // over. A 10 by 5 window in a 20 by 20 box at the origin gets s = 2, and its height of 10
        // is moved up by 5.
        fit = {s, 0.0f, 0.0f, s, b[0] - s * window[0] + (bw - s * ww) / 2.0f, b[1] - s * window[1] + (bh - s * wh) / 2.0f};
    }
    KernelTransform out{};
    GKTRCM(t, fit, out);
    // Composed in a local first, so m may be the same object as t.
    m = out;
}

// Tries the box at the asked scale first and keeps that result when it is wholly inside or wholly
// outside. Only a box that sticks out goes on to the turning and shrinking.
void GKFITR(const KernelBox& box, float scale, float unit, const KernelBox& window, bool quarter_turn,
            KernelBox& placed, KernelTransform& transform, float& fitted_scale, int32_t& state) {
    const float k = scale == 0.0f ? 1.0f : scale * unit;
    const float x0 = window[0];
    const float y0 = window[1];
    const KernelBox straight{k * box[0] + x0, k * box[1] + y0, k * box[2] + x0, k * box[3] + y0};
    KernelBox clipped{};
    state = GKBXCL(window, straight, clipped);
    fitted_scale = k / unit;
    placed = straight;
    transform = {k, 0.0f, 0.0f, k, x0, y0};
    if (state != -1) return;

    // The turned box: its sides swapped.
    const float bw = width_of(box);
    const float bh = height_of(box);
    const float ww = width_of(window);
    const float wh = height_of(window);
    // A turn suits only when one shape is wide and the other tall; a square box or window is never
    // turned.
    const bool turn_suits = (ww > wh && bh > bw) || (ww < wh && bw > bh);
    float r = shrink_factor(window, straight);
    bool turned = false;
    if (quarter_turn && turn_suits) {
        const KernelBox turned_box{x0, y0, x0 + k * bh, y0 + k * bw};
        KernelBox turned_clip{};
        const int32_t turned_state = GKBXCL(window, turned_box, turned_clip);
        const float turned_r = turned_state == 1 ? 1.0f : shrink_factor(window, turned_box);
        // The turn must keep a larger share than the straight box, or fit whole; on a tie the box
        // stays straight. state remains -1 even if the turned box fits at full scale.
        if (turned_state == 1 || turned_r > r) {
            turned = true;
            r = turned_r;
        }
    }
    const float s = k * r;
    const float cx = (window[0] + window[2]) / 2.0f;
    const float cy = (window[1] + window[3]) / 2.0f;
    const float bx = (box[0] + box[2]) / 2.0f;
    const float by = (box[1] + box[3]) / 2.0f;
    // A quarter turn anticlockwise: (x, y) to (-s y + e, s x + f).
    transform = turned ? KernelTransform{0.0f, s, -s, 0.0f, cx + s * by, cy - s * bx}
                       : KernelTransform{s, 0.0f, 0.0f, s, cx - s * bx, cy - s * by};
    // For a window of 20 by 10 and a box of 8 by 16 with k = 1, the turned box fits whole, so s =
    // 1 and the offsets are 18 and 1. The box then lies from (2, 1) to (18, 9).
    GKBXTR(box, transform, placed);
    fitted_scale = s / unit;
}

}  // namespace krv
