// The quick-routing frame's handle and feature menus and its feedback
// texts.
#include "graphics/managers/pipe_editing/gfx_qp_frame_of_ref.h"

namespace krv {

void GFX_QP_FrameOfRef::makeHandleMenu(V3_Popup& /*popup*/) {}
void GFX_QP_FrameOfRef::makeFeatureMenu(V3_Popup& /*popup*/, int32_t /*enabled*/) {}
std::string GFX_QP_FrameOfRef::getThroughFeatureText() const { return {}; }
std::string GFX_QP_FrameOfRef::getRotationText() const { return {}; }

}  // namespace krv
