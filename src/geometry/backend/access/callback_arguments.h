#pragma once
// The arguments that the geometry callback is asked with for an element:
// its level range, its clash class and five flags (the first always false,
// then whether its tube, bore, centre line and tube flags are on), and the
// call of the callback for one piece of an item.
// Implemented in callback_arguments.cpp.
#include <array>
#include <cstdint>
#include <span>

#include "database/objects/db_ref.h"

namespace krv {

struct OVX_PieceArguments {
    std::array<int32_t, 2> levels{0, 10};
    int32_t clash_class = 0;
    std::array<bool, 5> flags{};
};

// The callback arguments of the current element: a flag that cannot be read
// counts as on; every read error is cleared. The logicals are -1 or 0.
void PRMPAR(std::span<int32_t, 2> levels, int32_t& clash_class, int32_t& logical1, int32_t& logical2,
            int32_t& logical3, int32_t& logical4, int32_t& logical5);
// PRMPAR with the logicals as booleans.
OVX_PieceArguments ovx_piece_arguments();

// Asks the current callback whether the piece is wanted; the label it gives
// becomes the modelling library's default label whatever it answers. With no
// callback pushed: false, label 0 and an internal fault.
bool ovx_want_piece(const OVX_PieceArguments& arguments, const DB_Ref& reference, int32_t type, int32_t kind);

}  // namespace krv
