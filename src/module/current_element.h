#pragma once
// The module's current element: where the database position comes back to
// after a command moved it.
// Implemented in pending.cpp.

namespace krv {

// Returns the database position to the current element, or to the top when
// that element no longer exists.
void IDREST();

}  // namespace krv
