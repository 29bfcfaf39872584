#pragma once
// Error reports of the forms layer.
// Implemented in pending.cpp.
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// Reports an error text: in graphics mode as an alert titled "ERROR",
// otherwise on the channel "ERROR" (ERROR2).
void ERROR3(std::string_view text);
// Clears the status line, not cancellable.
void FHDPRM();
// Sets the status line's text.
void FSTSTL(std::string_view text);
// The texts the status line was given, in order, until it is built.
std::vector<std::string>& status_line_texts();

}  // namespace krv
