/*
 * Chains the orientation routines so that a caller gets a turned frame and a profile position in
 * one call: the plain orientation is found first, then turned onto a p-line, and the first
 * non-zero status ends the chain.
 */
#include "geometry/backend/plines/profile_frames.h"

#include <array>

#include "geometry/backend/joint_frames.h"
#include "geometry/backend/section_frames.h"

namespace krv::profile_frames {

int32_t section_profile_frame(std::span<const int32_t, 2> element, SectionLine line, std::span<float, 9> turned,
                              float& x, float& y, std::span<float, 3> start) {
    std::array<float, 9> frame{};
    std::array<float, 3> end{};
    int32_t status = 0;
    // The element must already be current: GSCORI reads the ends from the current element.
    GSCORI(element, frame, start, end, status);
    if (status != 0) return status;
    if (line == SectionLine::joint_line) {
        GJLORI(element, frame, turned, x, y, status);
    } else {
        ROTNAX(element, frame, turned, x, y, status);
    }
    return status;
}

int32_t joint_profile_frame(std::span<const int32_t, 2> element, int32_t type, std::span<float, 9> turned, float& x,
                            float& y) {
    std::array<float, 9> frame{};
    int32_t status = 0;
    GJTORI(element, type, frame, status);
    if (status == 0) GNAORI(element, frame, turned, x, y, status);
    return status;
}

}  // namespace krv::profile_frames
