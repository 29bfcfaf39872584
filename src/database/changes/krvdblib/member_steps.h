#pragma once
// Steps through the member list of the kernel's current element, with the
// rules of component lists: switched-off skippable members are passed over,
// and the implied tube after a component counts as a component of its own.
// Implemented in member_steps.cpp.
#include <cstdint>
#include <span>

namespace krv {

// To the next or previous member after the list position, passing over
// skippable members that are switched off. At the list end the owner stays
// current, its list position at the end (next) or the start (previous).
void NATTA(int32_t direction);
// As NATTA, without passing over anything.
void NATTA1(int32_t direction);
// To the next or previous sibling of the current element: true when there
// is one; false with the owner current, or with no move when there is no
// owner.
bool CFIND(int32_t direction);
// To the next or previous component of a branch or hanger list, seen from
// the current element (or the implied tube after it, when type_sought is the
// implied-tube type): type_found is the component's type, or the
// implied-tube type when the tube after the current element is the answer.
// With include false, skippable members are passed over.
void NXTCMP(int32_t type_sought, int32_t direction, bool include, int32_t& type_found, bool& found);
// The member after the element (its first member for a branch or hanger;
// the owner when it is the last); the navigation stack is kept.
void BACKTU(std::span<int32_t, 2> reference);
// Where the list position of the current member list stands: 1 before the
// first member, 2 after the last, 0 on a member.
int32_t IBPPT();

}  // namespace krv
