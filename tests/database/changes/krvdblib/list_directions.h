#pragma once
// The list directions by the short names the tests' tables of cases use.
#include <cstdint>

#include "database/kernel/interface/kernel_name_codes.h"

namespace krv::testing {

inline constexpr int32_t kNext = kDbDirectionForward;
inline constexpr int32_t kPrevious = kDbDirectionBackward;

}  // namespace krv::testing
