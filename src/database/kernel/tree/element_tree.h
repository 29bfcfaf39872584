#pragma once
// Moving through and changing the element tree (layer 4): moving down into a
// member, the position in the current element's members list, finding a
// member by the value of an attribute, inserting an element into the members
// list and taking the member at the position out of it, creating an element
// and deleting the current one. Going up to the owner is the current-element
// layer's (current_element.h).
//
// Every function answers false with the kernel error set (db_set_error) when
// it fails. A direction is one of the name codes of kernel_name_codes.h.
#include <cstdint>
#include <span>

#include "database/kernel/interface/kernel_name_codes.h"

namespace krv {

// Error codes of the tree moves and edits (5, no members allowed, is the
// attribute layer's kDb4NoMembersAllowed).
inline constexpr int32_t kDb4NoSuchMember = 6;
inline constexpr int32_t kDb4BadDirection = 34;
inline constexpr int32_t kDb4BadPosition = 48;
inline constexpr int32_t kDb4NotSearchable = 507;
inline constexpr int32_t kDb4HeldByOtherStack = 546;
inline constexpr int32_t kDb4ReferenceInUse = 569;

// The five directions of a move, a search or an insert, and the sixth that
// creates an element outside every members list.
constexpr bool db4_is_move_direction(int32_t direction) {
    return direction == kDbDirectionForward || direction == kDbDirectionBackward ||
           direction == kDbDirectionFromStart || direction == kDbDirectionFromEnd ||
           direction == kDbDirectionAtPosition;
}
constexpr bool db4_is_creation_direction(int32_t direction) {
    return db4_is_move_direction(direction) || direction == kDbDirectionNoList;
}

// Moves down into member p + step (forward), p - step (backward), step (from
// the start), count - step + 1 (from the end) or p (at the position), p being
// the current position. With skip set (not at the position), a member whose
// type the template does not know is passed over in the same direction.
bool db4_move_down(int32_t direction, int32_t step, bool skip);

// The position: state -1 before the first member (number: the member count),
// 1 after the last (the member count), else 0 and the member's number. An
// element without members list: -1 and 0.
bool db4_get_current_pos(int32_t& state, int32_t& number);

// Puts the position before the first member, or after the last.
bool db4_set_cur_pos_to_start();
bool db4_set_cur_pos_to_end();

// Moves down to the next member in the direction whose attribute matches:
// data types 2 and 3 within values[0] to values[1]; 4 both words equal (the
// own-reference setting code searches the members list itself, from the
// member at the position); 5 equal to values[0]; 10 a text of text_length
// characters equal to the words. At the position the one member there is
// tested. No match: 6.
bool db4_find_att(int32_t name, int32_t data_type, int32_t direction, std::span<const int32_t> values,
                  int32_t text_length);

// Inserts the element into the current element's members list in the
// direction and pushes it; unless no_owner is set, a list of owned members
// becomes its owner.
bool db4_insert_element(int32_t direction, std::span<const int32_t, 2> reference, bool no_owner);
// The same for an element the caller has just entered in its database's
// index table, which is not looked up there again.
bool db4_insert_new_element(int32_t direction, std::span<const int32_t, 2> reference, bool no_owner);

// Takes the member at the position out of the list. Without no_check, a member
// that another stack passes through is refused (546) and an owned member loses
// its owner.
bool db4_detach_element(bool no_check);

// Creates an element of the type, under the given reference (two words) or a
// new one (reference empty), and inserts it into the current element's list in
// the direction, or with the no-list direction makes it current alone.
bool db4_create_element_in_list(int32_t element_type, int32_t direction, std::span<const int32_t> reference);

// Deletes the current element: out of its owner's list, its table rows, index
// row, claim row and cached reference. The owner becomes current, or no
// element when it had none.
bool db4_delete_ce();

}  // namespace krv
