#pragma once
// Where the user points on a window, in the toolkit's terms.
#include <cstdint>

namespace kandor {

// The widget the user points at and the point in its own pixels.
struct PointedWidget {
    int32_t widget = 0;  // 0: the window's own background
    int32_t x = 0;
    int32_t y = 0;
};

// The innermost mapped widget of the toolkit window at the point of the
// window (the one drawn last where widgets overlap), as the window is drawn.
PointedWidget widget_at(int32_t window, int32_t x, int32_t y);

// The point of the window in the widget's own pixels, clamped to the widget
// as the toolkit delivers a pointer that left it.
PointedWidget point_in(int32_t window, int32_t widget, int32_t x, int32_t y);

}  // namespace kandor
