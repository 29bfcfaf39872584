#pragma once
// Error reports of the forms layer.
// Implemented in pending.cpp.
#include <string_view>

namespace krv {

// Reports an error text: in graphics mode as an alert titled "ERROR",
// otherwise on the channel "ERROR" (ERROR2).
void ERROR3(std::string_view text);
// Clears the status line, not cancellable.
void FHDPRM();

}  // namespace krv
