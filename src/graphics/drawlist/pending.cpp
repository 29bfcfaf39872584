// ---- The spool drawing -------------------------------------------------------------
// Until it is built, an element of a spool database draws nothing.
#include "graphics/drawlist/drawing_services.h"

namespace krv {

void ADDISO(std::span<const int32_t, 2> /*element*/, int32_t /*colour*/, int32_t /*translucency*/, bool /*edges*/) {}

}  // namespace krv
