/*
 * Maps a mode number to a newly made manager of the matching class, which the caller owns and must
 * still initialise.
 */
#include "graphics/managers/modes/gfx_mode_managers.h"

#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/modes/gfx_ee_graphics_manager.h"
#include "graphics/managers/modes/gfx_me_graphics_manager.h"
#include "graphics/managers/modes/gfx_tellan_graphics_manager.h"
#include "graphics/managers/pipe_editing/gfx_pipe_editing_managers.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"

namespace krv {

std::unique_ptr<GFX_GraphicsManager> gfx_new_mode_manager(int32_t mode) {
    switch (mode) {
        case interaction_mode::MODEL_EDITOR: return std::make_unique<GFX_ME_GraphicsManager>();
        case interaction_mode::EQUIPMENT_EDITOR: return std::make_unique<GFX_EE_GraphicsManager>();
        case interaction_mode::QUICK_PIPE: return std::make_unique<GFX_QP_GraphicsManager>();
        case interaction_mode::PIPE_COMPONENT: return std::make_unique<GFX_PCM_GraphicsManager>();
        case interaction_mode::TELLAN: return std::make_unique<GFX_Tellan_GraphicsManager>();
        // Callers must test for null, since modes such as NAVIGATE have no case here. A new mode
        // needs its own case, or it ends up in this branch.
        default: return nullptr;
    }
}

}  // namespace krv
