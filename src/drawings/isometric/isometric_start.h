#pragma once
// The isometric symbol definitions: their memory area, made and cleared at
// module start-up.
// Implemented in pending.cpp.

namespace krv {

void iso_symbol_definitions_start();

}  // namespace krv
