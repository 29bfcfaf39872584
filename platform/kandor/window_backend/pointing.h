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

// The menu entry drawn at the point of the window, over everything else: an
// entry of an open pulldown, pull-right or shown popup, else a title of a
// menu bar (its pulldown); 0 for none (a separator is none).
int32_t menu_entry_at(int32_t window, int32_t x, int32_t y);

// What a left click at the point picks: a list's line drawn there, an
// option's next item (the first after the last: an option shows its chosen
// item only), a radio button's place in its group; items from 1, widget 0
// for none.
struct Pick {
    int32_t widget = 0;
    int32_t item = 0;
};
Pick pick_at(const PointedWidget& pointed);

// The point of the window in the widget's own pixels, clamped to the widget
// as the toolkit delivers a pointer that left it.
PointedWidget point_in(int32_t window, int32_t widget, int32_t x, int32_t y);

}  // namespace kandor
