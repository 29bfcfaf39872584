// ---- Start-up of the selection library ----------------------------------------
// Selections are not built yet: no area or buffer is kept for them.
#include "query/selection_start.h"

namespace krv {

void SELINI() {}

void clear_selection_actions() {}

}  // namespace krv
