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
