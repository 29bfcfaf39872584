#pragma once
// The base of the managers that follow the selection from mode to mode
// (model editor, quick pipe routing, pipe component modification).
#include "graphics/managers/base/gfx_graphics_manager.h"

namespace krv {

class GFX_AutoManager : public GFX_GraphicsManager {};

}  // namespace krv
