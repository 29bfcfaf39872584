// The window back end on SDL2, which serves X11 and Wayland alike.
#include <SDL.h>

#include "platform/kandor/window_backend/window_backend.h"

namespace kandor {

bool window_backend_built() { return true; }

}  // namespace kandor
