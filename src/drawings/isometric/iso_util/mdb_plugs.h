#pragma once
// The isometric sub-mode's routines under the element store's MDB events:
// ";" the MDB is being left, ":" an MDB was entered.
// Implemented in mdb_plugs.cpp.

#include <cstdint>

namespace krv {

inline constexpr int32_t kIsoMdbLeftPlug = ';';
inline constexpr int32_t kIsoMdbEnteredPlug = ':';

// In graphics mode the database-selector gadgets are cleared.
void ISMDBX();
// In graphics mode the selectors are refreshed; the user-defined attribute
// tables are read again in every mode.
void ISMDBI();

}  // namespace krv
