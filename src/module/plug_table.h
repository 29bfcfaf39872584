#pragma once
// The plug table: routines that other parts install under a one-character key
// for the module's queries to call (the dictionary's banner texts under 'E').
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// A banner-text plug: text number what, blank-padded into text, its length.
using BannerPlug = void (*)(int32_t what, int32_t& length, std::span<char> text);

void STPLUG(char key, BannerPlug routine);

}  // namespace krv
