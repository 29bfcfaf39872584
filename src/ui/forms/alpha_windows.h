#pragma once
// The alpha windows of the graphical user interface.
// Implemented in pending.cpp.
#include <string_view>

namespace krv {

// Clears the alpha window "RQUEST" or "COMMANDS" when it exists.
void mf_clear_alpha(std::string_view name);

}  // namespace krv
