// GKELAT: the own or effective attributes and transform of a segment.
#include <bit>

#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/kernel_tree.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "graphics/kernel/store/store_errors.h"
#include "graphics/kernel/store/picture_store.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// The mode that climbs through the owners; every other mode stops after the first segment.
constexpr int32_t kEffective = 2;

}  // namespace

// Climbs from the element while it finds segments. Visible and detectable are only ever cleared on
// the way, the other flags only set, so one invisible owner hides everything nested in it and one
// highlighted owner highlights it. An element that is no segment answers true with the starting
// values.
bool GKELAT(int32_t element, int32_t mode, SegmentAttributes& a) {
    a = SegmentAttributes{};
    a.transform = kernel_state().default_transform;
    for (int32_t segment = element; HQEXST(segment) && HQTYPE(segment) == kSegmentType;) {
        const std::span<const int32_t> words = HQIXIR(segment);
        const int32_t header = words.empty() ? 0 : words[0];
        if ((header & segment_flag::kVisible) == 0) a.visible = 0;
        if ((header & segment_flag::kDetectable) == 0) a.detectable = 0;
        if ((header & segment_flag::kHighlighted) != 0) a.highlighted = 1;
        if ((header & segment_flag::kErasable) != 0) a.erasable = 1;
        if ((header & segment_flag::kBlanking) != 0) a.blanking = 1;
        // The flag alone is not enough: the six reals are read from words 2 to 7, so a shorter
        // segment counts as having no transform.
        if ((header & segment_flag::kTransform) != 0 && words.size() >= 7) {
            a.has_transform = 1;
            KernelTransform own{};
            for (std::size_t i = 0; i < 6; ++i) own[i] = std::bit_cast<float>(words[1 + i]);
            GKTRCM(own, a.transform, a.transform);
        }
        if (mode != kEffective) return true;
        int32_t owner = 0;
        // A segment is expected to have an owner, and the climb ends normally only on an owner
        // that is no segment.
        if (!kernel_tree_step(segment, kOwner, owner)) {
            GKERR(store_code::kBrokenTree, kKernelFatal, "CPS");
            return false;
        }
        segment = owner;
    }
    return true;
}

}  // namespace krv
