#pragma once
// Showing the toolkit's pixels in an SDL window: enlarged scale times each
// way, copied into the window's surface and put on the screen.
#include <SDL.h>

#include <cstdint>

#include "platform/gdi/gdi.h"

namespace kandor {

// False when SDL gives the window no surface or refuses the copy.
bool present_pixels(SDL_Window* window, const gdi::Raster& raster, int32_t scale);

}  // namespace kandor
