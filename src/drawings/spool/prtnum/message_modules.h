#pragma once
// The message modules of numbering: part and spool numbering, spooling and
// the spool store, and bolting.
#include <cstdint>

namespace krv {

inline constexpr int32_t kNumberingModule = 61;
inline constexpr int32_t kSpoolingModule = 83;
inline constexpr int32_t kBoltingModule = 33;

}  // namespace krv
