#include "graphics/managers/commands/section_plane_commands.h"

#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

V3_View* current_view() { return V3_ViewRegistry::instance().currentView(); }

}  // namespace

GFX_SP_GraphicsManager* GFX_SPCommand::sectionPlanes() const {
    // The class is tested: a command made for another manager, or made
    // without one while no section-plane manager is current, does nothing.
    return dynamic_cast<GFX_SP_GraphicsManager*>(manager_ != nullptr ? manager_ : gfx_current_manager());
}

void GFX_RemoveSPSelectionComm::execute(int32_t /*event_code*/) {
    if (GFX_SP_GraphicsManager* planes = sectionPlanes()) planes->removeSelection();
}

void GFX_ClearSPSelectionComm::execute(int32_t /*event_code*/) {
    if (GFX_SP_GraphicsManager* planes = sectionPlanes()) planes->ClearSelection();
}

void GFX_HideSPSelectionComm::execute(int32_t /*event_code*/) {
    if (GFX_SP_GraphicsManager* planes = sectionPlanes()) planes->hideSelection();
}

void GFX_FlipSPSelectionComm::execute(int32_t /*event_code*/) {
    if (GFX_SP_GraphicsManager* planes = sectionPlanes()) planes->flipSelection();
}

void GFX_AlignSPEastSelectionComm::execute(int32_t /*event_code*/) {
    if (GFX_SP_GraphicsManager* planes = sectionPlanes()) planes->alignEast();
}

void GFX_AlignSPNorthSelectionComm::execute(int32_t /*event_code*/) {
    if (GFX_SP_GraphicsManager* planes = sectionPlanes()) planes->alignNorth();
}

void GFX_AlignSPUpSelectionComm::execute(int32_t /*event_code*/) {
    if (GFX_SP_GraphicsManager* planes = sectionPlanes()) planes->alignUp();
}

void GFX_InternalEditSPComm::execute(int32_t /*event_code*/) {
    if (GFX_SP_GraphicsManager* planes = sectionPlanes()) planes->internalEdit(current_view());
}

void GFX_EdgeEditSPComm::execute(int32_t /*event_code*/) {
    if (GFX_SP_GraphicsManager* planes = sectionPlanes()) planes->edgeEdit(current_view());
}

void GFX_WholeEditSPComm::execute(int32_t /*event_code*/) {
    if (GFX_SP_GraphicsManager* planes = sectionPlanes()) planes->wholeEdit(current_view());
}

void GFX_InsertStepAfterSPComm::execute(int32_t /*event_code*/) {
    if (GFX_SP_GraphicsManager* planes = sectionPlanes()) planes->insertStepAfter(current_view());
}

void GFX_InsertStepBeforeSPComm::execute(int32_t /*event_code*/) {
    if (GFX_SP_GraphicsManager* planes = sectionPlanes()) planes->insertStepBefore(current_view());
}

void GFX_DeleteStepSPComm::execute(int32_t /*event_code*/) {
    if (GFX_SP_GraphicsManager* planes = sectionPlanes()) planes->deleteStep(current_view());
}

void GFX_SetSelectionColour::execute(int32_t /*event_code*/) {
    GFX_SP_GraphicsManager* planes = sectionPlanes();
    if (planes == nullptr) return;
    planes->applyToSelection1(colour_);
    pelvane::VRG_update(0);
}

void GFX_SetSelectionTransparency::execute(int32_t /*event_code*/) {
    GFX_SP_GraphicsManager* planes = sectionPlanes();
    if (planes == nullptr) return;
    planes->applyToSelection2(transparency_);
    pelvane::VRG_update(0);
}

}  // namespace krv
