#pragma once
// Texts between the isometric routines: fixed fields without their trailing
// blanks (and the zero bytes of a C field), and counted word texts (a count
// word, then one character a word) to and from plain text.
// Implemented in iso_texts.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

std::string trimmed_text(std::string_view text);
// The characters of a counted text; a count beyond the words given is read
// within them.
std::string counted_to_text(std::span<const int32_t> counted);
// As much of the text as the words after the count word take.
void text_to_counted(std::string_view text, std::span<int32_t> counted);

}  // namespace krv
