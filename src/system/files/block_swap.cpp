// Byte-order reversal of buffered-file blocks.
#include "system/files/block_swap.h"

namespace krv {
namespace {

constexpr uint32_t reversed_bytes(uint32_t w) {
    return (w >> 24) | ((w >> 8) & 0xFF00u) | ((w << 8) & 0xFF0000u) | (w << 24);
}

}  // namespace

void SYSWAP(std::span<int32_t, kBufferedBlockWords> block) {
    for (int32_t& word : block) word = static_cast<int32_t>(reversed_bytes(static_cast<uint32_t>(word)));
}

}  // namespace krv
