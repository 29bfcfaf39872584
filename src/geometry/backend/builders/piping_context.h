#pragma once
// The piping element whose build is under way: the entry records it before
// it builds a piping component, and the curve of a catalogue line takes its
// vertices from that element's p-points.
#include <array>
#include <cstdint>

namespace krv {

struct OVX_PipingContext {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
};

OVX_PipingContext& ovx_piping_context();

}  // namespace krv
