#pragma once
// Looks over the part entries made so far and the check tuples after them:
// the tube entry of an element, a tube id given to a whole piece, and tuples
// taken out of the duplicate test.
// Implemented in part_entry_reads.cpp.
#include <array>
#include <cstdint>

namespace krv {

// The first entry of the kind (tube or head tube) whose element is the
// given one: its tube id and bore.
bool find_tube_entry(int32_t kind, const std::array<int32_t, 2>& element, int32_t& tube_id, int32_t& bore);
// Every entry with the old tube id (and, when bore is 0 or more, that bore)
// takes the new one.
void renumber_tube(int32_t old_id, int32_t bore, int32_t new_id);
// The check tuples of that attribute, number and element lose their element.
void drop_check_tuples(int32_t attribute, int32_t number, const std::array<int32_t, 2>& element);

}  // namespace krv
