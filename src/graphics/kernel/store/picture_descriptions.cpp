// Navigation in the words of a segment.
#include "graphics/kernel/store/picture_descriptions.h"

#include <algorithm>

#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// The words of a segment and its header length, read once per walk.
struct SegmentView {
    // A view of the element's own words, not a copy, so it must not be used after the element
    // changes size.
    std::span<const int32_t> words;
    int64_t header = 0;

    explicit SegmentView(int32_t segment) : words(HQIXIR(segment)) {
        header = words.empty() ? 0 : record_length(words[0]);
    }
    int64_t size() const { return static_cast<int64_t>(words.size()); }
    // Word index i, 1-based.
    int32_t at(int64_t i) const { return words[static_cast<std::size_t>(i - 1)]; }
};

// The length of the group at a position when it lies whole inside the
// element, else 0.
int32_t intact_group_length(const SegmentView& v, int64_t position) {
    // Positions count from 1 behind the segment header: with a header of 8 words, position 1 is
    // word 9. A group of 4 words there needs a segment of at least 12.
    const int64_t index = v.header + position;
    if (position < 1 || index > v.size()) return 0;
    const int32_t length = record_length(v.at(index));
    if (length < 1 || index - 1 + length > v.size()) return 0;
    return length;
}

}  // namespace

SegmentBlocks segment_blocks(int32_t segment) {
    const std::span<const int32_t> words = HQIXIR(segment);
    SegmentBlocks b;
    if (words.empty()) return b;
    const int32_t header = words[0];
    const auto n = static_cast<int32_t>(words.size());
    // The optional blocks follow the first word in a fixed order, each present one pushing the
    // next along. With both the transform and the four words, they start at 2 and 8, and user data
    // would start at 12.
    int32_t at = 2;
    if ((header & segment_flag::kTransform) != 0) {
        b.transform = at;
        at += 6;
    }
    if ((header & segment_flag::kFourWords) != 0) {
        b.four_words = at;
        at += 4;
    }
    if ((header & segment_flag::kUserData) != 0 && at <= n) {
        b.user_data = at;
        // The block's first word is its length. Taking at least 1 counts that word itself and
        // keeps a zero or negative length from moving the position backwards.
        b.user_length = std::max(words[static_cast<std::size_t>(at - 1)], 1);
        at += b.user_length;
    }
    if ((header & segment_flag::kArea) != 0 && at <= n) {
        b.area = at;
        b.area_length = std::max(words[static_cast<std::size_t>(at - 1)], 1);
    }
    return b;
}

int32_t segment_header_length(int32_t segment) {
    const std::span<const int32_t> words = HQIXIR(segment);
    return words.empty() ? 0 : record_length(words[0]);
}

// A number without a match answers -1 when positive; when negative it answers the position of the
// last intact group, or 0 if there is none. The walk ends at the first group that is not whole, so
// groups behind it are not found.
int32_t find_group(int32_t segment, int32_t number) {
    if (number == 0) return 0;
    const SegmentView v(segment);
    int64_t last = 0;
    for (int64_t position = 1;;) {
        const int32_t length = intact_group_length(v, position);
        if (length == 0) break;
        if (number_field(v.at(v.header + position)) == number) return static_cast<int32_t>(position);
        last = position;
        position += length;
    }
    return number > 0 ? -1 : static_cast<int32_t>(last);
}

// Offsets count from the group's own first word, so its records begin at 1. In a group of 10 words
// with records of 4 and 5, ordinal 2 gives offset 5, ordinal 3 gives -1, and a negative ordinal
// gives the last record, 5.
int32_t find_element(int32_t segment, int32_t position, int32_t ordinal) {
    if (ordinal == 0 || position == 0) return 0;
    const SegmentView v(segment);
    const int32_t group_length = intact_group_length(v, position);
    const int64_t group = v.header + position;
    int32_t count = 0;
    int32_t last = 0;
    for (int32_t offset = 1; offset < group_length;) {
        const int32_t length = record_length(v.at(group + offset));
        if (length < 1 || offset + length > group_length) break;
        if (++count == ordinal) return offset;
        last = offset;
        offset += length;
    }
    return ordinal > 0 ? -1 : last;
}

// The inverse of find_element: in that same group offset 5 gives 2, while offset 3, inside a
// record, gives 0.
int32_t element_ordinal(int32_t segment, int32_t position, int32_t offset) {
    const SegmentView v(segment);
    const int32_t group_length = intact_group_length(v, position);
    const int64_t group = v.header + position;
    int32_t count = 0;
    for (int32_t at = 1; at < group_length && at <= offset;) {
        const int32_t length = record_length(v.at(group + at));
        if (length < 1 || at + length > group_length) break;
        ++count;
        if (at == offset) return count;
        at += length;
    }
    return 0;
}

int32_t group_record_count(int32_t segment, int32_t position) {
    // The ordinal of the last record is the count, so both walks must stop at the same broken
    // record, as they do now.
    const int32_t last = find_element(segment, position, -1);
    return last == 0 ? 0 : element_ordinal(segment, position, last);
}

void rewrite_prns(int32_t segment, int32_t first, int32_t end, std::span<const int32_t> triples) {
    const std::span<int32_t> words = HQIXIR(segment);
    // Here indexes count from the segment's first word, header included, and end is exclusive; the
    // bound is cut to one past the last word.
    const int64_t stop = std::min<int64_t>(end, static_cast<int64_t>(words.size()) + 1);
    for (int64_t i = first; i >= 1 && i < stop;) {
        int32_t& header = words[static_cast<std::size_t>(i - 1)];
        const int32_t length = record_length(header);
        if (length < 1) return;
        if (plain_group(header)) {
            // A plain group is entered by stepping over its header word only, so the records
            // inside it are visited. Outline and area groups are skipped whole and keep their
            // numbers.
            ++i;
            continue;
        }
        if (outline_group(header) || area_group(header)) {
            i += length;
            continue;
        }
        const int32_t klass = record_class(header);
        for (std::size_t t = 0; t + 2 < triples.size(); t += 3) {
            // A triple is class, old number (0 matches any) and new number. The first match ends
            // the search, so a number just written is not matched again by a later triple.
            if (triples[t] == klass && (triples[t + 1] == 0 || triples[t + 1] == number_field(header))) {
                header = with_number(header, triples[t + 2]);
                break;
            }
        }
        i += length;
    }
}

int32_t primitive_count(int32_t klass, int32_t length) {
    switch (klass) {
        case kMarkerClass:
        case kFilledPolylineClass:
        case kBlankingPolylineClass:
            // Two words each after one leading word: a length of 9 gives 4. The division drops an
            // incomplete remainder.
            return (length - 1) / 2;
        case kPolylineClass:
            return (length - 3) / 2;
        case kPolyconicClass:
            return (length - 3) / 5;
        case kFilledPolyconicClass:
        case kBlankingPolyconicClass:
            // One more than for an open polyconic of the same length: 13 words give 3 here and 2
            // there.
            return (length - 3) / 5 + 1;
        default:
            return 0;
    }
}

// The blanking classes are not listed and so answer 0, like any other class without a bundle.
int32_t bundle_kind(int32_t klass) {
    switch (klass) {
        case kTextClass:
            return 1;
        case kMarkerClass:
            return 2;
        case kPolylineClass:
        case kPolyconicClass:
            return 3;
        case kFilledPolylineClass:
        case kFilledPolyconicClass:
            return 4;
        default:
            return 0;
    }
}

}  // namespace krv
