#pragma once
// The alpha windows of the graphical user interface.
// Implemented in pending.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// Clears the alpha window "RQUEST" or "COMMANDS" when it exists.
void mf_clear_alpha(std::string_view name);

// Installs the output driver of a channel that writes into the window:
// which 2 the request channel, 1 the command channel, -1 the command channel
// back to the console.
void mf_set_alpha_driver(int32_t which, int32_t window);

}  // namespace krv
