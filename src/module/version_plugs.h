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

// The version plugs of the components the module is built from, which the
// database-event plugs' start-up stores: each writes the component's version
// text into the first width characters of the text, blank-padded.
using ComponentVersionRoutine = void (*)(std::span<char> text, int32_t width);

inline constexpr int32_t kModellerVersionPlug = '>';         // 62
inline constexpr int32_t kGraphicsKernelVersionPlug = 'B';   // 66
inline constexpr int32_t kSegmentLibraryVersionPlug = 'C';   // 67

}  // namespace krv
