#pragma once
// The frames in which a member's or joint's profile lies: a section's own
// axes turned onto its joint line or its neutral axis, and a joint's
// orientation turned onto its neutral axis, with that p-line's profile
// position. A p-line status comes back.
// Implemented in profile_frames.cpp.
#include <cstdint>
#include <span>

namespace krv::profile_frames {

enum class SectionLine { joint_line, neutral_axis };

// GSCORI, then GJLORI or ROTNAX; start is the section's start.
int32_t section_profile_frame(std::span<const int32_t, 2> element, SectionLine line, std::span<float, 9> turned,
                              float& x, float& y, std::span<float, 3> start);
// GJTORI, then GNAORI.
int32_t joint_profile_frame(std::span<const int32_t, 2> element, int32_t type, std::span<float, 9> turned, float& x,
                            float& y);

}  // namespace krv::profile_frames
