// ---- Consistency start-up ----------------------------------------------------------
// The checker is not built: its defaults have no reader.
#include "checks/consistency/consistency_start.h"

namespace krv {

void DNINIT() {}

}  // namespace krv
