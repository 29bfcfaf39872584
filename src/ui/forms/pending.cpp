// Error reports until the forms layer exists: there is no graphics mode yet,
// so every report goes to the channel "ERROR".
#include "ui/forms/forms_alerts.h"

#include "runtime/messages/message_routines.h"

namespace krv {

void ERROR3(std::string_view text) { ERROR2(text); }

}  // namespace krv
