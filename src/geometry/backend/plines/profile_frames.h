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

// The section's orientation turned onto the line asked for, with that
// line's profile position in x and y; start is the section's start.
int32_t section_profile_frame(std::span<const int32_t, 2> element, SectionLine line, std::span<float, 9> turned,
                              float& x, float& y, std::span<float, 3> start);
// The joint's orientation turned onto its neutral axis, with the axis's
// profile position in x and y: one place for every joint frame, so that
// each reads the joint the same way.
int32_t joint_profile_frame(std::span<const int32_t, 2> element, int32_t type, std::span<float, 9> turned, float& x,
                            float& y);

}  // namespace krv::profile_frames
