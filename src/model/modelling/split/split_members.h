#pragma once
// The members of a split panel (holes, fittings, reference members...) sent
// to the pieces their boxes meet: moved into the first, copied or referred
// to from each further one.
// Implemented in split_members.cpp.
#include <cstdint>
#include <span>
#include <vector>

#include "model/modelling/split/split_pieces.h"

namespace krv {

// The most members a split transfers; the others stay with the panel.
inline constexpr std::size_t kTransferredMembers = 1000;

// pieces[0] is the split panel; kcurves one working element per piece,
// refilled with the pieces' clockwise outlines.
void TRAMEM(const std::vector<ElementRef>& pieces, std::span<const int32_t> kcurves);

}  // namespace krv
