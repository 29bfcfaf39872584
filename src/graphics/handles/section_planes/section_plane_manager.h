#pragma once
// The graphics manager of the section planes, in the Tellan mode. So far it
// holds only its step edit mode (0 the whole plane, 1 internal edit, 2 edge
// edit), which the section-plane undo record keeps and gives back; its
// selection is restored as every manager's.
#include <cstdint>

#include "graphics/managers/base/gfx_graphics_manager.h"

namespace krv {

class GFX_SP_GraphicsManager : public GFX_GraphicsManager {
public:
    int32_t editMode() const { return edit_mode_; }
    void setEditMode(int32_t mode) { edit_mode_ = mode; }

private:
    int32_t edit_mode_ = 0;
};

}  // namespace krv
