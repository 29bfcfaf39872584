#pragma once
// The comparison of one reference chunk with one model chunk: a difference
// grade from 0 (equal) to 3 (unmatchable), six object lists sorting both
// chunks' objects into matched, mismatched and unmatched ones, and a
// difference report when they are not equal.
// Implemented in chunk_pair_matcher.cpp.
#include <array>
#include <cstdint>

namespace krv {

namespace difference_grade {
inline constexpr int32_t kEqual = 0;
inline constexpr int32_t kOnePair = 1;
inline constexpr int32_t kRanked = 2;
inline constexpr int32_t kUnmatchable = 3;
}  // namespace difference_grade

using ObjectLists = std::array<int32_t, 6>;

void CDINNR(int32_t ref_chunk, int32_t target_chunk, int32_t ref_seed, int32_t target_seed, int32_t& grade,
            int32_t& report, ObjectLists& lists, int32_t& status);
void CDSAML(int32_t a, int32_t b, bool& same, int32_t& status);

}  // namespace krv
