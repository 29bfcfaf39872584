#pragma once
// What the engine asks of the forms layer for its error reports: whether the
// module runs in graphics mode, and the alert.
// Implemented in error_alerts.cpp.
#include <string_view>

namespace krv {

bool zek_graphics_mode();
void zek_show_alert(std::string_view text);

}  // namespace krv
