#pragma once
// The system database's element that describes an open database.
// Implemented in bridges/database_element_bridges.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The reference of the DB element of the database of that number; the null
// reference when there is none.
void DBNREF(int32_t database, std::span<int32_t, 2> reference);

}  // namespace krv
