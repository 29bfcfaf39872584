#pragma once
// The router's clash check of one element against the model: the element
// itself, its leave side (its leave tube) and its arrive side (the leave
// tube of the member before it), each with the elements the caller wants
// ignored, and the router rules that excuse a clash.
// Implemented in clash_check.cpp.
#include <cstdint>
#include <span>

#include "system/text/name_codes.h"

namespace krv {

// Room for each exclusion array and for the clash entries of one pass; a
// check that would need more counts as a clash.
inline constexpr int32_t kClashExclusionRoom = 500;
inline constexpr int32_t kClashEntryRoom = 2000;
// The routine-layer status of a check that ran out of room.
inline constexpr int32_t kClashCheckOverflow = 584;
// The rule purpose of the router's clash exceptions.
inline constexpr int32_t kClashExceptionPurpose = name_code("CLEX");

// Flags: 1 the element clashes, 4 its leave side (boxed in second), 2 its
// arrive side (boxed in first); boxes in the frame of the element's branch,
// enlarged by the clash clearance. The exclusion arrays hold the counts'
// references two words each. Status 0, the clash detector's status when
// the element cannot be checked, or kClashCheckOverflow with flags 1.
void ROCLCK(std::span<const int32_t, 2> element, std::span<const int32_t> first_exclusions, int32_t first_count,
            std::span<const int32_t> second_exclusions, int32_t second_count, int32_t& flags,
            std::span<float, 6> first_box, std::span<float, 6> second_box, int32_t& status);
// Whether a router clash-exception rule of the element excuses its clash
// with the clashing element; every failure means not excused.
void GRCLEX(std::span<const int32_t, 2> element, int32_t element_type, std::span<const int32_t, 2> clashing,
            int32_t code, bool& excused);

}  // namespace krv
