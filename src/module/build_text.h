#pragma once
// The module's build text for the banner.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kBuildTextLength = 39;

// "(" platform ")  (" date " : " time ")", 39 characters, one per word into
// words (cut at its size); count is the number given.
void BLDTXT(std::span<int32_t> words, int32_t& count);

}  // namespace krv
