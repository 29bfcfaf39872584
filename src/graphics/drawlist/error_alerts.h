#pragma once
// Error alerts of the graphics layer: an alert titled "ERROR" with the text,
// returning once the user has dismissed it.
// Implemented in pending.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

void krv_error_alert_text(std::string_view text);
// The numbered message, without inserts, as the alert's text.
void krv_error_alert(int32_t module, int32_t number);

}  // namespace krv
