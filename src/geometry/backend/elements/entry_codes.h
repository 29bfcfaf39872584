#pragma once
// The codes the entry routines and the element scan share: logicals of the
// routine layer and the combination types of the modelling library.
#include <cstdint>

namespace krv::entry_codes {

inline constexpr int32_t kTrue = -1;
inline constexpr int32_t kAssembly = 0;
inline constexpr int32_t kUnion = 1;
inline constexpr int32_t kDifference = 3;
inline constexpr int32_t kComplex = 5;

// Modelling-library item types.
inline constexpr int32_t kComplexItem = 10;
inline constexpr int32_t kStraightItem = 39;
inline constexpr int32_t kBezierItem = 40;
inline constexpr int32_t kCutSurfaceItem = 46;

}  // namespace krv::entry_codes
