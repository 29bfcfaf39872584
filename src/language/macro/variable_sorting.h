#pragma once
// The variable sorting area of the VAR command's multi-key sort.
// Implemented in pending.cpp.
namespace krv {

// Creates the area and its empty header, once with the library initialisers.
void initSortingArea();

}  // namespace krv
