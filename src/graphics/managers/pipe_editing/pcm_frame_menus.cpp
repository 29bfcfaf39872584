// The component modification frame's menus: the handle's, the end-of-drag
// one and the feature's.
#include "graphics/managers/pipe_editing/gfx_pcm_frame_of_ref.h"

namespace krv {

void GFX_PCM_FrameOfRef::makeHandleMenu(V3_Popup& /*popup*/) {}
void GFX_PCM_FrameOfRef::makeHandleMenuEndDrag(V3_Popup& /*popup*/) {}
void GFX_PCM_FrameOfRef::makeFeatureMenu(V3_Popup& /*popup*/, int32_t /*enabled*/) {}

}  // namespace krv
