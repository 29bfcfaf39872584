#pragma once
// The comparison view: the pictures of schematic sheets, loaded from the
// picture files the schematic names with their fonts, kept until the view
// closes, each drawn schematic object coloured by its comparison result and
// the current item in a colour of its own; layers shown and hidden, and a
// pick turned back into the schematic object's reference.
// Implemented in cvlib/.
#include <array>
#include <vector>
#include <cstdint>
#include <span>

#include "graphics/kernel/interface/picture_element_calls.h"

namespace krv {

// The segments' attribute slots.
namespace view_slot {
inline constexpr int32_t kKind = 1;
inline constexpr int32_t kReference = 2;
inline constexpr int32_t kState = 4;
inline constexpr int32_t kSavedState = 5;
}  // namespace view_slot

// Element kinds of the slot 1 the view knows.
namespace view_kind {
inline constexpr int32_t kDrawing = 2;
inline constexpr int32_t kGroup = 6;
inline constexpr int32_t kSheetDrawing = 8;
inline constexpr int32_t kDirect = 12;
inline constexpr int32_t kLayers = 13;
}  // namespace view_kind

// Display states.
namespace view_state {
inline constexpr int32_t kUnmatched = 1;
inline constexpr int32_t kUnmatchedConnector = 2;
inline constexpr int32_t kMismatched = 3;
inline constexpr int32_t kMatched = 4;
inline constexpr int32_t kUncompared = 5;
inline constexpr int32_t kCurrent = 6;
}  // namespace view_state

// The view's one record: its area, the picture list (three words per
// picture: the sheet's reference and the kernel picture) and the current item.
inline constexpr std::size_t kPictureEntryWords = 3;
struct ComparisonViewRecord {
    int32_t area = 0;
    int32_t pictures = 0;
    std::array<int32_t, 2> current{};
};
ComparisonViewRecord& comparison_view_record();

// Makes the view area "Zezave/CVINIT" and the picture list; no current item.
void CVINIT();
// Deletes every listed picture and the view area.
void CVEXIT();
// The sheet's kernel picture and its extent, loaded first when not listed;
// status 0, else 4 no picture reference, 5 the file cannot be opened, 2 no
// free picture number, 1 the picture or a font cannot be retrieved.
void CVGTPC(std::span<const int32_t, 2> sheet, int32_t& picture, std::array<float, 4>& extent, int32_t& status);
// Makes the reference the current item in every listed picture.
void CVCURR(std::span<const int32_t, 2> element);
// Shows every object of every listed picture in its uncompared state.
void CVRVRT();
// Shows the object in the display state in every listed picture.
void CVUPDT(std::span<const int32_t, 2> element, int32_t state);
// Posts every listed picture to the workstations.
void CVUPGR();
// Shows (true) or hides layer n of the picture.
void CVSUND(int32_t picture, int32_t layer, bool visible);
// The schematic object picked at the point of the picture: its reference,
// the picked segment, found 1 (else 0) and kind 1 an element, 2 a sheet.
// Level 2 counts only an item whose owner is a group.
void CV2DPK(int32_t picture, std::span<const float, 2> point, int32_t level, std::span<int32_t, 2> reference,
            PickElement& item, int32_t& found, int32_t& kind);
// Defines the view's line bundles on the workstation (none for 0) and its
// text bundle.
void CVBUND(int32_t workstation);

// One picture: the current item moved to the reference, reverted, or one
// object shown in a state.
void CVCURW(int32_t picture, std::span<const int32_t, 2> element);
void CVRVTW(int32_t picture);
void CVUPDW(int32_t picture, std::span<const int32_t, 2> element, int32_t state);
// The open picture's current item unmarked, or the reference marked.
void CVUCU1();
void CVCUR1(std::span<const int32_t, 2> element);
// Marks (mode 1) or unmarks (2) one segment.
void CVCUR2(int32_t segment, int32_t mode);
// The first segment whose state slot, or reference slots, hold the value.
void CVSTPK(int32_t picture, int32_t state, int32_t& segment, bool& found);
void CVRFPK(int32_t picture, std::span<const int32_t, 2> element, int32_t& segment, bool& found);
// Sets the segment's display state and swaps its bundles to the state's;
// old answers the state it had.
void CVHLT1(int32_t segment, int32_t state, int32_t& old);

// A layer of a picture's layers container: its number and whether it is
// visible.
struct PictureLayer {
    int32_t number = 0;
    bool visible = false;
};
// The layers of the picture, in order; none when it has no layers container.
std::vector<PictureLayer> picture_layers(int32_t picture);

}  // namespace krv
