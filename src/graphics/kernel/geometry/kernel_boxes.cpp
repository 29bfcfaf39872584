// Boxes and the fitting of windows into viewports.
#include <algorithm>

#include "graphics/kernel/geometry/kernel_geometry.h"

namespace krv {

// Maps, joins and clips boxes, and computes the scales and offsets that place one box in another.
// The routines are independent and keep no state. Those that divide by the width and height of a
// window or of box A need these to be nonzero, as nothing checks them.
void GKBXTR(const KernelBox& box, const KernelTransform& t, KernelBox& out) {
    const float x1 = t[0] * box[0] + t[2] * box[1] + t[4];
    const float y1 = t[1] * box[0] + t[3] * box[1] + t[5];
    const float x2 = t[0] * box[2] + t[2] * box[3] + t[4];
    const float y2 = t[1] * box[2] + t[3] * box[3] + t[5];
    // Sorting restores the order after a mirroring: a scale of -1 turns x from 1..3 into -3..-1.
    out = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void GKBXUN(const KernelBox& a, const KernelBox& b, KernelBox& out) {
    out = {std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]), std::max(a[3], b[3])};
}

int32_t GKBXCL(const KernelBox& a, const KernelBox& b, KernelBox& out) {
    KernelBox r = b;
    int32_t result = 1;
    for (std::size_t axis = 0; axis < 2; ++axis) {
        // The cut is made in any case; the tolerance decides just whether it is reported. With A
        // 1000 wide it is 0.0006, so an overhang of 0.0003 is trimmed and still answers 1.
        const float tolerance = 6e-7f * (a[axis + 2] - a[axis]);
        if (r[axis] < a[axis]) {
            if (a[axis] - r[axis] > tolerance) result = -1;
            r[axis] = a[axis];
        }
        if (r[axis + 2] > a[axis + 2]) {
            if (r[axis + 2] - a[axis + 2] > tolerance) result = -1;
            r[axis + 2] = a[axis + 2];
        }
    }
    out = r;
    // A box of zero width or height counts as nothing left. The output is written even then and
    // may be inverted: 20..30 clipped to 0..10 becomes 20..10.
    if (r[0] >= r[2] || r[1] >= r[3]) return 0;
    return result;
}

int32_t GKPTIB(const KernelPoint& point, const KernelBox& box) {
    return kernel_truth(point[0] >= box[0] && point[0] <= box[2] && point[1] >= box[1] && point[1] <= box[3]);
}

void GKWVAN(const KernelBox& window, const KernelBox& viewport, KernelTransform& out) {
    const float sx = (viewport[2] - viewport[0]) / (window[2] - window[0]);
    const float sy = (viewport[3] - viewport[1]) / (window[3] - window[1]);
    // The offset sends the window's low corner to the viewport's: window 5..15 onto 100..200 has
    // scale 10 and offset 50, so 5 lands on 100.
    out = {sx, 0.0f, 0.0f, sy, viewport[0] - window[0] * sx, viewport[1] - window[1] * sy};
}

void GKWVIS(const KernelBox& window, const KernelBox& viewport, float x_alignment, float y_alignment,
            KernelTransform& out) {
    const float window_width = window[2] - window[0];
    const float window_height = window[3] - window[1];
    const float viewport_width = viewport[2] - viewport[0];
    const float viewport_height = viewport[3] - viewport[1];
    // The smaller scale lets the whole window fit. A 10 by 10 window in a 40 by 20 viewport gets
    // scale 2, and x alignment 1 puts half of the spare 20 on the low side.
    const float s = std::min(viewport_width / window_width, viewport_height / window_height);
    const float e = (viewport_width - s * window_width) * x_alignment / 2.0f + viewport[0] - s * window[0];
    const float f = (viewport_height - s * window_height) * y_alignment / 2.0f + viewport[1] - s * window[1];
    out = {s, 0.0f, 0.0f, s, e, f};
}

int32_t GKBXFT(const KernelBox& a, const KernelBox& b, const KernelBox& c, KernelBox& out) {
    const float a_width = a[2] - a[0];
    const float a_height = a[3] - a[1];
    // The larger ratio makes the box cover B in both directions before C limits it. A of 2 by 1
    // around B of 4 by 4 gives 8 by 4; a C of 6 by 6 then cuts that to 6 by 3, which no longer
    // covers B.
    const float r = std::max((b[2] - b[0]) / a_width, (b[3] - b[1]) / a_height);
    float w = a_width * r;
    float h = a_height * r;
    bool unlimited = true;
    const float c_width = c[2] - c[0];
    const float c_height = c[3] - c[1];
    if (h > c_height) {
        w *= c_height / h;
        h = c_height;
        unlimited = false;
    }
    if (w > c_width) {
        h *= c_width / w;
        w = c_width;
        unlimited = false;
    }
    const float centre_x = (b[0] + b[2]) / 2.0f;
    const float centre_y = (b[1] + b[3]) / 2.0f;
    KernelBox r_box{centre_x - w / 2.0f, centre_y - h / 2.0f, centre_x + w / 2.0f, centre_y + h / 2.0f};
    // The size already fits C, so moving the box is enough and its proportions stay. A move alone
    // does not change the answer, which reports limits on size.
    for (std::size_t axis = 0; axis < 2; ++axis) {
        if (r_box[axis] < c[axis]) {
            r_box[axis + 2] += c[axis] - r_box[axis];
            r_box[axis] = c[axis];
        }
        if (r_box[axis + 2] > c[axis + 2]) {
            r_box[axis] -= r_box[axis + 2] - c[axis + 2];
            r_box[axis + 2] = c[axis + 2];
        }
    }
    out = r_box;
    return kernel_truth(unlimited);
}

}  // namespace krv
