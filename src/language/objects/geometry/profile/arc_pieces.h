#pragma once
// An arc span cut into pieces of at most about 90 degrees, as loops take
// arcs by the corners of their tangents and as arcs are projected onto
// straight spans. Implemented in arc_pieces.cpp.
#include <vector>

#include "geometry/values/d2_span.h"

namespace krv {

struct ArcPiece {
    D2_Span span;
    // tan of half the piece's angle.
    double halfTangent = 0.0;
};

// 1, 2 or 4 pieces in the order of travel: halves above a bulge of 0.415,
// each half halved again above it.
std::vector<ArcPiece> arc_pieces(const D2_Span& arc);
// Where the tangents at the piece's ends meet, for the arc's radius.
D2_Point arc_piece_corner(const ArcPiece& piece, double radius);

}  // namespace krv
