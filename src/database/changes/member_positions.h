#pragma once
// Where an element stands among its owner's members, and where it stands in
// the tree: counts that answer 0 (or the value stated) rather than fail.
// At the top of a database, the members of a world are the top-level
// elements of every database of the element's database type in the MDB.
// The current element is kept unless stated.
// Implemented in dbgenlib/member_positions.cpp.
#include <cstdint>
#include <span>

namespace krv {

// The place (from 1) of the element among its owner's members with that type
// word, counted from the first member (from the last while the search
// direction is backwards); 0 without an owner or when it is not found.
int32_t ITYPOS(std::span<const int32_t, 2> reference, int32_t type_word);
// Tests alone switch off the places of an owner's members kept between
// changes of the databases, to count both ways and compare.
void set_member_place_memos(bool on);
// ITYPOS for an element that need not be current.
void NTHCMP(std::span<const int32_t, 2> reference, int32_t type_word, int32_t& position);
// The place (from 1) among all its owner's members; 1 without an owner, 0
// when it is not found.
void ISQPOS(std::span<const int32_t, 2> reference, int32_t& position);
// The number of members of the current element (of type element_type, its
// reference given) whose type word is type_word.
void ITYMEM(std::span<const int32_t, 2> reference, int32_t element_type, int32_t type_word, int32_t& count);
// The number of owner steps from the current element up to its world; 100 on
// a database error or an owner chain that does not end.
void ITTREE(int32_t& depth);
// The owners of the element, outermost first and the world left out, with
// their types. references holds two words an owner. On entry the first count
// entries are a path known already: when the walk up meets one of them, the
// entries after it are replaced by the owners met below it; otherwise the
// whole path replaces them. count is the new length, cut to the room.
void MOTREE(std::span<const int32_t, 2> reference, std::span<int32_t> references, std::span<int32_t> types,
            int32_t& count);

}  // namespace krv
