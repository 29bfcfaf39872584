#pragma once
// Lists of element types: the visible ones of a list, the owner or member
// types that the element definitions of the open databases allow (one level
// or all levels up or down), and whether one type may own another.
// Implemented in noun_lists.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Keeps the visible types of the first count, in order, and counts them; with
// trace flag 8 set every type is kept.
void NOUNVS(std::span<int32_t> types, int32_t& count);

// The types that the element definitions list for the first n of the given
// types under the list code (the owner attribute: allowed owners; the members
// list: allowed members; others: the definition's list for that attribute),
// each once, in the order met; with transitive set the lists of the types
// found are added too, until nothing new comes. count is the room in list on
// entry (the list holds at most one less) and the number found on return;
// status 1 when the room ran out, else 0. The current element is kept.
void GTHLIS(int32_t list_code, std::span<const int32_t> types, int32_t n, bool transitive, std::span<int32_t> list,
            int32_t& count, int32_t& status);

// Whether a may own b (with transitive: at any level above it); false with a
// status when the owner list could not be made.
bool MEMTES(int32_t a, int32_t b, bool transitive, int32_t& status);

// The fixed list of element types of the selector (the list query PRTYPE is
// the one there is): 151 keys in seven tables. count is the room on entry
// (at most the list's size) and 151 on return; status 1 for another selector
// and 2 for too little room, with nothing written; on success the status is
// left as it was.
void PSNOUN(int32_t selector, std::span<int32_t> list, int32_t& count, int32_t& status);

}  // namespace krv
