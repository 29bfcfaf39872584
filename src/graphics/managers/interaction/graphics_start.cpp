#include "graphics/managers/graphics_start.h"

#include <memory>

#include "database/objects/undo/undo_manager.h"
#include "graphics/drawlist/error_alerts.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/pipe_editing/gfx_pcm_handle.h"
#include "graphics/managers/pipe_editing/gfx_qp_handle.h"
#include "graphics/managers/selection/zek_selection.h"
#include "graphics/managers/state/gfx_undo_observer.h"
#include "graphics/managers/views/v3_popup.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/pelvane/pelvane.h"
#include "ui/forms/input_modes.h"

namespace krv {

bool gfx_confirm_undo(const std::string& question) {
    if (krv_confirm(question)) return true;
    pelvane::VRG_update(0);
    return false;
}

void gfx_module_start() {
    // The move modes take their ids in this order, whichever mode is used
    // first: the framework's, then quick routing's, then component
    // modification's.
    GFX_Movemode::NoMove();
    GFX_QP_Movemodes::registerAll();
    GFX_PCM_Movemodes::registerAll();
    gfx_register_selection_object();
    if (!in_graphics_mode()) return;
    gfx_register_state_object();
    GFX_CommandTable::instance().buildBase();
    GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NAVIGATE);
    // The view popup lives as long as the module.
    static std::unique_ptr<V3_KorvalViewPopup> popup;
    popup = std::make_unique<V3_KorvalViewPopup>();
    popup->build();
    V3_ViewRegistry::instance().setPopup(popup.get());
    UndoManager::instance().setConfirmCallback(&gfx_confirm_undo);
}

}  // namespace krv
