// Stand-ins for the parts of the project layer not built yet.
// ---- Reference numbers from the remote daemon ----------------------------------------
// No remote daemon serves this platform: nothing is asked, and the creation
// that needed the numbers stays refused.
#include "database/project/plzdblib/multi_location.h"

namespace krv {

void GGTBKT() {}

}  // namespace krv
