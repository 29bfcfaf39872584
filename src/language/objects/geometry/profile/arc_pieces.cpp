/*
 * Halves an arc until its pieces are short enough to have a usable tangent corner, and places that
 * corner from the half tangent stored with each piece.
 */
#include "language/objects/geometry/profile/arc_pieces.h"

#include <cmath>

#include "language/objects/geometry/profile/profile_tolerances.h"
#include "language/objects/geometry/profile/zek_profile.h"

namespace krv {

std::vector<ArcPiece> arc_pieces(const D2_Span& arc) {
    const double b = arc.bulge();
    // The bulge is tan of a quarter of the arc's angle, so the double-angle formula gives tan of
    // half of it: for 90 degrees, 0.4142 gives 1.
    if (std::fabs(b) <= kPieceBulge) return {{arc, 2.0 * std::fabs(b) / (1.0 - b * b)}};
    std::vector<ArcPiece> pieces;
    D2_Span halves[2];
    ZEKProfile::splitArc(arc, halves[0], halves[1]);
    for (const D2_Span& half : halves) {
        if (std::fabs(half.bulge()) > kPieceBulge) {
            D2_Span quarters[2];
            ZEKProfile::splitArc(half, quarters[0], quarters[1]);
            // A quarter's half angle is an eighth of the whole, whose tan is the bulge of the half
            // it came from.
            for (const D2_Span& quarter : quarters) pieces.push_back({quarter, std::fabs(half.bulge())});
        } else {
            // A half's half angle is a quarter of the whole, whose tan is the arc's own bulge: a
            // semicircle gives two pieces with 1.
            pieces.push_back({half, std::fabs(b)});
        }
    }
    return pieces;
}

D2_Point arc_piece_corner(const ArcPiece& piece, double radius) {
    const D2_Vector u = piece.span.tangentAt(1.0).unit();
    // Goes back from the end along the tangent by the tangent length: 10 for a quarter circle of
    // radius 10.
    return piece.span.end() - u * (radius * piece.halfTangent);
}

}  // namespace krv
