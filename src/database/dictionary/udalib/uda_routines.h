#pragma once
// The routines of the user-defined attribute index that only the dictionary
// and its tests call: loading and merging the dictionary databases' indexes,
// the three tables' searches, the element-type list and the record cache.
// The ones the rest of the system calls are in user_attributes.h.
// Implemented in uda_loading.cpp and uda_search.cpp.
#include <cstdint>
#include <span>

namespace krv {

// Loads the index of the dictionary database whose index element is current;
// the first database (both counts 0) takes its indexes as they stand, a
// later one is merged.
void LXLOAD();
// Merges the names and keys read last (names in table 3's scratch area, keys
// after the key count) into tables 1 and 2.
void LXMRGE(int32_t names, int32_t keys);
// Inserts a name; false when the table is full or the name is another key's.
bool LCTAB1(int32_t type_word, int32_t minimum, std::span<const int32_t, 3> name, int32_t key, int32_t compacted);
// Inserts a key with its locator after the key's other entries; position is
// where it went. False when the table is full or the definition disagrees
// with the key's others (LCCHK2).
bool LCTAB2(int32_t key, std::span<const int32_t, 2> locator, int32_t& position);
// Whether a further definition of a key agrees with its existing ones (count
// locators, two words each): same type, length and name, no element type in
// two lists. Writes (68, 63) or (68, 64) when not.
bool LCCHK2(std::span<const int32_t, 2> reference, std::span<const int32_t> locators, int32_t count);
// Removes the table-2 entry at the position.
void LCREM2(int32_t position);

// Searches table 1 for the name; key, type word and position (of the entry,
// or where it would go) come back. exact: the stored name's length must be
// the text's.
bool LXTAB1(int32_t compacted, std::span<const int32_t> text, int32_t length, int32_t& key, int32_t& type_word,
            int32_t& position, bool exact);
// The locators (two words each, at most as many as fit) of the key's entries,
// their count and the position of the first (or where it would go).
void LXTAB2(int32_t key, std::span<int32_t> locators, int32_t& count, int32_t& position);
// Loads the record of the table-2 entry into table 3; its position there.
void LXTAB3(int32_t entry, int32_t& position, int32_t& status);
// The table-3 positions of every record of the key that loads.
void LXKEYS(int32_t key, std::span<int32_t> positions, int32_t& count);
// Drops the records used least recently from table 3.
void LXCOMP();
// The first record of the key.
void LXANY(int32_t key, int32_t& position, int32_t& status);
// The record of the key that applies to the element type.
void LXATT(int32_t type, int32_t key, int32_t& position, int32_t& status);
// Builds the list of the element type's user-defined attributes.
void LXELE(int32_t type);

// The reference of the definition element behind a locator, loaded or not.
void uda_locator_reference(std::span<const int32_t, 2> locator, std::span<int32_t, 2> reference);

}  // namespace krv
