#pragma once
// The drawing module's return file: read into the return-file record tree
// after production, unless the production failed.
// Implemented in pending.cpp until the return file is built.
#include <cstdint>

namespace krv {

void PRRTFN(int32_t failed);

}  // namespace krv
