#pragma once
// What the computed attributes of the system database ask of the database
// layer beside database_bridges.h.
// Implemented in database_state_bridges.cpp.
#include <cstdint>
#include <span>

namespace krv {

// True (-1) when the database the DB element describes (its DBNO and EXTNO)
// is open in the current MDB, else 0.
int32_t DBSOPN(std::span<const int32_t, 2> reference);
// Outputs the pending message of the database layer.
void DBOUTE();

}  // namespace krv
