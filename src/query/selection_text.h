#pragma once
// A stored selection turned back into the text of its SELECT clause.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The clause's text, blank-padded into the field, and its length; status 0,
// or the reason it cannot be written.
void ATTRT2(std::span<const int32_t> selection, std::span<char> text, int32_t& length, int32_t& status);

}  // namespace krv
