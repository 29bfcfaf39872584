#pragma once
// When the header, session and bucket pages of an open database are read
// under a shared lock of their files, and written under an exclusive one.
// Implemented in shared_reading.cpp.
#include <cstdint>

namespace krv {

// The extract (0: the database's working one) and the shared flag of an open
// database (0: the current one): shared is 1 for a multiwrite database, or an
// update database open for reading. Not open: 41.
bool db2_shared_reading(int32_t& dbno, int32_t& extno, int32_t& shared);

}  // namespace krv
