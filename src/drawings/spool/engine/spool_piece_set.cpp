// The piece set itself and its tests over the whole set: connection,
// regeneration and walk order.
#include "drawings/spool/engine/spool_piece_set.h"

#include "drawings/spool/engine/spool_exceptions.h"

SpoolPieceSet SpoolPieceSet::intersection(const SpoolPieceSet& other) const {
    SpoolPieceSet common;
    for (const SpoolPiece& piece : pieces_) {
        if (other.contains(piece)) common.insert(piece);
    }
    return common;
}

bool SpoolPieceSet::containsItem(const SpoolItem& item) const {
    for (const SpoolPiece& piece : pieces_) {
        if (piece.items().contains(item)) return true;
    }
    return false;
}

bool SpoolPieceSet::isConnected() const {
    if (pieces_.size() <= 1) return true;
    // One set of every piece's items: asking each piece in turn cost a
    // look-up per piece for every item the walk met.
    SpoolItemSet members;
    for (const SpoolPiece& piece : pieces_)
        for (const SpoolItem& item : piece.items()) members.insert(item);
    const std::size_t total = members.size();
    SpoolItemSet work;
    if (!pieces_.front().items().empty()) work.insert(pieces_.front().firstItem());
    SpoolItemSet visited;
    SpoolItemSet neighbours;
    while (!work.empty()) {
        const SpoolItem item = work.front();
        work.popFront();
        if (visited.contains(item) || !members.contains(item)) continue;
        visited.insert(item);
        item.neighbours(neighbours, 0, false);
        for (const SpoolItem& next : neighbours) work.insert(next);
    }
    return visited.size() == total;
}

bool SpoolPieceSet::matchesRegeneration(int32_t piece_setting) const {
    for (const SpoolPiece& piece : pieces_) {
        // A piece without items regenerates to nothing, which it equals.
        if (piece.items().empty()) continue;
        if (SpoolPiece(piece.firstItem(), piece_setting) != piece) return false;
    }
    return true;
}

void SpoolPieceSet::reorderFrom(const SpoolItem& item, int32_t order) { reorderStep(item, 0, order); }

std::size_t SpoolPieceSet::reorderStep(const SpoolItem& item, std::size_t next, int32_t order) {
    std::size_t found = next;
    while (found < pieces_.size() && !pieces_[found].items().contains(item)) ++found;
    // An item of no piece, or of one already placed, ends this branch.
    if (found == pieces_.size()) return next;
    if (found != next) pieces_.modifiable(found).exchange(pieces_.modifiable(next));
    std::vector<SpoolItem> exits;
    pieces_[next].exits(item, order, exits);
    ++next;
    for (const SpoolItem& exit : exits) next = reorderStep(exit, next, order);
    return next;
}

const SpoolPiece& SpoolPieceSet::front() const {
    spoolAssert(!pieces_.empty());
    return pieces_.front();
}
