// ---- The spool drawing -------------------------------------------------------------
// Until it is built, an element of a spool database draws nothing.
#include "graphics/drawlist/drawing_services.h"

namespace krv {

void ADDISO(std::span<const int32_t, 2> /*element*/, int32_t /*colour*/, int32_t /*translucency*/, bool /*edges*/) {}

}  // namespace krv

// ---- View events and the comparison canvas ---------------------------------------
// Until the views' interaction is built, their events ask nothing, every input
// mode is accepted, and no comparison canvas is open to close.
#include "graphics/drawlist/view_events.h"

namespace krv {

void KRVEVG(int32_t /*action*/, int32_t /*view*/, int32_t /*event*/) {}
void KRVINM(int32_t /*view*/, int32_t /*input_mode*/, int32_t& refusal) { refusal = 0; }
void VCCALL() {}

}  // namespace krv
