// Whether a segment tree draws anything: an element whose graphics are
// only invisible primitives gets no highlight of its own.
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "platform/pelvane/pelvane.h"

namespace krv {
namespace {

constexpr int32_t kKindAttribute = 2;
constexpr int32_t kNonGraphicalKind = 3;

}  // namespace

// Display class 3 settles the answer without looking at primitives, except for groups, whose names
// start with a negative number. A segment without primitives counts as non-graphical.
bool gfx_segment_prims_non_graphical() {
    GFX_SegmentName name{};
    if (pelvane::VRG_get_segment(segment_navigation::CURRENT, name) != 0 &&
        pelvane::VRG_get_attribute(kKindAttribute) == kNonGraphicalKind && name[0] >= 0) {
        return true;
    }
    GFX_SegmentName key{};
    int32_t kind = 0;
    for (int32_t index = 0; pelvane::VRG_get_primitive(index, key, kind) != 0; ++index) {
        if (kind != primitive_kind::NON_GRAPHICAL) return false;
    }
    return true;
}

// Stops at the first segment that draws something. Each nested call ends on the child it began on,
// even when it stops early, so one step to the owner restores the position here.
bool gfx_segment_tree_non_graphical() {
    if (!gfx_segment_prims_non_graphical()) return false;
    GFX_SegmentName child{};
    if (pelvane::VRG_goto_segment(segment_navigation::FIRST_CHILD, child) == 0) return true;
    bool all = true;
    do {
        all = gfx_segment_tree_non_graphical();
    } while (all && pelvane::VRG_goto_segment(segment_navigation::NEXT_SIBLING, child) != 0);
    pelvane::VRG_goto_owner();
    return all;
}

// An element without a segment counts as non-graphical. For a tube piece (120, 7) below (-120, 7)
// the whole group is judged, and the group is then left current, so callers must not rely on their
// position.
bool gfx_element_is_non_graphical(const GFX_SegmentName& name) {
    GFX_SegmentName current{};
    if (pelvane::VRG_get_segment(segment_navigation::CURRENT, current) == 0 || current != name) {
        if (pelvane::VRG_query_exist(name) == 0) return true;
        gfx_goto_segment(name);
    }
    // A tube piece's segment hangs below its branch's group of pieces.
    GFX_SegmentName owner{};
    const GFX_SegmentName group{name[0] > 0 ? -name[0] : name[0], name[1]};
    if (pelvane::VRG_get_segment(segment_navigation::OWNER, owner) != 0 && owner == group) pelvane::VRG_goto_owner();
    return gfx_segment_tree_non_graphical();
}

}  // namespace krv
