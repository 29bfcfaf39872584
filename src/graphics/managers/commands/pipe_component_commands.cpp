#include "graphics/managers/commands/pipe_component_commands.h"

#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/pipe_editing/gfx_pipe_editing_managers.h"

namespace krv {
namespace {

GFX_PCM_GraphicsManager* current_component_manager() {
    return dynamic_cast<GFX_PCM_GraphicsManager*>(gfx_current_manager());
}

void drag_handle_to_end(GFX_GraphicsManager* manager, bool arrive) {
    auto* components = dynamic_cast<GFX_PCM_GraphicsManager*>(manager);
    if (components == nullptr) return;
    components->setTemporaryHandleOnly(true);
    components->setPositionDragHandle(arrive);
}

}  // namespace

void GFX_ArriveComm::execute(int32_t /*event_code*/) { drag_handle_to_end(manager_, true); }

void GFX_LeaveComm::execute(int32_t /*event_code*/) { drag_handle_to_end(manager_, false); }

void GFX_PCMChangeDynamicFeedback::execute(int32_t /*event_code*/) {
    if (GFX_PCM_GraphicsManager* components = current_component_manager()) components->setDistanceReference(kind_);
}

void GFX_PCMDistanceFrom::execute(int32_t /*event_code*/) {
    if (GFX_PCM_GraphicsManager* components = current_component_manager()) components->startMove(*mode_, reference_);
}

}  // namespace krv
