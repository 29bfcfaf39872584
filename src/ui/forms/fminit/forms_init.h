#pragma once
// The forms initialisation: the forms store's areas, roots and record.
// Until the interaction manager's start-up is built these are stand-ins in
// ui/forms/pending.cpp.
#include <cstdint>
#include <string_view>

#include "system/memory/memory_areas.h"

namespace krv {

// Starts the forms layer once for the application: status 0, or 1 when it
// was started already (and the refusal line is written).
void FMINIT(std::string_view application, KestroHandler handler, int32_t& status);
// Creates the roots and resets the forms record.
void VUINIT();

}  // namespace krv
