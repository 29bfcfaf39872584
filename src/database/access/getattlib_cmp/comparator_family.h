#pragma once
// The pseudo attributes of the comparator database (database type 9): the
// values the schematic reference database holds for an item, pipeline, link
// or connection, by key. The ten routines CMPPPG registers keep the family
// contract of pseudo_dispatch.h with the arguments of their slots; only the
// reals and the texts serve attributes.
// Implemented in registration.cpp, keyed_values.cpp, reals.cpp and
// texts.cpp; the other slots are getattlib's unserved routines.
#include <cstdint>
#include <span>

#include "database/access/getattlib/getter_checks.h"
#include "database/access/getattlib/unserved_slots.h"

namespace krv {

inline constexpr auto CMPPRF = &unserved_values;
inline constexpr auto CMPPLO = &unserved_values;
void CMPPRE(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, GetterElement wrt,
            int32_t wrt_type, std::span<float> values, int32_t& count, bool& found, int32_t& status);
inline constexpr auto CMPPIN = &unserved_values;
inline constexpr auto CMPPWD = &unserved_values;
void CMPPTX(GetterElement element, int32_t type, int32_t attribute, int32_t qualifier, std::span<int32_t> text,
            int32_t& length, bool& found, int32_t& status);
inline constexpr auto CMPPDI = &unserved_three;
inline constexpr auto CMPPPO = &unserved_position;
inline constexpr auto CMPPID = &unserved_list;
inline constexpr auto CMPPOR = &unserved_three;

// The value text of the key (a name code, compared by its text of at most
// six characters, ignoring case) among the element's reference pairs, one
// character a word, at most 1,000 characters or the room. 15 when no pair
// has the key, 201 without the comparison-parameter area or for an element
// type without reference data. The current element is kept.
void QPIDT(GetterElement element, int32_t type, int32_t key, std::span<int32_t> text, int32_t& length,
           int32_t& status);
// The key's value as a real; 10 when its text is not a number alone.
void QPIDR(GetterElement element, int32_t type, int32_t key, float& value, int32_t& status);
// The key's values over an item's connections: value m from the link of the
// connection whose label's third character is the digit m (or any character
// above "0", m its distance from it). The count is the largest m; 154 when
// an m lies beyond the room, nothing written past it; 15 when no connection
// gave a value; 201 for any other element type.
void QPILR(GetterElement element, int32_t type, int32_t key, std::span<float> values, int32_t& count,
           int32_t& status);

}  // namespace krv
