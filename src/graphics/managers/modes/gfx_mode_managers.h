#pragma once
// The managers of the editing modes (2 model editor, 3 equipment editor,
// 4 quick pipe routing, 5 pipe component modification, 6 Tellan), each made
// once by the interaction manager when its mode is first used.
// Implemented in gfx_mode_managers.cpp.
#include <cstdint>
#include <memory>

namespace krv {

class GFX_GraphicsManager;

// A new, not yet initialised manager of the mode; null for a mode whose
// manager is not there.
std::unique_ptr<GFX_GraphicsManager> gfx_new_mode_manager(int32_t mode);

}  // namespace krv
