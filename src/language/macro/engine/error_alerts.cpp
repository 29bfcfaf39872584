/*
 * Passes the engine's graphics-mode question and alert texts on to the forms layer.
 */
#include "language/macro/engine/error_alerts.h"

#include "ui/forms/immessage/message_boxes.h"
#include "ui/forms/input_modes.h"

namespace krv {

bool zek_graphics_mode() { return in_graphics_mode(); }

void zek_show_alert(std::string_view text) { ERROR3(text); }

}  // namespace krv
