#pragma once
// The routine layer's creation, deletion and change of type of elements, on
// the kernel's current element. Statuses are message numbers of module 2, 0
// for success: 165 and 166 the kernel does not define the type or refused it
// otherwise (integer insert 1 its code), 850 a group takes no created
// members, 851 the type is not allowed in the owner (name inserts 1 the type,
// 2 the owner's), 857 the module vetoed the creation, 859 and 860 the given
// reference cannot be used or is in use (integer inserts its two words), 861
// no reference numbers are left, 624 they belong to another location, 868
// the kernel refused the creation here (name insert 1 the type). Position
// words are those of the kernel's member lists (NEXT, PREV, ...).
// Include, reorder and their siblings answer further statuses: 852 the
// element is in another database than the owner (element inserts 1 and 2),
// 854 the owner is a group (name insert 1 its type), 855 the element is not
// a member of the list, 856 it is one already, 858 it would be included
// below itself (element insert 1 the element), besides 166, 851 and the
// permission check's numbers.
// Implemented in dbmodlib/ (change of type in dbcopylib/, the purge of
// user-defined values in pending.cpp).
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

// Creates an element of the type below the nearest element at or above the
// current one that may own it, at the position in that element's list, and
// names it when a name (one character a word) is given; CRNOUR with the
// reference given. Messages are printed; done is true once the element
// exists, also when naming it failed. The new element is current.
void CRNOUN(int32_t type, int32_t position, std::span<const int32_t> name, int32_t name_length, bool& done);
void CRNOUR(int32_t type, int32_t position, std::span<const int32_t> name, int32_t name_length,
            std::span<const int32_t, 2> reference, bool& done);
// The same in the current element's list, without the search for an owner.
void NOUNCR(int32_t owner_type, int32_t type, int32_t position, std::span<const int32_t> name, int32_t name_length,
            bool& done);
// Climbs from the current element to the nearest one that may own an
// element of the type (of its base type), or where the module says it goes;
// false when there is none (printed, unless the module stops it silently).
bool climb_to_creation_owner(int32_t type);
// The module's vetoes allow the type here; false also for a type the kernel
// does not define.
bool LELCRE(int32_t owner_type, int32_t type);
// Creates an element of the type in the current element's list at the
// position: ELCREL after the module's creation veto, ELCREA with every check
// (owner type kAnyElementType: without access control and the permission
// check), ELCRER with the reference given. The new element becomes current.
void ELCREL(int32_t owner_type, int32_t type, int32_t position, int32_t& status);
void ELCREA(int32_t owner_type, int32_t type, int32_t position, int32_t& status);
void ELCRER(int32_t owner_type, int32_t type, int32_t position, std::span<const int32_t, 2> reference,
            int32_t& status);
// The kernel's creation, with fresh reference numbers taken when its bucket
// is used up; the kernel's error of a refusal is left for the caller.
void BCREAT(int32_t position, int32_t type, int32_t& status);
// The kernel's creation alone, without check or notice.
void MDCREA(int32_t position, int32_t type);
// Deletes the current element and its members after every check: 0, 853
// for the world, 857 when the module vetoes it, or the permission check's
// message number. The owner is current afterwards, its list position on the
// element that took the deleted one's place.
void ELDEL(int32_t type, int32_t& status);
// ELDEL with its statuses printed (but the module's veto); the world gives
// message 80 of module 41.
void CEDEL(int32_t type, bool& done);
// Deletes members of the current element from the start position on, count
// of them (0: all); done false when the members list may not change.
void LISDEL(int32_t start, int32_t count, bool& done);
// Removes the entries of the container lists below the current database's
// world that no longer lead to an element.
void PURGE();
// Deletes the current element and everything it owns, bottom up; members
// that are only included are detached.
void CDELET();
// Nulls the back-references to the nozzle that its forward reference's
// element holds.
void NZRFDE(std::span<const int32_t, 2> nozzle);
// Changes the element into one of the new type.
void COPCHG(std::span<const int32_t, 2> element, int32_t type, int32_t new_type, int32_t& status);
// Tidies the current element's user-defined attribute values by what the
// dictionary defines now: a value under a key the dictionary renamed (a
// pair of held_keys and current_keys, count of them) moves to the current
// key, one the element's type no longer carries goes, one equal to its
// default goes, one of another kind goes, and a longer array is cut. A
// locked element is left alone.
void LXPURE(std::span<const int32_t> held_keys, std::span<const int32_t> current_keys, int32_t count);
// The map LXPURE takes: the keys values are held under and the dictionary's
// current keys (LCKEYS; a key never renamed maps to itself); the count.
int32_t uda_key_map(std::vector<int32_t>& held_keys, std::vector<int32_t>& current_keys);
// LXPURE on every element of every database of the MDB open for writing.
void LXPURG();

// Moves the element (of its type) from its owner's list into the current
// element's, at the position word relative to the current list position;
// the owner is current afterwards. A refused insertion puts the element back
// in its old place. Statuses are left for the caller to print.
void INCLUD(std::span<const int32_t, 2> element, int32_t type, int32_t position, int32_t& status);
// Moves a member of the current element next to the member at the current
// list position (to the position word's side of it), or to the list's end
// the word names when the position is on no member; nothing moves when the
// member there is the element itself.
void REORDE(std::span<const int32_t, 2> element, int32_t type, int32_t position, int32_t& status);
// Adds the element to the current element's list at the position word
// without taking it out of another (INSER2), takes a member out of the list
// without deleting it (REMOV2); both print a failure.
void INSER2(std::span<const int32_t, 2> element, int32_t type, int32_t position, int32_t& status);
void REMOV2(std::span<const int32_t, 2> element, int32_t& status);
// The kernel's insertion alone, without check or notice.
void MDINSE(int32_t position, std::span<const int32_t, 2> element);
// Replaces the old text by the new (each a length word followed by one
// character a word) in the name of the current element and of every element
// below it; an element whose name would outgrow 120 characters keeps it.
void RENALL(std::span<const int32_t> old_text, std::span<const int32_t> new_text);
// Removes the current element's name.
void UNNAME();

}  // namespace krv
