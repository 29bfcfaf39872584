#pragma once
// Spooling state set at module start-up.
// Implemented in splnum/spool_numbering_record.cpp.

namespace krv {

// The spool-number prefix on or off.
void set_spool_number_prefix(bool on);

}  // namespace krv
