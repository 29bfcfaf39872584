#pragma once
// What the text field's errors name. Implemented in text_field_values.cpp.
#include <cstdint>
#include <string>

namespace krv {

inline constexpr int32_t kFieldModule = 61;

}  // namespace krv
