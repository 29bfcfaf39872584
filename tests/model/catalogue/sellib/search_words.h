#pragma once
// The attributes that the tests answer: element type, bore, angle and the
// kind of an elbow.
#include <cstdint>

#include "system/text/name_codes.h"

namespace krv::testing {

inline constexpr int32_t kType = name_code("TYPE");
inline constexpr int32_t kBore = name_code("PBOR");
inline constexpr int32_t kAngle = name_code("ANGL");
inline constexpr int32_t kKind = name_code("STYP");

}  // namespace krv::testing
