#pragma once
// The part entries grouped, sorted and given their numbers.
// Implemented in number_assignment.cpp, group_sort.cpp and group_numbering.cpp.
#include <array>
#include <cstdint>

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
// The catalogue reference identical parts share.
void PRTREF(int32_t entry, bool tube, std::array<int32_t, 2>& reference);
// The numbering of one group each.
void PRTSTU();
void PRTSFV(int32_t group);
void PRTSTW(int32_t group);
void PRTSBL();
void PRTSIN();
void PRTSEX();

}  // namespace krv
