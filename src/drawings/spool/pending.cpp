// ---- Spool drawing and caches ------------------------------------------------------
// No spool drawing is shown and the spool engine keeps no caches yet.
#include "drawings/spool/spool_drawing.h"

namespace krv {

void REPISO(std::span<const int32_t, 2> /*element*/, bool /*flag*/) {}
void spool_cache_reset() {}

}  // namespace krv

