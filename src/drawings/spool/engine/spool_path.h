#pragma once
// One connected path of a spool drawing: its pieces in walk order and the
// drawing of the first piece.
// Implemented in spool_path.cpp.
#include <cstdint>

#include "drawings/spool/engine/spool_piece_set.h"

class DB_Object;

class SpoolPath {
public:
    SpoolPath() = default;
    // The piece of the element and every piece reachable from it through
    // adjacent pieces of the same drawing.
    SpoolPath(DB_Object* piece_element, int32_t piece_setting);
    // Breadth first from the start piece, keeping the pieces of the members.
    SpoolPath(const SpoolPiece& start, const SpoolPieceSet& members);

    SpoolPieceSet& pieces() { return pieces_; }
    const SpoolPieceSet& pieces() const { return pieces_; }
    // Null for an empty path.
    DB_Object* owner() const { return owner_; }

private:
    SpoolPieceSet pieces_;
    DB_Object* owner_ = nullptr;
};
