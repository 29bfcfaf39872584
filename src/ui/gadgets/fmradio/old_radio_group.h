#pragma once
// An old-style radio group (kind 15): toggles defined while it is open are
// its children and its buttons, the selected one counted from 0 in their
// order (word 16). The routines the core calls by kind are declared with the
// other kinds'.
// Implemented in old_radio_group.cpp.
#include <cstdint>

namespace krv {

namespace radio_word {
inline constexpr int32_t SELECTED = 16;
inline constexpr int32_t DIRECTION = 17;  // the placement path at definition
inline constexpr int32_t SPACING = 18;    // real: lines or characters
inline constexpr int32_t COUNT = 19;
}  // namespace radio_word

// The radio button of one toggle in the group's widget; status 0.
void FZBRDB(int32_t group, int32_t toggle, int32_t& status);

}  // namespace krv
