#pragma once
// The words of p-point and p-line blocks that their decoders and value
// routines share: item kinds, the default attribute and the statuses.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::ppoint_words {

// Items: an element identifier sub-block follows 2, an attribute 20.
inline constexpr int32_t kElementItem = 2;
inline constexpr int32_t kAttributeItem = 20;

// What is asked of a p-point by default: the p-point itself, plain or of
// the design.
inline constexpr int32_t kPpoint = name_code("PP");
inline constexpr int32_t kDesignPpoint = name_code("DPP");
inline constexpr int32_t kDesignForm = 8;

// The offset position and direction of a p-line.
inline constexpr int32_t kOffsetPosition = name_code("PLPOFF");
inline constexpr int32_t kOffsetDirection = name_code("PLDOFF");

inline constexpr int32_t kNotCurrent = 257;
inline constexpr int32_t kNotABlock = 259;

}  // namespace krv::ppoint_words
