// The entries of the walk: from a picture number, a position, an element
// or the edit range of the open segment.
#include <array>

#include "graphics/kernel/interface/kernel_errors.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "graphics/kernel/store/picture_store.h"
#include "graphics/kernel/store/picture_traversal.h"
#include "graphics/kernel/store/store_common.h"
#include "graphics/kernel/store/store_errors.h"
#include "system/memory/memory_areas.h"

namespace krv {

// An unknown picture number is a fatal error here, whereas GKTRPS returns silently when its
// segment, group or element is not found.
void GKTRPC(const TraversalVisitor& visitor, int32_t picture) {
    const int32_t position = picture_record(picture);
    if (position == 0) return store_error(store_code::kNoPicture, kKernelFatal);
    walk_picture_element(visitor, element_word(picture_store().picture_table, position + 2));
}

// Takes a segment, a group number and an element number, where 0 means the whole of the level
// above. find_group() counts from the end of the segment header and find_element() from the
// group's header word. With header length 6, group 10 and offset 3 the record is at word 19.
void GKTRPS(const TraversalVisitor& visitor, const std::array<int32_t, 3>& position, int32_t link) {
    const int32_t segment = position[0];
    if (!is_segment(segment)) return;
    if (position[1] == 0) {
        const std::array<int32_t, 2> arguments{segment, link};
        return GKTRAV(visitor, 1, arguments);
    }
    const int32_t group = find_group(segment, position[1]);
    if (group < 1) return;
    const int32_t header = segment_header_length(segment);
    if (position[2] == 0) {
        const std::array<int32_t, 2> arguments{segment, header + group};
        return GKTRAV(visitor, 3, arguments);
    }
    const int32_t offset = find_element(segment, group, position[2]);
    if (offset < 1) return;
    const int32_t word = header + group + offset;
    // The same word as first and last visits this one record.
    const std::array<int32_t, 3> arguments{segment, word, word};
    GKTRAV(visitor, 4, arguments);
}

void GKTREL(const TraversalVisitor& visitor, int32_t element, int32_t link) {
    const std::array<int32_t, 2> arguments{element, link};
    GKTRAV(visitor, 2, arguments);
}

// Walks the open segment's current group from behind element from up to and including element to.
// With the group header at word 16, from at offset 3 with length 4 and to at offset 12, the range
// is words 23 to 28. The group header lies outside it, so no O or P is reported.
void GKTRED(const TraversalVisitor& visitor, int32_t from, int32_t to) {
    const PictureStoreState& s = picture_store();
    const int32_t segment = s.open_segment;
    if (to == 0 || !is_segment(segment) || s.current_group == 0) return;
    const int32_t group_word = s.header_length + s.current_group;
    // When from is 0 or less the range begins with the first record of the group.
    int32_t first = group_word + 1;
    if (from > 0) {
        const int32_t offset = find_element(segment, s.current_group, from);
        if (offset < 1) return;
        first = group_word + offset + record_length(element_word(segment, group_word + offset));
    }
    const int32_t last = find_element(segment, s.current_group, to);
    if (last < 1) return;
    const std::array<int32_t, 3> arguments{segment, first, group_word + last};
    // If from lies behind to, first exceeds last and GKTRAV returns without a visit.
    GKTRAV(visitor, 4, arguments);
}

void GKTRTR(const TraversalVisitor& visitor, int32_t element, int32_t link) {
    const std::array<int32_t, 2> arguments{element, link};
    GKTRAV(visitor, 1, arguments);
}

// Answers whether the visitor let the element be entered. Its records are walked, its children are
// not.
bool GKTREM(const TraversalVisitor& visitor, int32_t element, int32_t link) {
    return walk_entering(visitor, element, link);
}

void GKTRGR(const TraversalVisitor& visitor, int32_t element, int32_t group_word) {
    const std::array<int32_t, 2> arguments{element, group_word};
    GKTRAV(visitor, 3, arguments);
}

void GKTRPR(const TraversalVisitor& visitor, int32_t element, int32_t first, int32_t last) {
    const std::array<int32_t, 3> arguments{element, first, last};
    GKTRAV(visitor, 4, arguments);
}

}  // namespace krv
