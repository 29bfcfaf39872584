#pragma once
// What the conversion actions share: the stack they pass values on, and how
// they refuse.
// px_raise is implemented in conversion_target.cpp.
#include <cstdint>
#include <string_view>

namespace krv {

inline constexpr std::string_view kConvertStack = "CONVERT";

// The error (2, message) made pending and the command abandoned.
void px_raise(int32_t message);

}  // namespace krv
