#pragma once
// The comparison view.
// CVINIT, CVEXIT, CVGTPC, CV2DPK, CVRVRT, CVUPDT and CVUPGR are implemented
// in pending.cpp until this library is built: no picture is listed or can
// be got, so each does nothing.
#include <array>
#include <cstdint>
#include <span>

#include "graphics/kernel/interface/picture_element_calls.h"

namespace krv {

// Makes the view area and the picture list.
void CVINIT();
// Deletes every listed picture and the view area.
void CVEXIT();
// The sheet's kernel picture and its extent, loaded first when not listed;
// status 0, else 4 no picture reference, 5 the file cannot be opened, 2 no
// free picture number, 1 the picture or a font cannot be retrieved.
void CVGTPC(std::span<const int32_t, 2> sheet, int32_t& picture, std::array<float, 4>& extent, int32_t& status);
// The schematic object picked at the point of the picture: its reference,
// the picked segment, found 1 (else 0) and kind 1 an element, 2 a sheet.
// Level 2 counts only an item whose owner is a group.
void CV2DPK(int32_t picture, std::span<const float, 2> point, int32_t level, std::span<int32_t, 2> reference,
            PickElement& item, int32_t& found, int32_t& kind);
// Shows every object of every listed picture in its uncompared state.
void CVRVRT();
// Shows the object in the display state in every listed picture.
void CVUPDT(std::span<const int32_t, 2> element, int32_t state);
// Posts every listed picture to the workstations.
void CVUPGR();

}  // namespace krv
