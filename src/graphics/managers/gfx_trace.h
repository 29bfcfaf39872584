#pragma once
// The trace channel of the graphics managers and the 3D views.
namespace krv {

inline constexpr int kGfxTraceChannel = 19;

}  // namespace krv
