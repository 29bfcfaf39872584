// A build without SDL2: graphics mode runs only scripted, on the headless
// toolkit.
#include "platform/kandor/window_backend/window_backend.h"

namespace kandor {

bool window_backend_built() { return false; }

}  // namespace kandor
