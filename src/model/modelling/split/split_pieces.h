#pragma once
// The split's operation list applied to the database: the panel's vertices
// kept or moved into the loops of the pieces, cut vertices made, and every
// piece but the first made as a copy of the panel with its own loop.
// Implemented in split_pieces.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"

namespace krv {

// The four vertices around a cut: the outline vertex before it, the cut
// vertex on the side left and on the side entered, the outline vertex after.
struct CutEdge {
    ElementRef before{};
    ElementRef left{};
    ElementRef entered{};
    ElementRef after{};
};

// Applies the words of the operation list to the panel: pieces[0] is the
// panel, the others the panels made.
void DOOPER(std::span<const int32_t, 2> panel, int32_t operations, int32_t words, std::vector<ElementRef>& pieces,
            std::vector<CutEdge>& cut_edges, int32_t& status);
// A copy of the panel made after it in its owner, with a copy of its loop.
void NEWPNL(std::span<const int32_t, 2> panel, ElementRef& new_panel, ElementRef& new_loop);
// A vertex at (x, y, 0) with the radius made in the loop at the placement
// (first, or before or after the member at the list position).
void NEWVER(std::span<const int32_t, 2> loop, float x, float y, float radius, int32_t placement,
            ElementRef& vertex);

}  // namespace krv
