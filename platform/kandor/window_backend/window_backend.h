#pragma once
// Graphics mode in windows on the user's display: each toolkit window shown
// in a window of its own, with the pixels the headless toolkit draws. A build
// without SDL2 has none; the headless toolkit stays the one that scripted
// sessions run on.
namespace kandor {

// Whether this build has the window back end.
bool window_backend_built();

// Whether the environment names a display for windows: DISPLAY or
// WAYLAND_DISPLAY set to something.
bool display_named();

}  // namespace kandor
