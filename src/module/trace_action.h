#pragma once
// The side effects of setting a trace flag beyond the flag word itself (the
// file layer's debug output, listings of open files and memory use), applied
// by the module's command scanner.
// Implemented in pending.cpp.
#include <cstdint>

namespace krv {

// Applies what setting flag (1 to 50) to value brings with it; unused is 0 in
// this use. Reports nothing.
void TRCACT(int32_t flag, int32_t unused, int32_t value);

}  // namespace krv
