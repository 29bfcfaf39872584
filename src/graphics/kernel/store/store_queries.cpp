// GKCPS2 class 1: the queries of the current position, segments, primitives,
// masters, picture bounds and text extents.
#include <algorithm>
#include <bit>
#include <vector>

#include "graphics/kernel/geometry/kernel_texts.h"
#include "graphics/kernel/geometry/text_layout.h"
#include "graphics/kernel/interface/kernel_records.h"
#include "graphics/kernel/interface/kernel_state.h"
#include "graphics/kernel/interface/kernel_tree.h"
#include "graphics/kernel/store/picture_descriptions.h"
#include "graphics/kernel/store/store_class1.h"
#include "graphics/kernel/store/store_common.h"
#include "graphics/kernel/store/store_errors.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Answers questions about the store without changing its segments or its current position.
// store_query picks the function, which takes its arguments from ints and reals and writes the
// answer back into the same spans, or into result elements that the caller names. Records are
// found through record_at, which turns segment, group number and ordinal into a word index.
// Several queries set a "not found" answer first and replace it only on success, so their early
// returns need no further clean-up.
constexpr int32_t kBySegment = 2;
constexpr int32_t kFromPicture = 2;

bool no_segment() {
    store_error(store_code::kNoSegment, kKernelFails);
    return false;
}

void current_position(std::span<int32_t> ints) {
    const PictureStoreState& s = picture_store();
    arg(ints, 1) = picture_number_of(s.current_picture);
    arg(ints, 2) = s.open_segment;
    // current_group is a word offset, so the group's number has to be read from its header.
    // Without a group the answer is 0.
    arg(ints, 3) = s.open_segment == 0 || s.current_group == 0
                       ? 0
                       : number_field(element_word(s.open_segment, s.header_length + s.current_group));
    arg(ints, 4) = s.open_segment == 0 || s.current_element == 0
                       ? 0
                       : element_ordinal(s.open_segment, s.current_group, s.current_element);
}

void relative(std::span<int32_t> ints) {
    int32_t start = 0;
    if (arg(ints, 1) == kFromPicture) {
        const int32_t position = picture_record(arg(ints, 2));
        if (position != 0) start = element_word(picture_store().picture_table, position + 2);
    } else {
        start = segment_argument(ints, 2);
    }
    const int32_t relation = arg(ints, 3);
    int32_t reached = 0;
    // Set before the tests, so that every early return answers 0.
    arg(ints, 4) = 0;
    // The element must exist before the tree is stepped from it, which also covers a number passed
    // in by the caller.
    if (start == 0 || !HQEXST(start) || relation < kLastSibling || relation > kOwner ||
        !kernel_tree_step(start, relation, reached)) {
        return;
    }
    // The sign tells the two kinds apart: a segment comes back as its positive element number, a
    // picture as its negated number. An element of another type, such as the picture table, leaves
    // the 0.
    if (HQTYPE(reached) == kSegmentType) {
        arg(ints, 4) = reached;
    } else if (HQTYPE(reached) == kPictureType) {
        arg(ints, 4) = -picture_number_of(reached);
    }
}

void segment_attribute(std::span<int32_t> ints) {
    const int32_t segment = segment_argument(ints, 1);
    if (!is_segment(segment)) return (void)no_segment();
    SegmentAttributes a;
    if (!GKELAT(segment, arg(ints, 2), a)) return;
    const int32_t values[] = {a.visible, a.detectable, a.highlighted, a.erasable, a.blanking};
    const int32_t attribute = arg(ints, 3);
    // Attributes are numbered from 1, visible, to 5, blanking; for another number word 4 stays
    // unchanged.
    if (attribute >= 1 && attribute <= 5) arg(ints, 4) = values[attribute - 1];
}

void segment_transform(std::span<int32_t> ints, std::span<float> reals) {
    const int32_t segment = segment_argument(ints, 2);
    arg(ints, 1) = 0;
    if (!is_segment(segment)) return (void)no_segment();
    SegmentAttributes a;
    // Without a transform word 1 stays 0 and the reals are not touched, so callers have to look at
    // word 1 first.
    if (!GKELAT(segment, arg(ints, 3), a) || a.has_transform == 0) return;
    arg(ints, 1) = 1;
    for (int32_t i = 1; i <= 6; ++i) arg(reals, i) = a.transform[static_cast<std::size_t>(i - 1)];
}

void user_data(std::span<int32_t> ints) {
    const int32_t segment = segment_argument(ints, 1);
    const int32_t result = arg(ints, 4);
    // Emptied before the segment is checked, so that an error cannot leave words of an earlier
    // query in the result.
    HLENIR(result, 0);
    if (!is_segment(segment)) return (void)no_segment();
    const SegmentBlocks blocks = segment_blocks(segment);
    if (blocks.user_data == 0) return;
    const int32_t held = blocks.user_length - 1;
    // The full amount held is reported, even when fewer words are copied.
    arg(ints, 5) = held;
    const int32_t first = std::max(arg(ints, 2), 1);
    // With 10 words held, first 8 and 5 requested, 3 are copied. A first beyond the end gives zero
    // or less, and nothing is copied.
    const int32_t count = std::min(arg(ints, 3), held - first + 1);
    if (count > 0) HCPYIR(result, 1, segment, blocks.user_data + first, count);
}

// The record that a segment, group number and ordinal name; its word index,
// 0 after an error.
int32_t record_at(int32_t segment, int32_t number, int32_t ordinal) {
    if (!is_segment(segment)) {
        no_segment();
        return 0;
    }
    const int32_t group = find_group(segment, number);
    // Group 0, which open_at accepts as a position, is refused here because it holds no record;
    // the same goes for element 0.
    if (group < 1) {
        store_error(store_code::kNoGroup, kKernelFails);
        return 0;
    }
    const int32_t offset = find_element(segment, group, ordinal);
    if (offset < 1) {
        store_error(store_code::kNoElement, kKernelFails);
        return 0;
    }
    // Adds the three offsets into a 1-based word of the segment: header length 8, group 1 and
    // element 1 give word 10, behind the group header at word 9.
    return segment_header_length(segment) + group + offset;
}

void primitive_attributes(std::span<int32_t> ints) {
    const int32_t segment = arg(ints, 1);
    const int32_t index = record_at(segment, arg(ints, 2), arg(ints, 3));
    if (index == 0) return;
    const int32_t header = element_word(segment, index);
    const int32_t klass = record_class(header);
    const int32_t length = record_length(header);
    arg(ints, 5) = klass;
    // An instance record has no number to report from its header, so the answer is 0.
    arg(ints, 6) = bundle_kind(klass);
    arg(ints, 7) = klass == kInstanceClass ? 0 : number_field(header);
    int32_t count = primitive_count(klass, length);
    // For text the count comes from GKTXCN, which goes through the stored string, and not from the
    // record length. Only the count is used; the one-character array just fills the buffer
    // parameter.
    if (klass == kTextClass && length > kTextRecordWords) {
        std::array<char, 1> unused{};
        GKTXCN(segment, index + kTextRecordWords, length - kTextRecordWords, arg(ints, 4), 0, count, unused);
    }
    arg(ints, 8) = count;
}

void primitive_data(std::span<int32_t> ints) {
    arg(ints, 1) = 0;
    const int32_t integers = arg(ints, 6);
    const int32_t reals = arg(ints, 7);
    // Both results are emptied first, so a class that fills only one of them leaves the other
    // empty.
    HLENIR(integers, 0);
    HLENIR(reals, 0);
    const int32_t expected = arg(ints, 2);
    if (expected < 1 || expected > 9) return (void)no_segment();
    const int32_t segment = arg(ints, 3);
    const int32_t index = record_at(segment, arg(ints, 4), arg(ints, 5));
    if (index == 0) return;
    const int32_t header = element_word(segment, index);
    const int32_t length = record_length(header);
    // The caller names the class it expects, since the class decides how the words are split
    // between the two results.
    if (record_class(header) != expected) {
        store_error(store_code::kWrongClass, kKernelFails);
        return;
    }
    if (expected == kTextClass) {
        if (length > kTextRecordWords)
            HCPYIR(integers, 1, segment, index + kTextRecordWords, length - kTextRecordWords);
        // Offset 5 skips the header and the four box words, so the placement is returned and the
        // box is not.
        HCPYIR(reals, 1, segment, index + 5, std::min(6, length - 5));
    } else if (expected == kInstanceClass) {
        HCPYIR(integers, 1, segment, index + 1, std::min(2, length - 1));
        // A shorter record has no transform, and only its name words are returned. In a full one
        // the six reals follow the header and the two name words.
        if (length >= kInstanceLength) HCPYIR(reals, 1, segment, index + 3, 6);
    } else if (length > 1) {
        // The other classes are copied whole behind their header word, as output_primitive stored
        // them.
        HCPYIR(reals, 1, segment, index + 1, length - 1);
    }
    // Set last, so that each failure above leaves the 0 from the start.
    arg(ints, 1) = 1;
}

// Works both ways: with kBySegment in word 2 it finds the name of a segment, otherwise the segment
// of a name. Not being a master and an unknown name are plain answers of 0, not errors.
void segment_master(std::span<int32_t> ints) {
    arg(ints, 1) = 0;
    if (arg(ints, 2) != kBySegment) {
        if (!store_has_pictures()) return store_error(store_code::kBrokenTree, kKernelFatal);
        const int32_t segment = find_master(arg(ints, 3), arg(ints, 4));
        if (segment == 0) return;
        arg(ints, 5) = segment;
        arg(ints, 1) = 1;
        return;
    }
    const int32_t segment = segment_argument(ints, 3);
    if (!is_segment(segment)) return (void)no_segment();
    if ((element_word(segment, 1) & segment_flag::kMaster) == 0) return;
    const int32_t picture = picture_above(segment);
    int32_t position = 0;
    // A master record is length, two name words and segment, so the search compares the word at
    // offset 3. A segment flagged as master but without a record means that tree and flags
    // disagree, which is reported as fatal.
    if (picture == 0 || !GKRFND(picture, 0, 3, segment, position))
        return store_error(store_code::kBrokenTree, kKernelFatal);
    arg(ints, 4) = element_word(picture, position + 1);
    arg(ints, 5) = element_word(picture, position + 2);
    arg(ints, 1) = 1;
}

void picture_bounds(std::span<int32_t> ints, std::span<float> reals) {
    const int32_t position = picture_record(arg(ints, 1));
    // An unknown picture is an error here, whereas define_bounds ignores it.
    if (position == 0) return store_error(store_code::kNoPicture, kKernelFails);
    for (int32_t i = 1; i <= 4; ++i) {
        arg(reals, i) = std::bit_cast<float>(element_word(picture_store().picture_table, position + 2 + i));
    }
}

void text_extent(std::span<int32_t> ints, std::span<float> reals) {
    KernelPlacement placement{};
    for (int32_t i = 1; i <= 6; ++i) placement[static_cast<std::size_t>(i - 1)] = arg(reals, i);
    const int32_t element = arg(ints, 1);
    int32_t code = 0;
    // GKTXEX below takes no text, so this layout has to succeed first.
    if (!GKTXLY(element, 1, HQLNIR(element), placement, kernel_state().default_transform, code)) {
        return store_error(code, kKernelFails);
    }
    TextExtent extent{};
    GKTXEX(extent);
    // The first six reals hold the placement, and the 14 extent values follow as reals 7 to 20, so
    // the caller's span needs room for 20.
    for (int32_t i = 0; i < 14; ++i) arg(reals, 7 + i) = extent[static_cast<std::size_t>(i)];
}

void primitive_total(std::span<int32_t> ints) {
    const int32_t segment = arg(ints, 2);
    if (!is_segment(segment)) return (void)no_segment();
    const int32_t group = find_group(segment, arg(ints, 3));
    // -1 means that the group was not found, which keeps it apart from a group with no records.
    arg(ints, 1) = group < 1 ? -1 : group_record_count(segment, group);
}

}  // namespace

// GKCPS2 calls this only for 18 to 29 and handles 28 itself.
void store_query(int32_t function, std::span<int32_t> ints, std::span<float> reals) {
    switch (function) {
        case 18:
            return current_position(ints);
        case 19:
            return relative(ints);
        case 20:
            return segment_attribute(ints);
        case 21:
            return segment_transform(ints, reals);
        case 22:
            return user_data(ints);
        case 23:
            return primitive_attributes(ints);
        case 24:
            return primitive_data(ints);
        case 25:
            return segment_master(ints);
        case 26:
            return picture_bounds(ints, reals);
        case 27:
            return text_extent(ints, reals);
        case 29:
            return primitive_total(ints);
        default:
            return;
    }
}

}  // namespace krv
