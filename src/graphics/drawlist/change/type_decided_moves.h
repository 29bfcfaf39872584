#pragma once
// What a move of an element records that its type alone decides: the
// element definitions of the open databases say which types may own it at
// any level, so when none of them is a structure or a shape owner the climb
// to the world finds neither, and whether it heads its list hangs on no
// owner's type. Kept by type for the current database's definitions, until
// a database or template opens or closes or the dictionary changes; the
// databases' change counts do not touch it, as no element's data goes in.
// Implemented in type_decided_moves.cpp.
#include <cstdint>

namespace krv {

struct TypeDecidedMove {
    // The targets follow from the type; false when an element's owners,
    // its stack or its owner's type must be read.
    bool decided = false;
    // LISTOP's answer for the type.
    bool list_top = false;
    // Its negative members are re-evaluated unless holes are cut as a whole.
    bool holes_walked = false;
};

// For an element of the type in the current database; never decided while a
// trace shows every step or the tests switched it off.
TypeDecidedMove type_decided_move(int32_t type);

// Tests alone switch the type-decided moves off, to record one change both
// ways.
void set_type_decided_moves(bool on);

}  // namespace krv
