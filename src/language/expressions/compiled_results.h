#pragma once
// The finished results of the compile actions that other actions take over:
// the code stream of the last expression and the block of the last position
// or direction, each with its first word its own length.
// Implemented in expract/ and dopeact/.
#include <cstdint>
#include <span>

namespace krv {

// The last finished expression (at most the room of code) and its result
// type; status 0, or the reason there is none (490: none was finished).
void EXGTST(std::span<int32_t> code, int32_t& type, int32_t& status);
// The last finished position or direction block and its kind (1 position,
// 2 direction, 3 orientation); status 0, or 364 when none was finished.
void DOGTST(std::span<int32_t> code, int32_t& kind, int32_t& status);

}  // namespace krv
