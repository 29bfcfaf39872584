#pragma once
// Error reports of the forms layer.
// Implemented in pending.cpp.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// Reports an error text: in graphics mode as an alert titled "ERROR",
// otherwise on the channel "ERROR" (ERROR2).
void ERROR3(std::string_view text);
// Shows an alert of the kind ("CONFIRM", "QUESTION", "ERROR", "MESSAGE",
// "WARNING", "INPUT") and waits: 1 for "YES", 0 for "NO", -1 otherwise.
int32_t FDSALR(std::string_view kind, std::string_view text);
// The alerts shown, "KIND: text" in order, until the alerts are built.
std::vector<std::string>& shown_alerts();
// The PROMPT command's action routine.
void PRSTA(int32_t& step);
// Clears the status line, not cancellable.
void FHDPRM();
// Sets the status line's text.
void FSTSTL(std::string_view text);
// The texts the status line was given, in order, until it is built.
std::vector<std::string>& status_line_texts();

}  // namespace krv
