#pragma once
// The approvals of clashes, kept in the clash store beside the clash list:
// one record a key, an entry for each approval of the key with another
// (mirrored in the other's record), each with the box its element had when
// approved, so that moved elements can be found.
// Implemented in approvals.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// The words of an approval entry: the other key, the output mark, the
// approved code, the number (negative in the mirror) and six box reals.
inline constexpr int32_t kApprovalEntryWords = 11;

// Approves the pair for the code; status 0, 1 already approved with that
// code, 3 an element does not exist, 4 an element of the wrong type. With
// boxes_given the boxes are stored as given, else the present ones.
void CLAPP(std::span<const int32_t, 2> reference1, bool tube1, std::span<const int32_t, 2> reference2, bool tube2,
           int32_t code, bool boxes_given, std::span<const float, 6> box1, std::span<const float, 6> box2,
           int32_t& status);
// Clash number n of the clash list: its two keys and code; not_found 1
// when there is none.
void CLENUM(int32_t number, std::span<int32_t, 2> reference1, bool& tube1, std::span<int32_t, 2> reference2,
            bool& tube2, int32_t& code, int32_t& not_found);
// Re-approves approval n at the elements' present places.
void CLAPP2(int32_t number, int32_t& not_found);
// Re-approves every approval whose element moved.
void CLAREA();
// The next approval entry (record, first word) whose record's element
// moved: from the first record with start, else after the given entry.
// One walk at a time.
bool CLANXT(bool start, int32_t& record, int32_t& word);
// Removes every approval whose element moved, with its mirror.
void CLARM2();
// Removes approval n.
void CLARM3(int32_t number, int32_t& not_found);
// The approvals between any key of the first list and any of the second:
// approved[c - 1] for code c (1 to 29), approved[29] for code 0.
void CLATES(std::span<const std::array<int32_t, 2>> keys1, std::span<const std::array<int32_t, 2>> keys2,
            std::span<bool, 30> approved);
// The approvals in ascending number, one a call, for the save file: last
// is the number returned before (0 first); end when there are no more.
void CLAOUT(int32_t& last, std::span<int32_t, 2> reference1, bool& tube1, std::span<int32_t, 2> reference2,
            bool& tube2, int32_t& code, std::span<float, 6> box1, std::span<float, 6> box2, bool& end);
// Removes every approval of the pair.
void CLAREM(std::span<const int32_t, 2> reference1, bool tube1, std::span<const int32_t, 2> reference2, bool tube2,
            int32_t& not_found);
// The approvals in ascending number, one a call (last_number 0 before the
// first): both keys, the code and both boxes; end when none is left.
void CLAOUT(int32_t& last_number, std::span<int32_t, 2> reference1, bool& tube1, std::span<int32_t, 2> reference2,
            bool& tube2, int32_t& code, std::span<float, 6> box1, std::span<float, 6> box2, bool& end);
// The approvals of one element for the report, one a call, each marked as
// reported in the current series; with moved_only only those of which
// either element moved.
void CLAOU2(bool start, bool moved_only, std::span<const int32_t, 2> reference, bool tube,
            std::span<int32_t, 2> other, bool& other_tube, int32_t& code, int32_t& number, std::span<float, 6> box,
            std::span<float, 6> other_box, int32_t& times_reported, bool& end);
// The zone of an element: itself or its nearest zone owner; error 1 when
// there is none.
void CGETZ(std::span<const int32_t, 2> reference, std::array<int32_t, 2>& zone, int32_t& error);
// Appends a reference to a flat list of references unless it is there.
void CADD(int32_t list, std::span<const int32_t, 2> reference);
// Whether the reference is in the flat list.
bool CTEST(int32_t list, std::span<const int32_t, 2> reference);

}  // namespace krv
