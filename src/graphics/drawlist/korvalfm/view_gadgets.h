#pragma once
// The 3D and comparison view gadgets that forms define or edit: the kind
// made or checked, the settings of each, the query of a 3D view's settings,
// and the clip settings each 3D view keeps in the clip-box record.
// Implemented in view_gadget_kinds.cpp, volume_settings.cpp,
// compare_settings.cpp, volume_query.cpp and view_clip_list.cpp.
#include <array>
#include <cstdint>

namespace krv {

// The command actions (graphs KRVVDF and KRVVED, FVOLU, FCOMP, QDEVOL).
void KRVEDI(int32_t& step);
void FVOLU(int32_t& step);
void FCOMP(int32_t& step);
void QDEVOL(int32_t& step);

// A 3D view gadget (kinds 3 and 16) of forms type 0 that still exists.
bool is_3d_view(int32_t gadget);

// The clip settings of one view, as its entry in the clip-box record holds
// them; a view without an entry reads as clip off, mode 2, no colour.
struct ViewClip {
    int32_t view = 0;
    int32_t on = 0;
    int32_t mode = 2;
    int32_t colour = 0;
};
// The view's entry; false (and the defaults) when it has none.
bool find_view_clip(int32_t view, ViewClip& clip);
// The view's entry, appended when missing. An entry left by a view that no
// longer exists is taken over with its settings reset.
ViewClip view_clip_entry(int32_t view);
void store_view_clip(const ViewClip& clip);
// A new view may take the handle of a deleted one: an entry under its
// handle is set back to the defaults.
void reset_view_clip(int32_t view);

// A clip plane: a point on it and its normal, pointing into the box.
struct ClipPlane {
    std::array<float, 3> point{};
    std::array<float, 3> normal{};
};
// The six planes of the clip box of the record, in plane order.
std::array<ClipPlane, 6> clip_box_planes();

}  // namespace krv
