#pragma once
// The tolerance in pixels of every pick in the module's 3D views: the
// interaction manager's, which never changes.
#include <cstdint>

namespace krv {

inline constexpr int32_t kGfxPickTolerance = 6;

}  // namespace krv
