#pragma once
// The alpha windows of the graphical user interface.
// Implemented in pending.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

// Clears the alpha window "RQUEST" or "COMMANDS" when it exists.
void mf_clear_alpha(std::string_view name);
// Adds a channel to the window's channel word: blank takes it, the other
// channel makes "BOTH".
void FSGACH(int32_t window, std::string_view channel);
// Sizes the window on its shown, resizable form.
void FRSALP(int32_t form, int32_t window);

}  // namespace krv
