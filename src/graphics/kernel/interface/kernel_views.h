#pragma once
// The interface routines of views: a picture shown through a workstation
// of the canvas driver, its window changed, redrawn, regenerated and
// resized, items highlighted, cursor positions taken back into picture
// coordinates, and the driver's transient drawing.
// Implemented in view_routines.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

using KernelWindow = std::array<float, 4>;
using KernelItem = std::array<int32_t, 3>;

void GSTVEW(int32_t device, int32_t picture, const KernelWindow& window, int32_t& view);
void GFIVEW(int32_t workstation);
void GCHVEW(int32_t workstation, int32_t mode, std::span<float> values);
void GUPVEW(int32_t workstation, int32_t picture);
void GRSVEW(int32_t workstation);
void GRPVEW(int32_t workstation, const std::array<int32_t, 4>& viewport, int32_t mode);
void GRGVEW(int32_t workstation, int32_t picture);
void GTHITV(int32_t workstation, const KernelItem& item, int32_t flag);
bool GQUITV(int32_t workstation, const KernelItem& item);
void GUTPNT(int32_t workstation, const std::array<int32_t, 2>& position, std::array<float, 2>& result);
void GUTVEC(int32_t workstation, const std::array<int32_t, 2>& vector, std::array<float, 2>& result);
void GSTBIX(int32_t workstation, int32_t value);
void GSTTHX(int32_t workstation, int32_t value);
void GSTSHX(int32_t value);
void GSTTMD();
void GFITMD();
void GSTTMX(bool flag);
void GQUWIN(int32_t workstation, std::string_view keyword, KernelWindow& window);
void GCHCOL(int32_t value);

}  // namespace krv
