#pragma once
// What the user types on a window, in the toolkit's terms: which field of
// the window takes it, and which of the characters the toolkit can hold.
#include <cstdint>
#include <string>
#include <string_view>

namespace kandor {

// Whether the widget takes typed text: a text field or a TTY window with an
// input line.
bool takes_typing(int32_t widget);

// The field of the toolkit window that typing goes to while the user has
// chosen none: its first one, depth first in creation order; 0 for none.
int32_t first_typing_field(int32_t window);

// The characters of the UTF-8 text that the toolkit draws (printable
// ASCII); any other character is left out whole.
std::string toolkit_text(std::string_view typed);

}  // namespace kandor
