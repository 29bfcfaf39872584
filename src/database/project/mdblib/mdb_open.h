#pragma once
// Opening the MDB from the routine layer: the one the user chose, and the one
// of the module entered after a module switch.
// Implemented in mdb_open.cpp.
#include <cstdint>

namespace krv {

// status 0 open; 1 no project; 2 the MDB did not open; 3 it has no database
// of the default type; 4 no user.
void SWMDB(int32_t& status);
// status 0 open (or nothing to open); 55 the MDB did not open (in batch mode
// the program ends after 43/180); 56 it has no database of the default type.
void MDOPEN(int32_t& status);

}  // namespace krv
