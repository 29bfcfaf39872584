#pragma once
// What the membership operations of the piece sets share: where a piece
// stands in a set, and moving an element after another in its owner's member
// list, in the database and in the cached list alike.
// Implemented in spool_piece_set_routes.cpp and spool_piece_set_walks.cpp.
#include <cstddef>

class DB_Object;
class SpoolPiece;
class SpoolPieceSet;

// The position of the set's piece equal to the given one; the size of the
// set when it holds none.
std::size_t spoolPiecePosition(const SpoolPieceSet& set, const SpoolPiece& piece);

// The member directly after the other (first for a null one) in the owner's
// list; SPOOL_MorbeckError when the database refuses.
void spoolPlaceAfter(DB_Object* owner, DB_Object* after, DB_Object* member);
