#pragma once
// What a window manager's close button does to a window: asks its program to
// close it (WM_DELETE_WINDOW), leaving the window to the program.
#include <string>

namespace krv::testing {

// Whether the request went to the window (its id as xdotool gives it) on the
// display; false on a build without the X client library.
bool ask_window_to_close(const std::string& display, const std::string& window);

}  // namespace krv::testing
