/*
 * Draws a raster through the window's own SDL surface, enlarging it first when the scale is not 1.
 */
#include "platform/kandor/window_backend/window_present.h"

#include "platform/kandor/window_backend/window_scale.h"

namespace kandor {

bool present_pixels(SDL_Window* window, const gdi::Raster& raster, int32_t scale) {
    // Fetched anew at each call because a resize invalidates it; SDL owns it, so it is not freed
    // here.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return false;
    // Declared outside the branch because shown may point to it until the blit is done.
    gdi::Raster enlarged_copy;
    const gdi::Raster* shown = &raster;
    if (scale != 1) {
        enlarged_copy = enlarged(raster, scale);
        shown = &enlarged_copy;
    }
    // SDL reads the pixels in place: the surface only borrows them.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(shown->rgb.data()), shown->width,
                                                             shown->height, 24, shown->width * 3,
                                                             SDL_PIXELFORMAT_RGB24);
    if (pixels == nullptr) return false;
    const bool copied = SDL_BlitSurface(pixels, nullptr, surface, nullptr) == 0;
    // Frees only the wrapper; the pixel bytes stay with the raster.
    SDL_FreeSurface(pixels);
    return copied && SDL_UpdateWindowSurface(window) == 0;
}

}  // namespace kandor
