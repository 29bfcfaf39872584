#pragma once
// The statuses the p-line routines answer, and the fixed keys of the
// catalogue vocabulary they compare p-lines by.
#include <array>
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv {

inline constexpr int32_t kPlineNotFound = 9;             // no p-line with the key (or no neutral axis ...)
inline constexpr int32_t kPlineUnsuitableElement = 210;  // the routine does not serve the element's type
inline constexpr int32_t kPlineDataMissing = 211;        // the element's data cannot be read
inline constexpr int32_t kPlineBadAxis = 212;            // invalid p-line axis code
inline constexpr int32_t kPlineNamedAxis = 213;          // axis named by a p-line: angle taken as 0
inline constexpr int32_t kPlineAxisTextInvalid = 220;    // PLXTXT: invalid axis code

// The keys a neutral axis may carry, and the key that stands for none.
inline constexpr std::array<int32_t, 3> kNeutralAxisKeys = {name_code("ZAXI"), name_code("NA"),
                                                            name_code("NAXI")};
inline constexpr int32_t kPlineDefaultKey = name_code("NULL");

constexpr bool is_neutral_axis_key(int32_t key) {
    return key == kNeutralAxisKeys[0] || key == kNeutralAxisKeys[1] || key == kNeutralAxisKeys[2];
}

}  // namespace krv
