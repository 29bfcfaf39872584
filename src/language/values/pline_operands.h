#pragma once
// Compiled p-line operands decoded into the request that the geometry back
// end answers.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr std::size_t kPlineRequestWords = 32;

// Where each item of the request sits among its words. Element references
// take two words; the proportion and the distance are reals held in their
// words' bits; switches are 0 or not.
namespace pline_request {
inline constexpr std::size_t kElement = 0;
inline constexpr std::size_t kType = 2;
inline constexpr std::size_t kStartElement = 3;
inline constexpr std::size_t kStartType = 5;
inline constexpr std::size_t kKey = 6;
inline constexpr std::size_t kProportion = 7;
inline constexpr std::size_t kDistance = 8;
inline constexpr std::size_t kFromEnd = 9;
inline constexpr std::size_t kWhichEnd = 10;
inline constexpr std::size_t kViaSpine = 11;
inline constexpr std::size_t kPointCode = 12;
inline constexpr std::size_t kAttribute = 13;
}  // namespace pline_request

// The request of the operand (words of the request record); status 0 on
// success.
void PLEVST(std::span<const int32_t> operand, std::span<int32_t, kPlineRequestWords> request, int32_t& status);

}  // namespace krv
