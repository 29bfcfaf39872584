#pragma once
// What every query action shares besides its steps: the common error exit
// and the raw-output flag.
// Implemented in queryact/query_frame.cpp.
#include <cstdint>

namespace krv {

// Mode 1: reports message (module, number) at once when the number is not 0
// and goes on. Mode 2: the same, then finishes the current query buffer and
// abandons the command. A pending kernel error is cleared first.
void QUERR(int32_t mode, int32_t number, int32_t module);

void QURAW(bool raw);
void QURAWX(bool& raw);
bool QUXRAW();

}  // namespace krv
