#pragma once
// The version plugs that the registration stores for the version interface:
// each routine writes its component's version text, blank-padded, and a
// status (0).
#include <cstdint>
#include <span>

namespace krv {

using VersionPlugRoutine = void (*)(std::span<char> text, int32_t& status);

inline constexpr int32_t kFormsVersionPlug = '?';    // 63
inline constexpr int32_t kPlotVersionPlug = '@';     // 64
inline constexpr int32_t kToolkitVersionPlug = 'A';  // 65

}  // namespace krv
