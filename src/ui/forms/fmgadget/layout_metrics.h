#pragma once
// What the layout of forms and gadgets reads of the workstation's
// measurements, in pixels: the screen, the character cell, the window
// borders and, per widget class, the extra size (tweak) the widget adds
// around its text.
// Implemented in layout_metrics.cpp.
#include <cstdint>

namespace krv {

struct WidgetTweak {
    float horizontal = 0.0F;
    float vertical = 0.0F;
};

struct LayoutMetrics {
    float screen_width = 0.0F;
    float screen_height = 0.0F;
    float character_width = 0.0F;
    float character_height = 0.0F;
    float line_height = 0.0F;
    float border_top = 0.0F;
    float border_bottom = 0.0F;
    float border_left = 0.0F;
    float border_right = 0.0F;
    float title_widgets_width = 0.0F;
    WidgetTweak button;
    WidgetTweak pixmap_button;
    WidgetTweak label;
    WidgetTweak list;
    WidgetTweak option;
    WidgetTweak text;
    WidgetTweak text_pane;
    WidgetTweak toggle;
    WidgetTweak tty;
    WidgetTweak radio_group;         // old-style group (kind 15)
    WidgetTweak framed_radio_group;  // radio group (kind 11)
    WidgetTweak slider;
    float list_spacing = 0.0F;
    float text_pane_spacing = 0.0F;
    float framed_tag_space = 0.0F;
    float menu_title_padding = 0.0F;
    float menu_first_offset = 0.0F;
};

// The workstation's measurements as they stand.
LayoutMetrics layout_metrics();

}  // namespace krv
