#pragma once
// The reorder arrays of the element merge, which the element layer sets up
// when it starts and releases when it ends.
// Implemented in reorder_arrays.cpp.

namespace krv {

// Allocates the reorder arrays. False with 106 when memory runs out.
bool db4_initd();

// Releases them.
void db4_release_reorder_arrays();

}  // namespace krv
