#pragma once
// The compound branch of the section lengths: a compound section is
// measured through the parts of its one part list. Each works on the
// current compound section and leaves the current element as found.
#include <cstdint>
#include <span>

namespace krv::compound_sections {

inline constexpr int32_t kPartsMissing = 220;
// No length along a p-line for the element's type or parts.
inline constexpr int32_t kNoPlineLength = 204;

// Length along the p-line, summed over the parts in order; 204 without a
// part list or parts.
void compound_pline_length(std::span<const int32_t, 2> pline, float& length, int32_t& status);
// The principal p-line's length widened by the first part's box below and
// the last part's box above.
void compound_cut_length(float& length, int32_t& status);
// The principal p-line's length with the largest overhangs past the
// members of the element the compound refers to.
void compound_steel_length(std::span<const int32_t, 2> element, int32_t type, float& length, int32_t& status);

}  // namespace krv::compound_sections
