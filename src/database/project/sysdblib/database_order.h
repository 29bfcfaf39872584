#pragma once
// The session's databases in their order, and the user's right on one.
// Implemented in database_order.cpp.
#include <cstdint>
#include <span>

#include "database/project/sysdblib/session_values.h"

namespace krv {

// The user's right on the database (a DB element): 0 when it cannot be
// reached, 1 for a foreign database, else the user's SECU raised to 2 when one
// of the user's teams owns it. The current element is kept.
void GETMOD(std::span<const int32_t, 2> database, int32_t& mode);

// The order of the session's databases: the slot's current databases first,
// then the MDB's other members in member order.
// The database at a position (from 1): found TRUE for a current one, FALSE
// for a later one; error 1 when the position or the MDB does not exist.
void DBNUM(int32_t position, ElementWords& database, bool& found, int32_t& error);
// The position of a database in that order; 0 and found FALSE when it is not
// in the MDB.
void DBPOS(std::span<const int32_t, 2> database, int32_t& position, bool& found);

}  // namespace krv
