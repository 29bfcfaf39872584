#pragma once
// The clash list: every clash of the last check, held once in the record of
// each of its two elements, with its result code, number and position; the
// codes' covering and their view from the other element; and the walks the
// report and the save file make over it.
// Implemented in clash_list.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// The words of a clash entry.
inline constexpr int32_t kClashEntryWords = 8;
inline constexpr int32_t kClashRecordKeyWords = 2;

// Adds a clash between the keys in both records, unless an entry of the
// pair already covers it; entries it covers go.
void CLRADD(std::span<const int32_t, 2> key1, std::span<const int32_t, 2> key2, int32_t code, int32_t number,
            std::span<const float, 3> position);
// True when key1's record holds an entry for key2 whose code covers code.
bool CLRTES(std::span<const int32_t, 2> key1, std::span<const int32_t, 2> key2, int32_t code);
// True when code b covers code a: b is not proven, or the same, or no
// worse in kind and in each representation.
bool CLTYPE(int32_t a, int32_t b);
// The code seen from the other element: the representations exchanged.
void CLCVRT(int32_t code, int32_t& converted);

// The clash entries of one element, one a call, for the report: each is
// marked as reported in the current series (in both records) and numbered
// when it had no number.
void CLROUT(bool start, std::span<const int32_t, 2> reference, bool tube, std::span<int32_t, 2> other,
            bool& other_tube, int32_t& code, int32_t& number, std::span<float, 3> position, int32_t& times_reported,
            bool& end);
// Every clash entry of the list, one a call, for the save file; mirrors of
// numbered entries are left out.
void CLROU2(bool start, std::span<int32_t, 2> reference1, bool& tube1, std::span<int32_t, 2> reference2,
            bool& tube2, int32_t& code, int32_t& number, std::span<float, 3> position, bool& end);
// Marks the output word of an entry (clash or approval) as reported once
// more in the current report series; the times it was reported in it.
int32_t clash_mark_reported(int32_t record, int32_t mark_word);
// Empties the clash list and the tested-pairs table.
void CLRNON();

}  // namespace krv
