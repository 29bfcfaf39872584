// ---- Error alerts ------------------------------------------------------------------
// No window system is up before the graphics layer is: the alert's text goes
// to the channel "ERROR", as the forms layer's alerts do in terminal form.
#include "graphics/drawlist/error_alerts.h"
#include "runtime/messages/mr_message.h"
#include "ui/forms/immessage/message_boxes.h"

namespace krv {

void krv_error_alert_text(std::string_view text) { ERROR3(text); }

void krv_error_alert(int32_t module, int32_t number) { krv_error_alert_text(MR_Message(module, number).Format()); }

}  // namespace krv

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
