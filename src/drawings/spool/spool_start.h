#pragma once
// Spooling state set at module start-up.
// Implemented in pending.cpp.

namespace krv {

// The spool-number prefix on or off.
void set_spool_number_prefix(bool on);

}  // namespace krv
