#pragma once
// Numbering and spooling state set at module start-up.
// Implemented in pending.cpp.

namespace krv {

// The part-numbering work area.
void PRTINI();
// The spool-number prefix on or off.
void set_spool_number_prefix(bool on);

}  // namespace krv
