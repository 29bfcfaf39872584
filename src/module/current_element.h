#pragma once
// The module's current element: where the database position comes back to
// after a command moved it.
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

// Makes the world of the MDB's default type current when a project or an MDB
// is opened; always true (-1).
int32_t IDCINI();
// Goes back to the current element; when it no longer exists, to the world
// of the MDB's default type.
void IDGOCE();
// Makes the kernel's current element the module's current element.
void NEWCE();
// Returns the database position to the current element, or to the top when
// that element no longer exists.
void IDREST();

}  // namespace krv
