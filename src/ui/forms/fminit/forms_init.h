#pragma once
// The forms initialisation: the forms store's areas, roots and record, the
// system forms (VOSK...) and the built-in objects ALERT and FMSYS.
// Implemented in forms_init.cpp and system_forms.cpp.
#include <cstdint>
#include <string_view>

#include "system/memory/memory_areas.h"

namespace krv {

// Starts the forms layer once for the application: status 0, or 1 when it
// was started already (and the refusal line is written).
void FMINIT(std::string_view application, KestroHandler handler, int32_t& status);
// Creates the roots and resets the forms record.
void VUINIT();

// The system forms, defined as their definition commands would: the system
// form VOSKSYS (answered), the command window VOSKCOM, the request window
// VOSKREQ, and the combined command window VOSKBTH (its output window
// answered).
int32_t FSYSFM();
void VWCMND();
void VWRQST();
void VWCMRQ(int32_t& window);

}  // namespace krv
