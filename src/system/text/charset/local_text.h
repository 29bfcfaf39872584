#pragma once
// Texts crossing the module's edge: the internal text format inside, the
// local encoding of the installation outside. The project's language picks
// the conversion: the local multibyte encoding in a multibyte edition, else
// the single-byte code page when one is set, else byte for byte.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Internal text (one character per word) into local bytes; answers the number
// of bytes written (at most the field's size; the rest is blank).
int32_t local_text_of(std::span<const int32_t> text, std::span<char> local);

// Local bytes into internal text; answers the number of words written (at
// most the text's size).
int32_t internal_text_of(std::string_view local, std::span<int32_t> text);

// A line read from outside (a file or the terminal) into internal text. When
// the bytes are taken byte for byte while an East-Asian edition is active, a
// line holding any byte above 127 is refused, because such a byte would be
// taken for half a character: refused is then true and the answer 0.
int32_t local_line_to_internal(std::string_view local, std::span<int32_t> text, bool& refused);

}  // namespace krv
