// Moving between segments, their matrices, colours, blinking and flashing.
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "platform/pelvane/pelvane.h"
#include "system/process/system_queries.h"

namespace krv {
namespace {

constexpr int32_t kColourAttribute = 1;
constexpr int32_t kVisibilityAttribute = 8;
// Hidden is 2 and shown is 1; neither state is 0.
constexpr int32_t kHidden = 2;
constexpr int32_t kShown = 1;
constexpr float kBlinkSeconds = 0.1F;

// The kind ANY with the null name removes all primitives of the current segment. Marks are not
// primitives and need their own call.
void clear_current() {
    pelvane::VRG_delete_primitive(primitive_kind::ANY, pelvane::kNullName);
    pelvane::VRG_unmark_segment();
}

}  // namespace

void gfx_goto_segment(const GFX_SegmentName& name) {
    const GFX_SegmentName copy = name;
    pelvane::VRG_goto(copy);
}

// The named segment stays current afterwards.
int32_t gfx_segment_tag(const GFX_SegmentName& name) {
    gfx_goto_segment(name);
    return pelvane::VRG_get_attribute(pelvane::kAttributeTag);
}

// Each group of four floats holds one column of the rotation and a closing 0, and the shift fills
// floats 12 to 14. The element r(1, 0), for example, lands in floats[1]. Values are narrowed to
// single precision, so a round trip is not exact.
void gfx_transform_to_floats(const D3_Transform& transform, GFX_Matrix& floats) {
    const D3_Matrix& r = transform.rotation();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) floats[static_cast<std::size_t>(4 * i + j)] = static_cast<float>(r(j, i));
        floats[static_cast<std::size_t>(4 * i + 3)] = 0.0F;
    }
    const D3_Vector& shift = transform.shift();
    floats[12] = static_cast<float>(shift.x());
    floats[13] = static_cast<float>(shift.y());
    floats[14] = static_cast<float>(shift.z());
    floats[15] = 1.0F;
}

// Undoes the layout of gfx_transform_to_floats. Floats 3, 7, 11 and 15 are not read, as a
// transform has no place for them.
void gfx_floats_to_transform(const GFX_Matrix& floats, D3_Transform& transform) {
    D3_Matrix rotation;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) rotation.element(j, i) = floats[static_cast<std::size_t>(4 * i + j)];
    }
    transform = D3_Transform(rotation, D3_Vector(floats[12], floats[13], floats[14]));
}

// Gives the identity when no segment is current. For a segment without an owner the null name
// stands for the world frame, so its own and world matrices are the same.
void gfx_get_matrix(D3_Transform& transform) {
    GFX_SegmentName current{};
    GFX_SegmentName owner{};
    pelvane::Matrix floats{};
    if (pelvane::VRG_get_segment(segment_navigation::CURRENT, current) == 0) {
        pelvane::VRG_identity_matrix(floats);
    } else {
        // The segment's own matrix is its world matrix in its owner's frame.
        if (pelvane::VRG_get_segment(segment_navigation::OWNER, owner) == 0) owner = pelvane::kNullName;
        pelvane::VRG_get_matrix(current, owner, floats);
    }
    gfx_floats_to_transform(floats, transform);
}

void gfx_set_matrix(const D3_Transform& transform) {
    GFX_Matrix floats{};
    gfx_transform_to_floats(transform, floats);
    pelvane::VRG_set_matrix(floats);
}

// Empties the segments but does not delete them. The result says whether the current segment has
// children, not whether anything was removed, and the segment is current again at the end.
bool gfx_clear_segment_tree() {
    clear_current();
    GFX_SegmentName child{};
    if (pelvane::VRG_goto_segment(segment_navigation::FIRST_CHILD, child) == 0) return false;
    do {
        // The nested call returns to this child, so the next sibling step starts from the right
        // place.
        gfx_clear_segment_tree();
    } while (pelvane::VRG_goto_segment(segment_navigation::NEXT_SIBLING, child) != 0);
    pelvane::VRG_goto_owner();
    return true;
}

// The named segment must exist and be current, or previous is left untouched. Among children A, B
// and C, asking for C gives B, while the first child A gives A itself.
void gfx_previous_sibling(const GFX_SegmentName& name, GFX_SegmentName& previous) {
    GFX_SegmentName current{};
    if (pelvane::VRG_query_exist(name) == 0 || pelvane::VRG_get_segment(segment_navigation::CURRENT, current) == 0 ||
        current != name) {
        return;
    }
    // Siblings can only be walked forwards here, so the search starts again from the owner's first
    // child and remembers the one before.
    pelvane::VRG_goto_owner();
    GFX_SegmentName child{};
    GFX_SegmentName before{};
    bool first = true;
    bool found = false;
    if (pelvane::VRG_goto_segment(segment_navigation::FIRST_CHILD, child) != 0) {
        do {
            if (child == name) {
                found = true;
                if (first) before = child;
                break;
            }
            before = child;
            first = false;
        } while (pelvane::VRG_goto_segment(segment_navigation::NEXT_SIBLING, child) != 0);
    }
    // Back where the walk started.
    gfx_goto_segment(name);
    // Written last, after the final use of name, so both arguments may refer to the same object.
    if (found) previous = before;
}

void gfx_set_colour(int32_t colour) { pelvane::VRG_set_attribute(kColourAttribute, colour); }

int32_t gfx_get_colour() { return pelvane::VRG_get_attribute(kColourAttribute); }

// Blocks the caller for six waits of 0.1 s, about 0.6 s in all. Each change needs its own update
// to reach the screen. The segment ends up shown, whatever its visibility was before, and stays
// current.
void gfx_blink_segment(const GFX_SegmentName& name) {
    gfx_goto_segment(name);
    for (int i = 0; i < 3; ++i) {
        SYWAIT(kBlinkSeconds);
        pelvane::VRG_set_attribute(kVisibilityAttribute, kHidden);
        pelvane::VRG_update(0);
        SYWAIT(kBlinkSeconds);
        pelvane::VRG_set_attribute(kVisibilityAttribute, kShown);
        pelvane::VRG_update(0);
    }
}

void gfx_flash_primitive(const GFX_SegmentName& name, const GFX_SegmentName& key) {
    const GFX_SegmentName segment = name;
    const GFX_SegmentName primitive = key;
    pelvane::VRG_flash_primitive(segment, primitive);
}

void gfx_unflash_primitive(const GFX_SegmentName& name, const GFX_SegmentName& key) {
    const GFX_SegmentName segment = name;
    const GFX_SegmentName primitive = key;
    pelvane::VRG_unflash_primitive(segment, primitive);
}

}  // namespace krv
