#pragma once
// The transaction layer's checks of a user's put on a transaction record:
// false refuses it, the reason then kept as the routine layer's shared
// message. Attributes the checks do not govern are allowed.
// Implemented in pending.cpp.
#include <cstdint>
#include <span>

namespace krv {

// A logical put of the settlement attribute TRSETL.
bool LGTRL(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, int32_t value);
// A text put of the state attributes OPSTAT and OUTSTA.
bool LGTRTX(std::span<const int32_t, 2> element, int32_t type, int32_t attribute, std::span<const int32_t> text,
            int32_t length);

}  // namespace krv
