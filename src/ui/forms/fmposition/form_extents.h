#pragma once
// Where a form's window goes: its rectangle in pixels for building.
// Until form placing is built this is a stand-in in pending.cpp.
#include <cstdint>

namespace krv {

// The pixel rectangle of the form's window (its client area).
void FZFEXT(int32_t form, int32_t& x, int32_t& y, int32_t& width, int32_t& height);

}  // namespace krv
