#pragma once
// Graphics mode in windows on the user's display: each mapped toolkit window
// shown in a window of its own, with the pixels the headless toolkit draws
// (so the snapshots stay the reference), and the user's actions on them
// turned into the toolkit's events. A build without SDL2 has none; the
// headless toolkit stays the one that scripted sessions run on.
#include <functional>
#include <optional>
#include <string>

namespace kandor {

// Whether this build has the window back end.
bool window_backend_built();

// Whether the environment names a display for windows: DISPLAY or
// WAYLAND_DISPLAY set to something.
bool display_named();

// Connects to the display, before the module starts; why it cannot
// otherwise.
std::optional<std::string> kandor_open_display();

// From now on the toolkit's waits show its mapped windows on the display
// opened and wait for the user there. Closing the main window (the first one
// shown, the module's main form) calls main_closed, which ends the session
// as the host ends it (the session goes on if that returns); closing another
// window is the toolkit's close event on it. Call after the module's start,
// which resets the toolkit.
void kandor_show_in_windows(std::function<void()> main_closed);

}  // namespace kandor
