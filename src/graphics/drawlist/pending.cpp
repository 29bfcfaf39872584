// ---- The spool drawing -------------------------------------------------------------
// Until it is built, an element of a spool database draws nothing.
#include "graphics/drawlist/drawing_services.h"

namespace krv {

void ADDISO(std::span<const int32_t, 2> /*element*/, int32_t /*colour*/, int32_t /*translucency*/, bool /*edges*/) {}

}  // namespace krv

// ---- Pick input modes -----------------------------------------------------------
// Until the pick input modes are built, their handlers do nothing.
#include "graphics/drawlist/pick_services.h"

namespace krv {

void KRV3PA(int32_t /*notification*/, int32_t /*view*/, int32_t /*event*/, std::string_view /*mode*/) {}
void KRV3PN(int32_t /*notification*/, int32_t /*view*/, int32_t /*event*/, std::string_view /*mode*/) {}
void KRV3PL(int32_t /*notification*/, int32_t /*view*/, int32_t /*event*/, std::string_view /*mode*/) {}
void KRV3P3(int32_t /*notification*/, int32_t /*view*/, int32_t /*event*/, std::string_view /*mode*/) {}
void KRV3PD(int32_t /*notification*/, int32_t /*view*/, int32_t /*event*/) {}

}  // namespace krv

// ---- Input mode changes ------------------------------------------------------------
// Until the input modes are built, every input mode is accepted.
#include "graphics/drawlist/view_events.h"

namespace krv {

void KRVINM(int32_t /*view*/, int32_t /*input_mode*/, int32_t& refusal) { refusal = 0; }

}  // namespace krv
