#pragma once
// The catalogue's unit settings as a process starts with them, for tests
// whose units commands or queries change or read them.
#include "model/catalogue/unit_settings.h"

namespace krv::testing {

// Distance and bore units in millimetres, the standard distance style.
inline void reset_unit_settings() { unit_settings() = UnitSettingsRecord{}; }

}  // namespace krv::testing
