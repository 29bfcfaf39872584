#pragma once
// Byte-order reversal of buffered-file blocks.
#include <cstddef>
#include <cstdint>
#include <span>

namespace krv {

inline constexpr std::size_t kBufferedBlockWords = 440;

// Reverses the byte order of each word of the block in place.
void SYSWAP(std::span<int32_t, kBufferedBlockWords> block);

}  // namespace krv
