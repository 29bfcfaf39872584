#pragma once
// The drawing module's return file: read into the return-file record tree
// after production, unless the production failed; and the macro of the
// model updates queued from it, written for the databases' owners.
// Implemented in pending.cpp until the return file is built.
#include <cstdint>

namespace krv {

void PRRTFN(int32_t failed);
void ISOMAC();

}  // namespace krv
