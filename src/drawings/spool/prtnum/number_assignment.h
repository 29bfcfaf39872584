#pragma once
// The part entries grouped, sorted and given their numbers.
// Implemented in number_assignment.cpp, group_sort.cpp and group_numbering.cpp.
#include <array>
#include <cstdint>
#include <vector>

namespace krv {

// The whole assignment: groups, sort, numbers written.
void PRTSRT();
// The entry appended to the group's list.
void PRTSGR(int32_t entry, int32_t group);
// The entry appended to the extra-item list.
void PRTSEM(int32_t entry);
// A group list ordered by branch number, then position in branch (key words
// key_word + 1 and key_word); entries of deleted elements leave it.
void SRTLST(int32_t list, int32_t& count, int32_t key_word);
// SRTLST, and the type of each kept entry's element in the list's new order,
// as the check of the element read it.
std::vector<int32_t> sort_list_with_types(int32_t list, int32_t& count, int32_t key_word);
// The catalogue reference identical parts share.
void PRTREF(int32_t entry, bool tube, std::array<int32_t, 2>& reference);
// The same for an entry whose element's type is known.
void shared_reference(int32_t entry, bool tube, int32_t type, std::array<int32_t, 2>& reference);
// Whether a group's numbering takes its elements' types from its sort rather
// than reading each again for its reference and its number (on; off in
// tests only, to number both ways).
bool& group_types_from_sort();
// The numbering of one group each.
void PRTSTU();
void PRTSFV(int32_t group);
void PRTSTW(int32_t group);
void PRTSBL();
void PRTSIN();
void PRTSEX();

}  // namespace krv
