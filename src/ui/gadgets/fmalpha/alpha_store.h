#pragma once
// What the alpha window's routines share. Internal to fmalpha/.
// Implemented in alpha_channels.cpp.
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// The forms keep this margin inside a form each way, in pixels.
inline constexpr float kFormMarginPixels = 4.0F;

bool is_alpha_window(int32_t window);
// The window's widget, 0 while it has none.
int32_t alpha_widget(int32_t window);
// String 9 without its blank padding; empty for none.
std::string alpha_channel(int32_t window);
std::string_view trimmed_channel(std::string_view channel);

}  // namespace krv
