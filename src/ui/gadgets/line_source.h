#pragma once
// The interaction manager's line source: where the input processor reads its
// next command line from.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The status IMCURA answers at the end of input.
inline constexpr int32_t kLineSourceEnd = 400;

// Reads the next input line of the macro engine's current scope into
// buffer, one character per word, at most maximum characters, and records it
// in the command history. length comes in as the number of characters
// already present (offered for editing) and goes out as the line's length;
// when no line is left it is -1 with status kLineSourceEnd. Any other status
// but 0: the line could not be read (a line too long is refused whole).
void IMCURA(std::span<int32_t> buffer, int32_t maximum, int32_t& length, int32_t& status);

}  // namespace krv
