#pragma once
// The kernel calls of the forms layer, over the workstation, bundle and
// view routines: its workstation opened on the toolkit's display (the
// callback slot), line bundles defined from keyword texts, colour entries
// sent to every workstation, and the kernel ended.
// Implemented in forms_kernel_calls.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// Opens the workstation on the display with the (blank) driver name;
// workstation is its number, 0 when it did not open.
bool GKOPEN(int32_t display, std::string_view type, int32_t& workstation);
void GKDFBN(int32_t workstation, std::string_view kind, int32_t number, std::string_view text);
void GKSTCL(int32_t entry);
// A 2D view's workstation closed (1..255), its picture deleted (1..8191);
// picture 0 is no picture here, never the kernel's "every picture".
void GKCLWS(int32_t workstation);
void GKDLPC(int32_t picture);
// Removes the workstation's driver, then closes the kernel.
void GKEND();

// A view's windows and viewport: GKQWIN answers the window of the keyword
// ("REQ" the requested one) as (x min, y min, x max, y max); GKSTWN sets a
// window mode (3: the given limits); GKSTVP sets the viewport to the region
// (mode -1 resets it).
void GKQWIN(int32_t workstation, std::string_view keyword, std::array<float, 4>& box);
void GKSTWN(int32_t workstation, int32_t mode, std::span<float> values);
void GKSTVP(int32_t workstation, const std::array<int32_t, 4>& region, int32_t mode);

}  // namespace krv
