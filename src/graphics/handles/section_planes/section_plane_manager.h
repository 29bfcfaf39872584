#pragma once
// The section-plane mode's manager. So far only its step edit mode word,
// which the section-plane undo step records and gives back: 0 whole plane,
// 1 internal edit, 2 edge edit.
#include <cstdint>

#include "graphics/managers/base/gfx_graphics_manager.h"

namespace krv {

namespace sp_edit_mode {
enum : int32_t { WHOLE = 0, INTERNAL = 1, EDGE = 2 };
}

class GFX_SP_GraphicsManager : public GFX_GraphicsManager {
public:
    int32_t editMode() const { return edit_mode_; }
    void setEditMode(int32_t mode) { edit_mode_ = mode; }

private:
    int32_t edit_mode_ = sp_edit_mode::WHOLE;
};

}  // namespace krv
