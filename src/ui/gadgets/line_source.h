#pragma once
// The interaction manager's line source: where the input processor reads its
// next command line from.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// The status IMCURA answers at the end of input.
inline constexpr int32_t kLineSourceEnd = 400;

// Reads the next input line into buffer, one character per word, at most
// maximum characters. length comes in as the number of characters already
// present (offered for editing) and goes out as the line's length; at the end
// of input it is -1 with status kLineSourceEnd. Any other status but 0: the
// line could not be read.
void IMCURA(std::span<int32_t> buffer, int32_t maximum, int32_t& length, int32_t& status);

// Until the interaction manager reads a terminal, the lines it serves are the
// ones handed to it here, in order.
void imcura_add_line(std::string_view line);
// Whether lines are still waiting to be served.
bool imcura_lines_waiting();
// Drops every waiting line.
void imcura_clear();

}  // namespace krv
