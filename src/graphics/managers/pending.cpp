// ---- The constrained value forms ---------------------------------------------------------
#include "graphics/managers/valueforms/gfx_value_forms.h"

namespace krv {

// The constrained-move, leg-length, angle, distance and slope-angle forms
// are not built:
// they show nothing and move nothing.
GFX_SetConstrainedMove::GFX_SetConstrainedMove() : GFX_SetValue("GFXSETCONSTRAINEDMOVE") {}
void GFX_SetConstrainedMove::request(double /*value*/) {}

GFX_SetLegLength::GFX_SetLegLength() : GFX_SetValue("GFXSETLEGLENGTH") {}
void GFX_SetLegLength::request(double /*value*/) {}

GFX_SetAngle::GFX_SetAngle() : GFX_SetValue("GFXSETANGLE") {}
void GFX_SetAngle::request(std::string_view /*prompt*/, std::string_view /*label*/, Callback /*callback*/) {}

GFX_SetDistance::GFX_SetDistance() : GFX_SetValue("GFXSETDISTANCE") {}
void GFX_SetDistance::request(std::string_view /*title*/, std::string_view /*prompt*/, const GFX_Movemode& /*mode*/,
                              double /*value*/, Callback /*callback*/) {}

GFX_SetSlopeAngle::GFX_SetSlopeAngle() : GFX_SetValue("GFXSETSLOPEANGLE") {}
void GFX_SetSlopeAngle::display() {}

}  // namespace krv

// ---- The equipment editor's manager ----------------------------------------------------------
// The equipment editor's manager keeps no level stack, turns nothing to the
// world and changes no level.
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/modes/gfx_ee_graphics_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"

namespace krv {

// The equipment editor's levels are not kept: both ends of the stack are
// the selection's current element.
const MUVO_Element* GFX_EE_GraphicsManager::levelElement() const {
    return GFX_SelectedObjects::instance().currentElementElement();
}

const MUVO_Element* GFX_EE_GraphicsManager::firstElement() const { return levelElement(); }

void GFX_EE_GraphicsManager::restoreRepresentation(const MUVO_Element* /*level*/, const MUVO_Element* /*bottom*/) {}

// Without the editor's frame nothing turns and no level changes.
void GFX_EE_GraphicsManager::orientateToWorld() {}
void GFX_EE_GraphicsManager::changeLevel(bool /*down*/) {}

}  // namespace krv

// ---- The section-plane manager's step commands -----------------------------------------------
// No section-plane manager is built: the step commands find none to act on.
#include "graphics/managers/graphical/gfx_selection_commands.h"

namespace krv {

void GFX_InternalEditSPComm::execute(int32_t /*event*/) {}
void GFX_WholeEditSPComm::execute(int32_t /*event*/) {}
void GFX_InsertStepAfterSPComm::execute(int32_t /*event*/) {}
void GFX_InsertStepBeforeSPComm::execute(int32_t /*event*/) {}
void GFX_DeleteStepSPComm::execute(int32_t /*event*/) {}

}  // namespace krv
