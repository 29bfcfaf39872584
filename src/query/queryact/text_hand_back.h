#pragma once
// The end of a query whose answer goes back to the caller as text.
// Implemented in attribute_texts.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The current buffer's start into the text (at most its room) without one
// final new line; length the characters given; then the buffer finished.
void hand_back_query_text(std::span<int32_t> text, int32_t& length);

}  // namespace krv
