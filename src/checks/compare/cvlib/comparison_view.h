#pragma once
// The comparison view.
// CVINIT, CVRVRT, CVUPDT, CVUPGR, CVGTPC, CVCURR, CVSUND and picture_layers are
// implemented in pending.cpp until this library is built: no picture is listed, so each
// does nothing, and no sheet gives a picture.
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

// Makes the view area and the picture list.
void CVINIT();
// Shows every object of every listed picture in its uncompared state.
void CVRVRT();
// Shows the object in the display state in every listed picture.
void CVUPDT(std::span<const int32_t, 2> element, int32_t state);
// Posts every listed picture to the workstations.
void CVUPGR();
// The picture of the sheet, loaded first when it is not listed, with its
// extent; status 0 on success, 4 when the sheet has no picture reference.
void CVGTPC(std::span<const int32_t, 2> sheet, int32_t& picture, std::span<float, 4> extent, int32_t& status);
// Makes the element the current item, marked in every listed picture.
void CVCURR(std::span<const int32_t, 2> element);
// Shows or hides a layer of the picture.
void CVSUND(int32_t picture, int32_t layer, bool visible);

// A layer of a picture's layers container: its number and whether it is
// visible.
struct PictureLayer {
    int32_t number = 0;
    bool visible = false;
};
// The layers of the picture, in order; none when it has no layers container.
std::vector<PictureLayer> picture_layers(int32_t picture);

}  // namespace krv
