#pragma once
// A toggle's own words and strings, and whether it is on. The kind's
// routines the core calls (FDFTGL, FSGTST, FZBTOG, FUSTOG) are declared with
// the other kinds'.
// Implemented in toggle_definition.cpp.
#include <cstdint>

namespace krv {

namespace toggle_word {
inline constexpr int32_t PIXMAP = 16;  // 1: the toggle shows pixmaps
}
namespace toggle_string {
inline constexpr int32_t ON = 7;
inline constexpr int32_t OFF = 8;
inline constexpr int32_t FIRST_PIXMAP = 9;  // then the selected and greyed ones
}  // namespace toggle_string

// On when the value is the on value, stored lengths and characters alike;
// an empty on value is never on.
bool toggle_is_on(int32_t toggle);

}  // namespace krv
