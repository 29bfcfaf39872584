#pragma once
// The module's units element: the element that holds the project's units,
// from which the current distance and bore units are taken.
// Implemented in pending.cpp.
#include <array>
#include <cstdint>

namespace krv {

// Sets the units element (a null pair: none).
void USUNIT(const std::array<int32_t, 2>& reference);
// Makes the units element's bore and distance units current.
void UNISET();
// Starts the unit settings afresh, as an MDB opens.
void INIUNI();

}  // namespace krv
