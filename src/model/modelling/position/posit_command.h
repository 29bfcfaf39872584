#pragma once
// The positioning command: its start, the write of a position for each kind
// of element, and the frame rule that every placing command shares.
// Implemented in posit_command.cpp and position_writes.cpp.
#include <cstdint>

#include "model/modelling/position/positioning_state.h"

namespace krv {

// The action of the graph POSIT: 1 starts the command, 2 writes the target
// position, 3 moves the element by the displacement, 4 writes the second
// target, 5 refuses pipes and groups; other steps start it.
void POSIT(int32_t& step);

// Starts a positioning command (also the mirror command's start): abandon
// is true when the current element has no frame.
void POSINI(bool& abandon);

// Sets the co-ordinate-system and reference elements from the current
// element's owner; answers the co-ordinate-system type.
int32_t CCSYS();

// Writes the position (co-ordinate-system frame) as the current element's
// position by its type: head or tail by the end selector, both ends of a
// section, a node's own position, else STPOS. Abandons the command itself
// when the state is not valid; abandon is always answered false.
void POSPOS(const Vec3f& position, bool& abandon);

// The two types that carry a head and a tail instead of a position.
bool is_head_and_tail_type(int32_t type);

// Stores the element's ordinary position, and marks components positioned.
void STPOS(const Vec3f& position, const ElementWords& element, int32_t type, bool& ok);

}  // namespace krv
