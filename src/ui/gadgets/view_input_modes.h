#pragma once
// The input modes of a view: children of kind 63 (INMODE) of the view, each
// holding its name and its prompt or callback text.
// Implemented in pending.cpp until the input modes are built.
#include <cstdint>
#include <string_view>

namespace krv {

namespace input_mode_string {
enum : int32_t { NAME = 1, TEXT = 2 };
}  // namespace input_mode_string

// The view finds its input modes with FCHVIN (view_words.h).
// A new input mode under the view; 0 when refused.
int32_t FDFINM(int32_t view, std::string_view name, std::string_view text);
// A copy of the input mode under the view; 0 when refused.
int32_t FDFINC(int32_t view, int32_t mode);

}  // namespace krv
