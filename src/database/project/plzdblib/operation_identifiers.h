#pragma once
// The unique identifier text of a multi-location operation, one character a
// word, and its length; status 0, or the message number (module 1) of why
// none can be made.
// Implemented in plurionlib/remote_link.cpp: 470 with the loader's text
// when the driver cannot be loaded.
#include <cstdint>
#include <span>

namespace krv {

void PLZUID(std::span<int32_t> text, int32_t& length, int32_t& status);

}  // namespace krv
