#pragma once
// File error numbers as numbered messages of module 44, and the messages of
// the communications-file routines.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kFileMessageModule = 44;

// Keeps a counted name (count word, one character per word) for the next
// FLERRM.
void FLSNAM(std::span<const int32_t> counted);

// Reports a file error number: nothing for 0; message (44, status) with the
// token, mode, type, file name or status text kept from the failure; message
// (44, 33) with the file layer's status text for a negative number.
void FLERRM(int32_t status);

// Writes the communications-file error n (1 to 6) on the terminal line; any
// other n ends the process with "MUVO library error".
void CFERRM(int32_t n);

}  // namespace krv
