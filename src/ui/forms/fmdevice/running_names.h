#pragma once
// The names the database selector shows: an element's own name, or for an
// element without one a running number per key, counted from 1 within one
// listing. The table grows with its keys, so every key keeps its own count.
// Implemented in running_names.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The element's name, or the next running number of the key, into text
// (blank-padded, cut to the field); length its length.
void UTNMFS(std::span<const int32_t, 2> element, int32_t key, std::span<char> text, int32_t& length);
// Every key's count back to none.
void UTNMST();

}  // namespace krv
