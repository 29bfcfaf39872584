// A build without SDL2: graphics mode runs only scripted, on the headless
// toolkit.
#include "platform/kandor/window_backend/window_backend.h"

namespace kandor {

bool window_backend_built() { return false; }

std::optional<std::string> kandor_open_display() { return std::string("this build has no window back end"); }

void kandor_show_in_windows(std::function<void()> /*main_closed*/) {}

}  // namespace kandor
