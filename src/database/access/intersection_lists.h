#pragma once
// The intersection-point lists of branches: the ordered points and planes the
// router lays a branch's route through, kept as one list of at most 2,000
// words in four 500-word integer arrays of the branch. Word 1 is the list's
// total length (2 when empty), word 2 the number of entries; each entry is a
// length word and that many words, the first its type (101 point, 103 plane),
// the rest tag words and counted items (compiled identifiers, positions,
// directions and expressions, each with its own length as its first word).
//
// Positions count from 1 as the stored list does: entry 1's length word is
// at position 3. The list is stored data, so every walk keeps to the words
// the total length covers: a length word below 1, or an entry or item that
// would run past them, is answered with 565 and nothing outside is read.
// Statuses are messages of module 2. All but QROFCN work on the kernel's
// current element, which the caller has made the branch.
// Implemented in krvgetattlib/intersection_list_store.cpp,
// intersection_list_fields.cpp and intersection_list_text.cpp.
#include <cstdint>
#include <span>

namespace krv {

inline constexpr int32_t kIntersectionListWords = 2000;
using IntersectionList = std::span<int32_t, kIntersectionListWords>;
using IntersectionListIn = std::span<const int32_t, kIntersectionListWords>;

namespace intersection {
inline constexpr int32_t kPoint = 101;
inline constexpr int32_t kPlane = 103;
inline constexpr int32_t kEndOfDirections = 104;
inline constexpr int32_t kAfter = 106;
inline constexpr int32_t kNoAfter = 108;
inline constexpr int32_t kDirection = 109;
inline constexpr int32_t kOfElement = 111;
inline constexpr int32_t kFixed = 112;
inline constexpr int32_t kInfinite = 113;
inline constexpr int32_t kLast = 114;
inline constexpr int32_t kOffset = 115;
inline constexpr int32_t kAtElement = 116;
// The rooms of the copied items.
inline constexpr int32_t kValueItemWords = 1000;     // positions, directions, expressions
inline constexpr int32_t kIdentifierItemWords = 500;  // element identifiers
}  // namespace intersection

// Reads the current element's list; a branch without one reads as [2, 0].
// Status 0.
void RDINCO(IntersectionList list, int32_t& status);
// Writes the list to the current element: part 1 always, the later parts as
// far as the total length reaches. Status 0, or the first refused put's
// reason, with no later part written.
void WRINCO(IntersectionListIn list, int32_t& status);
// The number of entries; 563 when the current element is no branch.
void QIPNUM(int32_t& count, int32_t& status);
// Reads the list and finds entry i's length word; 565 when the entry lies
// beyond the list.
void QIPCOU(int32_t entry, IntersectionList list, int32_t& position, int32_t& status);
// The type of entry i: 101 or 103; 564 (insert 1 the count) for an entry
// number outside 1 to the count.
void QIPTYP(int32_t entry, int32_t& type, int32_t& status);

// The fields of point entry i (566 for a plane). Items are copied whole
// into the outputs, whose first word is 0 for an absent item; 522 when one
// does not fit its output (positions and directions 1,000 words, element
// identifiers 500, or the output's size when smaller). The after tag comes
// back as stored (106 or 108), its identifier only with 106.
void QIPPNS(int32_t entry, std::span<int32_t> position, bool& has_direction, std::span<int32_t> direction,
            bool& has_leave, std::span<int32_t> leave, int32_t& after_tag, std::span<int32_t> after, bool& fixed,
            bool& at_element, std::span<int32_t> element, int32_t& status);
// The fields of plane entry i (566 for a point): an element plane's
// identifier or a value plane's three items, then as for points, with the
// last identifier and the offset expression.
void QIPPLS(int32_t entry, bool& of_element, std::span<int32_t> element, std::span<int32_t> first,
            std::span<int32_t> second, std::span<int32_t> third, int32_t& after_tag, std::span<int32_t> after,
            bool& infinite, bool& fixed, std::span<int32_t> last, std::span<int32_t> offset, int32_t& status);

// Where a field sits, for changes in place: the position of a point entry's
// after identifier, and of an element plane's last identifier, the entry's
// length word at p; 565 when the field is not there.
void QIPAFT(int32_t p, IntersectionListIn list, int32_t& position, int32_t& status);
void QIPLST(int32_t p, IntersectionListIn list, int32_t& position, int32_t& status);

// The element's list as router command text, one character a word, at
// most 1,000 characters, each line ended by a line feed; empty for a list
// without entries. The status is that of the last entry read; an entry
// whose fields cannot be read is left out. The current element is kept.
void QROFCN(std::span<const int32_t, 2> element, std::span<int32_t> text, int32_t& length, int32_t& status);

}  // namespace krv
