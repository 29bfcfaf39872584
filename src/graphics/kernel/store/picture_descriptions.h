#pragma once
// The words of a segment: a header record (flags, header length, the blocks
// that follow it), then primitive groups, each a header word and primitive
// records. Every record begins with its length in bits 0 to 13. Positions of
// groups count from the end of the segment header (the first group at 1),
// offsets of records from their group's header word (the first record at 1).
// Walks follow the length words and end as "not found" at a length below 1
// or one running past the element.
// Implemented in picture_descriptions.cpp, segment_attributes.cpp.
#include <cstdint>
#include <span>

#include "graphics/kernel/geometry/kernel_geometry.h"

namespace krv {

namespace segment_flag {
enum : int32_t {
    kVisible = 0x4000,
    kDetectable = 0x8000,
    kUserData = 0x10000,
    kTransform = 0x20000,
    kFourWords = 0xC0000,
    kMaster = 0x100000,
    kArea = 0x200000,
    kHighlighted = 0x400000,
    kErasable = 0x800000,
    kBlanking = 0x1000000,
};
}

inline constexpr int32_t kLengthMask = 0x3FFF;
inline constexpr int32_t kLongestGroup = 16383;
inline constexpr int32_t kLongestUserData = 15999;
inline constexpr int32_t kSegmentClass = 14;
inline constexpr int32_t kNewSegmentHeader = 0x7000C001;
inline constexpr int32_t kPlainGroupBase = 0x78000000;
inline constexpr int32_t kInstanceHeader = 0x30000009;
inline constexpr int32_t kInstanceLength = 9;
inline constexpr int32_t kTextRecordWords = 11;
inline constexpr int32_t kMasterRecordWords =
    4;  // in the words of a picture  // header, text box, placement before the text

// Primitive classes.
enum PrimitiveClass : int32_t {
    kTextClass = 1,
    kMarkerClass,
    kPolylineClass,
    kPolyconicClass,
    kFilledPolylineClass,
    kInstanceClass,
    kFilledPolyconicClass,
    kBlankingPolylineClass,
    kBlankingPolyconicClass,
};

constexpr int32_t record_length(int32_t header) { return header & kLengthMask; }
constexpr int32_t record_class(int32_t header) {
    return static_cast<int32_t>((static_cast<uint32_t>(header) >> 27) & 0xF);
}
constexpr int32_t header_class(int32_t header) { return static_cast<int32_t>(static_cast<uint32_t>(header) >> 27); }
constexpr int32_t number_field(int32_t header) { return (header >> 14) & 0x1FFF; }
constexpr int32_t with_number(int32_t header, int32_t number) {
    return (header & ~(0x1FFF << 14)) | ((number & 0x1FFF) << 14);
}
constexpr int32_t with_length(int32_t header, int32_t length) {
    return (header & ~kLengthMask) | (length & kLengthMask);
}
constexpr int32_t plain_group_header(int32_t number, int32_t length) {
    return kPlainGroupBase | ((number & 0x1FFF) << 14) | (length & kLengthMask);
}
constexpr int32_t primitive_header(int32_t klass, int32_t prn, int32_t length) {
    return (klass << 27) | ((prn & 0x1FFF) << 14) | (length & kLengthMask);
}
// Group header forms: 15 plain; 16 to 23 outline; 24 to 31 area.
constexpr bool plain_group(int32_t header) { return header_class(header) == 15; }
constexpr bool outline_group(int32_t header) { return header_class(header) >= 16 && header_class(header) <= 23; }
constexpr bool area_group(int32_t header) { return header_class(header) >= 24; }

// Where the header blocks of a segment lie (word indices, 0 when absent).
struct SegmentBlocks {
    int32_t transform = 0;
    int32_t four_words = 0;
    int32_t user_data = 0;
    int32_t user_length = 0;  // the block's words, its count word included
    int32_t area = 0;
    int32_t area_length = 0;
};
SegmentBlocks segment_blocks(int32_t segment);

// The segment's header length (word 1, bits 0 to 13).
int32_t segment_header_length(int32_t segment);
// The word index of the group at a position.
inline int32_t group_word(int32_t segment, int32_t position) { return segment_header_length(segment) + position; }

// The group lookup: 0 for number 0; the position of the first group whose
// number field equals the number; otherwise -1 for a positive number and the
// last group's position (0 without groups) for a negative one.
int32_t find_group(int32_t segment, int32_t number);
// The element lookup in the group at a position: 0 for ordinal or position
// 0; the offset of the record with that ordinal; otherwise -1 for a positive
// ordinal and the last record's offset (0 in an empty group) for a negative one.
int32_t find_element(int32_t segment, int32_t position, int32_t ordinal);
// The ordinal of the record at an offset of the group (1 for the first), 0
// when no record begins there.
int32_t element_ordinal(int32_t segment, int32_t position, int32_t offset);
// The number of records of the group at a position.
int32_t group_record_count(int32_t segment, int32_t position);

// Rewrites the PRNs of the records that begin from word first up to (not
// including) word end by triples
// (class, old PRN or 0 for any, new PRN); plain group headers are stepped
// over, outline and area groups skipped whole.
void rewrite_prns(int32_t segment, int32_t first, int32_t end, std::span<const int32_t> triples);

// The count that queries report for a record of a class and length.
int32_t primitive_count(int32_t klass, int32_t length);
// The bundle kind of a class: 1 text, 2 marker, 3 linear, 4 fill, 0 none.
int32_t bundle_kind(int32_t klass);

// The attributes of a segment, own (mode 1) or effective (mode 2): visible and
// detectable when every segment up the owners has them, the others when any
// has them; the transform the product from the kernel's default transform.
// A broken owner chain is error 30 (severity 4).
struct SegmentAttributes {
    int32_t visible = 1;
    int32_t detectable = 1;
    int32_t highlighted = 0;
    int32_t erasable = 0;
    int32_t blanking = 0;
    int32_t has_transform = 0;
    KernelTransform transform = kIdentityTransform;
};
bool GKELAT(int32_t element, int32_t mode, SegmentAttributes& attributes);

}  // namespace krv
