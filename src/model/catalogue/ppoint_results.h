#pragma once
// The result of the last p-point or p-line operand of a command.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Its reference block (first word its length; at most the room of block),
// the block's length; status 0, or the reason there is none.
void PPGTST(std::span<int32_t> block, int32_t& count, int32_t& status);
// Empties the p-point results before a command.
void PPAINI();

}  // namespace krv
