#pragma once
// The calls of both families that move through and change the element tree:
// positions in the members list, moving down, finding a member by an
// attribute's value, creating, inserting, detaching and deleting. The routine
// layer's forms leave the outcome in the kernel's error code; the object
// layer's answer 1 on success and 0 when an error is pending afterwards.
//
// Changes of a members list run the matching check (members_list_checks.h)
// first. Texts searched for are refused with 23 above 512 characters, as a
// cut text could match another member.
#include <cstdint>
#include <span>
#include <string_view>

namespace krv {

// ---------------------------------------------------------------------------
// The routine layer.

// The position after the last member, and before the first.
void DAFTER();
void DBEFOR();
// Creates an element of the type in the direction, under a new reference or
// the given one.
void DCREAT(int32_t direction, int32_t element_type);
void DCRTRF(int32_t direction, int32_t element_type, std::span<const int32_t, 2> reference);
// Deletes the current element.
void DDELET();
// Inserts the element in the direction; at the position (SAME) the member
// there is taken out and the element put in its place.
void DINSER(int32_t direction, std::span<const int32_t, 2> reference);
// Takes the member at the position out of the list.
void DREMOV();
// Moves down to a member.
void DFIND(int32_t direction, int32_t number);
// Moves down to the member whose attribute holds the reference, lies in
// low..high, or holds the text (as characters, or one character per word).
void DFINDF(int32_t direction, int32_t attribute, std::span<const int32_t, 2> reference);
void DFINDI(int32_t direction, int32_t attribute, int32_t low, int32_t high);
void DFINDS(int32_t direction, int32_t attribute, std::string_view text, int32_t length);
void DFINDA(int32_t direction, int32_t attribute, std::span<const int32_t> text, int32_t length);
// The position in the members list: state -1 before the first, 0 on a member
// (its number), 1 after the last (the member count).
void DLOCN(int32_t& state, int32_t& number);

// ---------------------------------------------------------------------------
// The object layer.

int32_t db_set_end_of_list();
int32_t db_create_element(int32_t direction, int32_t element_type);
int32_t db_delete_element();
int32_t db_move_down(int32_t direction, int32_t number);
int32_t db_find_reference(int32_t direction, int32_t attribute, std::span<const int32_t, 2> reference);
int32_t db_get_locn_in_list(int32_t& state, int32_t& number);

}  // namespace krv
