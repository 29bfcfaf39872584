#pragma once
// The texts that a host hands the plain entries, made into the one command
// line the entry runs. A host's text is outside input: it must not run more
// than that one command, nor reach the input processor's "$" directives.
// Implemented in host_entry_text.cpp.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace krv {

// The entries hold their command line in a buffer of 256 bytes with its
// terminating NUL.
inline constexpr std::size_t kHostCommandBuffer = 256;

// The prefix followed by the text, or nothing when the text is refused: the
// whole line would not fit the buffer, or the text holds a "$", a line feed, a
// carriage return or any other control character.
std::optional<std::string> host_command_line(std::string_view prefix, std::string_view text);

}  // namespace krv
