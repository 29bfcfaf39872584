#pragma once
// An alert as a window on a screen shows it: its message's lines, the line
// an input alert's text is typed into, and its buttons along the bottom, the
// first framed twice as the one Enter presses. The headless toolkit draws no
// alert (its answers come from the queue); the window back end shows this
// picture and finds the buttons by their rectangles.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/kandor/alerts.h"
#include "platform/kandor/widgets.h"

namespace kandor {

struct AlertButton {
    WidgetRect rect;
    int32_t answer = 0;
    std::string label;
};

struct AlertPicture {
    gdi::Raster raster;
    std::vector<AlertButton> buttons;
};

// The buttons of the alert, first to last: the first (" OK " when the alert
// names none), the second and the cancel button where it has them.
std::vector<AlertButton> alert_buttons(const AlertRecord& alert);
// The answer of the Escape key and of the window's close button: cancel,
// else the second button, else the only one.
int32_t alert_escape_answer(const AlertRecord& alert);
// typed is the input alert's text so far; null for other alerts.
AlertPicture draw_alert(const AlertRecord& alert, const std::string* typed);

}  // namespace kandor
