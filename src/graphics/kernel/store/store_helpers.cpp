// The small questions of the picture store: a picture's box, the contexts
// of a segment's path, the current picture and edit position, links,
// owners and element lists.
#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_tree.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "graphics/kernel/store/picture_store.h"
#include "graphics/kernel/store/picture_traversal.h"
#include "graphics/kernel/store/store_common.h"
#include "graphics/kernel/store/store_errors.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Visible, detectable, highlighted, erasable and blanking, in that order.
constexpr int32_t kFrameFlags = 5;

// The answer is always false, so that a caller can report and return in one statement.
bool broken_tree() {
    store_error(store_code::kBrokenTree, kKernelFatal);
    return false;
}

// The elements of a subtree, depth first from its top.
bool list_subtree(int32_t top, int32_t list) {
    for (int32_t e = top;;) {
        HPUTI1(list, HQLNIR(list) + 1, e);
        int32_t next = 0;
        if (kernel_tree_step(e, kFirstChild, next)) {
            e = next;
            continue;
        }
        for (;;) {
            // Tested before the sibling step, so the siblings of the top itself are never listed.
            if (e == top) return true;
            if (kernel_tree_step(e, kNextSibling, next)) {
                e = next;
                break;
            }
            if (!kernel_tree_step(e, kOwner, next)) return broken_tree();
            e = next;
        }
    }
}

}  // namespace

// Reads the box from words 3 to 6 of the picture's record, counted from its position. An unknown
// picture is an error and leaves the box untouched.
bool GKPCBX(int32_t picture, std::array<float, 4>& box) {
    const int32_t position = picture_record(picture);
    if (position == 0) {
        store_error(store_code::kNoPicture, kKernelFatal);
        return false;
    }
    for (int32_t i = 0; i < 4; ++i) {
        box[static_cast<std::size_t>(i)] =
            std::bit_cast<float>(element_word(picture_store().picture_table, position + 3 + i));
    }
    return true;
}

// Appends the path from the picture down to the element. With extra below 0 it writes a 0 and the
// bare handles. Otherwise each entry is a frame of handle, five flags, transform and extra zero
// words, holding what has accumulated down to that segment.
bool GKATCH(int32_t element, int32_t extra, const KernelTransform& base, int32_t list) {
    if (!is_segment(element)) return false;
    // The segments from the element up to its picture.
    std::vector<int32_t> path;
    int32_t e = element;
    for (;;) {
        path.push_back(e);
        int32_t owner = 0;
        if (!kernel_tree_step(e, kOwner, owner)) return broken_tree();
        if (HQTYPE(owner) == kPictureType) break;
        if (HQTYPE(owner) != kSegmentType) return broken_tree();
        e = owner;
    }
    // Collected upwards but needed from the top, since flags and transforms build up from owner to
    // child.
    std::reverse(path.begin(), path.end());
    if (extra < 0) {
        HPUTI1(list, HQLNIR(list) + 1, 0);
        for (const int32_t segment : path) HPUTI1(list, HQLNIR(list) + 1, segment);
        return true;
    }
    std::array<int32_t, kFrameFlags> flags{1, 1, 0, 0, 0};
    KernelTransform t = base;
    auto append = [&](int32_t handle) {
        std::vector<int32_t> frame{handle};
        frame.insert(frame.end(), flags.begin(), flags.end());
        for (const float r : t) frame.push_back(std::bit_cast<int32_t>(r));
        frame.resize(frame.size() + static_cast<std::size_t>(extra), 0);
        HPUTIA(list, HQLNIR(list) + 1, frame, static_cast<int32_t>(frame.size()));
    };
    // The first frame has handle 0 and holds the starting state, before any segment has had its
    // effect.
    append(0);
    for (const int32_t segment : path) {
        const SegmentAttributes own = [&] {
            SegmentAttributes a;
            GKELAT(segment, 1, a);
            return a;
        }();
        // The first two flags need every segment's consent, while one segment is enough to set the
        // other three. Visible values 1, 0, 1 down a path give 1, 0, 0.
        flags[0] = flags[0] & own.visible;
        flags[1] = flags[1] & own.detectable;
        flags[2] = flags[2] | own.highlighted;
        flags[3] = flags[3] | own.erasable;
        flags[4] = flags[4] | own.blanking;
        // The own transform of GKELAT starts from the default transform,
        // which is the identity the store's segments are drawn with.
        GKTRCM(t, own.transform, t);
        append(segment);
    }
    return true;
}

float GKPCNO() { return static_cast<float>(picture_number_of(picture_store().current_picture)); }

// Gives the open segment, group number and element ordinal, not word positions. All three are 0
// without a current group, and the last alone is 0 without a current element.
void GKEDPS(std::array<int32_t, 3>& position) {
    const PictureStoreState& s = picture_store();
    position = {0, 0, 0};
    if (s.open_segment == 0 || s.current_group == 0) return;
    position[0] = s.open_segment;
    position[1] = number_field(element_word(s.open_segment, s.header_length + s.current_group));
    if (s.current_element != 0) position[2] = element_ordinal(s.open_segment, s.current_group, s.current_element);
}

// Answers 0 both for an element that does not exist and for a link that leads nowhere.
int32_t GKLINK(int32_t element, int32_t link) {
    int32_t related = 0;
    if (!HQEXST(element) || !kernel_tree_step(element, link, related)) return 0;
    return related;
}

// True for the open segment itself and for everything above it; the search climbs from the open
// segment by owner.
bool GKISAN(int32_t element) {
    for (int32_t e = picture_store().open_segment; e != 0 && HQEXST(e);) {
        if (e == element) return true;
        int32_t owner = 0;
        if (!kernel_tree_step(e, kOwner, owner)) return false;
        e = owner;
    }
    return false;
}

bool GKELPC(int32_t element, int32_t& picture) {
    picture = 0;
    for (int32_t e = element; HQEXST(e);) {
        if (HQTYPE(e) == kPictureType) {
            picture = picture_number_of(e);
            // A picture element without a picture number counts as a broken tree, as does a climb
            // that ends before reaching a picture.
            return picture != 0 || broken_tree();
        }
        int32_t owner = 0;
        if (!kernel_tree_step(e, kOwner, owner)) break;
        e = owner;
    }
    return broken_tree();
}

bool GKPCLS(int32_t picture, int32_t list) {
    const int32_t position = picture_record(picture);
    if (position == 0) {
        store_error(store_code::kNoPicture, kKernelFatal);
        return false;
    }
    // Word 2 of the picture's record holds the element at the top of its tree.
    return list_subtree(element_word(picture_store().picture_table, position + 2), list);
}

// A missing element answers false without an error report.
bool GKELLS(int32_t element, int32_t list) { return HQEXST(element) && list_subtree(element, list); }

}  // namespace krv
