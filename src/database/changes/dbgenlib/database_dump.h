#pragma once
// The database dump command's action.
// Implemented in database_dump.cpp.
#include <cstdint>

namespace krv {

// Step 1 runs the interface self test of the database object layer; other
// steps do nothing.
void DBDUMP(int32_t& step);

}  // namespace krv
