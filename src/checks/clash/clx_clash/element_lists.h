#pragma once
// The clash store's element lists (obstructions, exclusions and their copies
// of the last check): explicit additions numbered in order, members of a
// container added through it, removal, and the walks over them; and the
// element-type filters that decide what takes part in a check.
// Implemented in element_lists.cpp and element_filters.cpp.
#include <array>
#include <cstdint>
#include <span>

namespace krv {

// Statuses of the element lists.
inline constexpr int32_t kListAdded = 0;
inline constexpr int32_t kListRefused = 1;
inline constexpr int32_t kListNoElement = 3;
inline constexpr int32_t kListWrongType = 4;

// Adds an element (its tube when tube is set) to list p (1 to 4); a
// container's members come in with it.
void CLOBS(std::span<const int32_t, 2> reference, bool tube, int32_t list, int32_t& status);
// Removes an explicitly added element from list p, and the member records
// it alone brought.
void CLOREM(std::span<const int32_t, 2> reference, bool tube, int32_t list, int32_t& status);
// Empties list p.
void CLONON(int32_t list);
// Makes the obstruction list stand for all elements.
void CLOALL();
// The explicit members of list p in the order they were added, one a call.
void CLOOUT(int32_t list, bool start, std::span<int32_t, 2> reference, bool& tube, bool& end);

// Whether an element of the type is a clash item (geometry of its own) and
// whether its members are checked; in tube form always an item only.
void CLCTYP(int32_t type, bool tube_form, bool& item, bool& group);
// Whether the type is one of the two containers whose members are sought.
bool clash_container_type(int32_t type);
// The next significant element below the element current at start, made
// current; false when the walk has left it.
bool CLCGRP(bool start, std::span<int32_t, 2> reference, int32_t& type);

}  // namespace krv
