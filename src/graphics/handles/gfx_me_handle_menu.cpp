#include "graphics/handles/gfx_me_frame_of_ref.h"
#include "graphics/managers/views/v3_popup.h"

namespace krv {

void GFX_ME_FrameOfRef::makeHandleMenu(V3_Popup& popup) { makeHandleMenu(popup, true); }

void GFX_ME_FrameOfRef::makeHandleMenu(V3_Popup& popup, bool /*enabled*/) { GFX_FrameOfRef::makeHandleMenu(popup); }

}  // namespace krv
