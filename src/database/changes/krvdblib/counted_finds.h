#pragma once
// Counted finds in the current element's member list: the n-th member of a
// type, the n-th counted member, and every such member listed into a
// memory-area element. At a world the list spans the top-level elements of
// all the MDB's databases of its type.
// Implemented in counted_finds.cpp and member_lists.cpp.
#include <cstdint>

namespace krv {

// Moves to the n-th element of the type from the list position, in the
// direction (first and last start at an end; a negative n reverses next
// and previous). Bit 0 of flags set with previous counts the member at the
// position first. For the implied-tube type the element that the tube
// follows is made current (the owner for the tube after its head), and only
// tubes longer than the length tolerance count. found is false when there
// are fewer than n.
void ELFDTY(int32_t type, int32_t direction, int32_t n, int32_t flags, bool& found);
// Moves to the n-th counted member (types the dictionary marks as counted)
// from the list position in the direction.
void ELFIND(int32_t direction, int32_t n, int32_t flags, bool& found);
// ELFIND's search once the list position is set: the n-th counted member
// (n > 0) on from the position, forward or backward, made current; false,
// the owner current, when there are fewer.
bool find_counted_on(int32_t direction, int32_t n);
// Appends the own reference and type (three words each) of every member of
// the type (0: every counted member) to the memory-area element, in list
// order or, for the directions previous and last, in reverse order; count
// is how many were appended. The current element stays.
void GATMEM(int32_t direction, int32_t type, int32_t area_element, int32_t& count);

// How GATMEM lists every counted member: with ELFIND's search on from the
// list position, the member's reference and type gathered and written to the
// element at once (on), or with a call of ELFIND and a write a member as
// before (off), so that tests can run both on the same members. While any
// trace is on, the members are listed as before, whatever the setting.
void set_member_list_in_one_write(bool on);

}  // namespace krv
