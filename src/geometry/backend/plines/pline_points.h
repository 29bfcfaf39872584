#pragma once
// Points on the p-lines of members.
// Implemented in pending.cpp until the p-line points are built.
#include <cstdint>
#include <span>

namespace krv {

// The p-line point and frame on a generic section, its spine, a spine point,
// a curve or a datum (a null p-line is the joint line); mode_flag measures
// between the end planes. The element used is the spine point or curve, the
// distance along is within its segment.
void GPLDOP(std::span<const int32_t, 2> element, std::span<const int32_t, 2> pline, bool from_end, bool mode_flag,
            float proportion, float distance, std::span<float, 3> position, std::span<float, 9> orientation,
            std::span<float, 3> y, std::span<float, 3> z, std::span<int32_t, 2> element_used, float& along,
            int32_t& status);

}  // namespace krv
