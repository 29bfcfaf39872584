#pragma once
// Our stand-in for the segment graphics library. Nothing draws 3D views
// yet, so its start, segment definition, colour change, update and stop do
// nothing.
#include <array>
#include <cstdint>

namespace pelvane {

void GLINIT(int32_t zero, int32_t display);
void GLDFSG(int32_t segments, const std::array<int32_t, 2>& range);
void GLCHCL(int32_t entry);
void GLUPDA(int32_t view);
void GLSTOP();

}  // namespace pelvane
