#pragma once
// The start of the administration commands' state for a library session.
// Implemented in administration_start.cpp.

namespace krv {

// Forgets the current team and MDB and the two further elements that the
// administration commands remember.
void ADLINI();

}  // namespace krv
