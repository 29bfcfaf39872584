// ---- The CLIP command ----------------------------------------------------------------
// Until it is built, the command changes nothing.
#include "graphics/drawlist/highlight/clip_box.h"

namespace krv {

void CLIPS(int32_t& /*step*/) {}

}  // namespace krv
