#pragma once
// The literal form of an argument code: minus ten times the value, which
// must lie between -32767 and -6 (literals 0.6 to 3276.7).
#include <cmath>
#include <cstdint>

namespace krv::catalogue_literals {

inline constexpr float kLowest = -32767.0F;
inline constexpr float kHighest = -6.0F;

// False for a value that has no literal code.
inline bool literal_code(float value, int32_t& code) {
    const float coded = -10.0F * value;
    if (!(coded >= kLowest && coded <= kHighest)) return false;
    code = static_cast<int32_t>(std::lround(coded));
    return true;
}

}  // namespace krv::catalogue_literals
