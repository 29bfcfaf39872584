#pragma once
// Compiled p-line operands decoded into the request that the geometry back
// end answers.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr std::size_t kPlineRequestWords = 32;

// The request of the operand (words of the request record); status 0 on
// success.
void PLEVST(std::span<const int32_t> operand, std::span<int32_t, kPlineRequestWords> request, int32_t& status);

}  // namespace krv
