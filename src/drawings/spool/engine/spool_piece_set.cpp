// The piece set itself and its tests over the whole set: connection,
// regeneration and walk order.
#include "drawings/spool/engine/spool_piece_set.h"

#include <cstdint>
#include <deque>
#include <vector>

#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_neighbour_memo.h"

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

namespace {

bool pieces_connect_by_positions = true;

// The items of a connection test by their component's object, each with
// whether it (its component, its tube) is a member and has been met: an open
// table of half as many places again as items, filled once for the test, the
// objects apart from their bits so that the table stays small.
class PieceMembers {
public:
    explicit PieceMembers(std::size_t items) {
        std::size_t size = 16;
        while (size < items + items / 2) size *= 2;
        components_.resize(size, nullptr);
        bits_.resize(size, 0);
        mask_ = size - 1;
    }
    void add(const SpoolItem& item) {
        if (!item.isValid()) {
            empty_member_ = true;
            return;
        }
        bits_[place(item.component())] |= memberBit(item);
    }
    // True the first time a member is met.
    bool meet(const SpoolItem& item) {
        if (!item.isValid()) {
            // An empty item is one item, met once like any other.
            const bool first = empty_member_ && !empty_met_;
            empty_met_ = empty_met_ || first;
            return first;
        }
        const std::size_t at = lookUp(item.component());
        if (at == kNone) return false;
        const uint8_t member = memberBit(item);
        const auto met = static_cast<uint8_t>(member << 2);
        if ((bits_[at] & member) == 0 || (bits_[at] & met) != 0) return false;
        bits_[at] |= met;
        return true;
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static uint8_t memberBit(const SpoolItem& item) { return item.isImpliedTube() ? 2 : 1; }
    std::size_t start(const DB_Object* component) const {
        const auto word = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(component));
        return static_cast<std::size_t>((word * 0x9E3779B97F4A7C15ULL) >> 20) & mask_;
    }
    std::size_t place(const DB_Object* component) {
        for (std::size_t at = start(component);; at = (at + 1) & mask_) {
            if (components_[at] == component) return at;
            if (components_[at] == nullptr) {
                components_[at] = component;
                return at;
            }
        }
    }
    std::size_t lookUp(const DB_Object* component) const {
        for (std::size_t at = start(component);; at = (at + 1) & mask_) {
            if (components_[at] == component) return at;
            if (components_[at] == nullptr) return kNone;
        }
    }
    std::vector<const DB_Object*> components_;
    // Member bits 1 (component) and 2 (tube); met bits 4 and 8.
    std::vector<uint8_t> bits_;
    std::size_t mask_ = 0;
    bool empty_member_ = false;
    bool empty_met_ = false;
};

}  // namespace

void SpoolPieceSet::connectByPositions(bool by_positions) { pieces_connect_by_positions = by_positions; }

bool SpoolPieceSet::isConnected() const {
    if (pieces_.size() <= 1) return true;
    std::size_t total = 0;
    for (const SpoolPiece& piece : pieces_) total += piece.items().size();
    if (pieces_connect_by_positions) {
        // Each item met is looked up once in a table of the members, which
        // marks it met, and the work list is a queue: taking the front of a
        // list moved every later item, and a visited set beside a set of the
        // members cost two look-ups and an insertion. The items are met,
        // and their neighbours read, in the same order.
        PieceMembers members(total);
        for (const SpoolPiece& piece : pieces_)
            for (const SpoolItem& item : piece.items()) members.add(item);
        std::size_t reached = 0;
        std::deque<SpoolItem> work;
        if (!pieces_.front().items().empty()) work.push_back(pieces_.front().firstItem());
        SpoolNeighbourSides fresh;
        while (!work.empty()) {
            const SpoolItem item = work.front();
            work.pop_front();
            if (!members.meet(item)) continue;
            ++reached;
            // The neighbours in the order SpoolItem::neighbours gives them
            // (arrive side, leave side, the others; open ones left out).
            const SpoolNeighbourSides& sides = spoolNeighbourSides(item, fresh);
            if (sides.arrive.isValid()) work.push_back(sides.arrive);
            if (sides.leave.isValid()) work.push_back(sides.leave);
            for (const SpoolItem& other : sides.others)
                if (other.isValid()) work.push_back(other);
        }
        return reached == total;
    }
    // One set of every piece's items: asking each piece in turn cost a
    // look-up per piece for every item the walk met.
    SpoolItemSet members;
    for (const SpoolPiece& piece : pieces_)
        for (const SpoolItem& item : piece.items()) members.insert(item);
    SpoolItemSet neighbours;
    SpoolItemSet work;
    if (!pieces_.front().items().empty()) work.insert(pieces_.front().firstItem());
    SpoolItemSet visited;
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
