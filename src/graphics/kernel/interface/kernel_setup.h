#pragma once
// The kernel's set-up at open.
// Implemented in kernel_tables.cpp.

namespace krv {

// Fills the state record's tables and creates the standing elements (picture
// directory, font list, scratch and primitive data elements) in the kernel area.
void GKTINI();

}  // namespace krv
