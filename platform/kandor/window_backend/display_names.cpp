#include <optional>
#include <string>
#include <string_view>

#include "platform/kandor/window_backend/window_backend.h"
#include "platform/os/environment.h"

namespace kandor {

bool display_named() {
    // An empty name is no display: a window library would fail on it later
    // and less plainly.
    for (const std::string_view name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const std::optional<std::string> value = os::get_environment(name); value && !value->empty()) return true;
    }
    return false;
}

}  // namespace kandor
