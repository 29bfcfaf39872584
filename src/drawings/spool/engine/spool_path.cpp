// A path is grown from one piece through piece adjacency: from an element,
// depth first over the pieces of the same drawing; from a start piece and the
// drawing's members, breadth first, keeping only the members, so that a
// drawing falls into as many paths as it has unconnected groups.
#include "drawings/spool/engine/spool_path.h"

#include <deque>
#include <vector>

#include "drawings/spool/krv_spool/spool_piece.h"

SpoolPath::SpoolPath(DB_Object* piece_element, int32_t piece_setting) {
    const SpoolPiece first(piece_element, piece_setting);
    pieces_.collectSameDrawing(first, first.drawing());
    if (!pieces_.empty()) owner_ = pieces_.front().drawing();
}

SpoolPath::SpoolPath(const SpoolPiece& start, const SpoolPieceSet& members) {
    SpoolPieceSet seen;
    std::deque<SpoolPiece> queue{start};
    std::vector<SpoolPiece> adjacent;
    while (!queue.empty()) {
        const SpoolPiece piece = std::move(queue.front());
        queue.pop_front();
        if (!piece.isValid() || seen.contains(piece)) continue;
        seen.insert(piece);
        if (!members.contains(piece)) continue;
        // The member itself is kept: it holds the element the walker's piece
        // only finds again.
        const int32_t key = piece.key();
        for (const SpoolPiece& member : members) {
            if (member.key() == key && member == piece) {
                pieces_.insert(member);
                break;
            }
        }
        adjacent.clear();
        piece.adjacentPieces(adjacent);
        queue.insert(queue.end(), adjacent.begin(), adjacent.end());
    }
    if (!pieces_.empty()) owner_ = pieces_.front().drawing();
}
