#pragma once
// Label maps take a member's label L into its owner's labels as
// multiplier × L + offset. Callers may set any integers, so the arithmetic is
// done wide and kept to its low 32 bits (two's complement): the plain answer
// wherever it fits, and a defined one where it does not.
#include <cstdint>

inline int32_t gm_map_label(int32_t label, int32_t multiplier, int32_t offset) {
    const int64_t wide = static_cast<int64_t>(multiplier) * label + offset;
    return static_cast<int32_t>(static_cast<uint32_t>(wide));
}

// Two label maps along a path, outer then inner, as one.
inline void gm_compose_label_maps(int32_t outer_multiplier, int32_t outer_offset, int32_t inner_multiplier,
                                  int32_t inner_offset, int32_t& multiplier, int32_t& offset) {
    const int32_t composed_offset = gm_map_label(inner_offset, outer_multiplier, outer_offset);
    multiplier = gm_map_label(inner_multiplier, outer_multiplier, 0);
    offset = composed_offset;
}
