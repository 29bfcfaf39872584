// ---- Spool drawing and caches ------------------------------------------------------
// No spool drawing is shown yet.
#include "drawings/spool/spool_drawing.h"

namespace krv {

void REPISO(std::span<const int32_t, 2> /*element*/, bool /*flag*/) {}

}  // namespace krv

