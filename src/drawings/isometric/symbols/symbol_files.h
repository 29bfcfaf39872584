#pragma once
// The isometric symbol definitions: the store emptied when the definitions
// are reset.
// Implemented in pending.cpp until the symbol files are built.

namespace krv {

void SYMINI();

}  // namespace krv
