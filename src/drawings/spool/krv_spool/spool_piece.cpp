// A spool or field as a set of items: read from its element's spool table,
// or formed by walking from an item out to the spool boundaries under the
// piece-forming setting (the constraint the boundary tests take). The
// checksum of its items is its key in the piece sets.
#include "drawings/spool/krv_spool/spool_piece.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "drawings/spool/engine/spool_entries.h"
#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/engine/spool_options.h"
#include "drawings/spool/engine/spool_record_bridges.h"
#include "model/elements/objects/db_object.h"

namespace {

constexpr int32_t kPieceChecksumModulus = 23;

// The neighbour order of the collecting walk: the stored priority.
int32_t piece_collect_order() { return spoolOptions()->priorityWord(); }

// The extremity search walks the other way round.
int32_t piece_extremity_order() { return spoolOptions()->priorityWord() == 1 ? 0 : 1; }

}  // namespace

SpoolPiece::SpoolPiece(DB_Object* element, int32_t piece_setting) : piece_setting_(piece_setting) {
    spoolAssert(element != nullptr);
    element_ = element;
    spool_ = element->elementType() == spool_names::kSpool;
    SpoolItemSet stored;
    valid_ = spoolReadItems(element, stored) == 0;
    for (const SpoolItem& item : stored) addItem(item);
}

SpoolPiece::SpoolPiece(const SpoolItem& start, int32_t piece_setting) : start_(start), piece_setting_(piece_setting) {
    if (!start.isValid()) {
        addItem(start);
        return;
    }
    if (!start.isSpoolable()) return;
    spool_ = !start.fieldFlag();
    // The walk starts at the piece's extremity, so that the items come in
    // walk order from one end.
    SpoolItem extremity;
    SpoolItemSet visited;
    searchExtremity(start, extremity, visited);
    collect(extremity.isValid() ? extremity : start);
    valid_ = true;
}

int32_t SpoolPiece::key() const { return std::abs(checksum_); }

bool operator==(const SpoolPiece& a, const SpoolPiece& b) {
    if (a.items_.size() != b.items_.size()) return false;
    for (const SpoolItem& item : a.items_)
        if (!b.items_.contains(item)) return false;
    return true;
}

DB_Object* SpoolPiece::element() {
    if (element_ == nullptr && isValidAndNotEmpty()) element_ = items_.front().piece();
    return element_;
}

bool SpoolPiece::isValidAndNotEmpty() const { return valid_ && !items_.empty(); }

const SpoolItem& SpoolPiece::firstItem() const {
    spoolAssert(!items_.empty());
    return items_.front();
}

void SpoolPiece::addItem(const SpoolItem& item) {
    items_.insert(item);
    checksum_ += std::abs(item.identity()) % kPieceChecksumModulus;
    if (item.isValid() && item.atSpoolBoundary(piece_setting_)) markBoundary(item);
}

void SpoolPiece::markBoundary(const SpoolItem& item) {
    if (!boundary_.contains(item)) boundary_.insert(item);
}

// Depth first from the item over the neighbours that continue the piece;
// a neighbour across a spool boundary (or an open end) makes the item a
// boundary item. An explicit stack keeps long pieces off the call stack in
// the recursion's own order.
void SpoolPiece::collect(const SpoolItem& from) {
    std::vector<SpoolItem> stack{from};
    const int32_t order = piece_collect_order();
    while (!stack.empty()) {
        const SpoolItem item = stack.back();
        stack.pop_back();
        if (items_.contains(item)) continue;
        addItem(item);
        SpoolItemSet around;
        item.neighbours(around, order, true);
        std::vector<SpoolItem> onward;
        for (const SpoolItem& neighbour : around) {
            if (!neighbour.isValid() || item.breaksFrom(neighbour, piece_setting_)) {
                markBoundary(item);
            } else {
                onward.push_back(neighbour);
            }
        }
        for (auto at = onward.rbegin(); at != onward.rend(); ++at)
            if (!items_.contains(*at)) stack.push_back(*at);
    }
}

// The first item met, depth first from the start, that has a neighbour
// across a spool boundary or an open end.
void SpoolPiece::searchExtremity(const SpoolItem& from, SpoolItem& result, SpoolItemSet& visited) const {
    struct Step {
        SpoolItem item;
        std::vector<SpoolItem> onward;
        std::size_t next = 0;
    };
    const int32_t order = piece_extremity_order();
    std::vector<Step> path;
    const auto enter = [&](const SpoolItem& item) {
        visited.insert(item);
        SpoolItemSet around;
        item.extremityNeighbours(around, order, true);
        Step step{item, {}, 0};
        for (const SpoolItem& neighbour : around) {
            if (!neighbour.isValid() || item.breaksFrom(neighbour, piece_setting_)) {
                result = item;
                return false;
            }
            step.onward.push_back(neighbour);
        }
        if (step.onward.empty()) {
            result = item;
            return false;
        }
        path.push_back(std::move(step));
        return true;
    };
    if (visited.contains(from) || !enter(from)) return;
    while (!path.empty()) {
        Step& top = path.back();
        if (top.next == top.onward.size()) {
            path.pop_back();
            continue;
        }
        const SpoolItem next = top.onward[top.next++];
        if (visited.contains(next)) continue;
        if (!enter(next)) return;
    }
}

void SpoolPiece::exits(const SpoolItem& entry, int32_t order, std::vector<SpoolItem>& exit_items) const {
    exit_items.clear();
    if (!items_.contains(entry)) return;
    SpoolItemSet walked;
    SpoolItemSet found;
    std::vector<SpoolItem> stack{entry};
    while (!stack.empty()) {
        const SpoolItem item = stack.back();
        stack.pop_back();
        if (walked.contains(item)) continue;
        walked.insert(item);
        SpoolItemSet around;
        item.neighbours(around, order, false);
        std::vector<SpoolItem> inside;
        for (const SpoolItem& neighbour : around) {
            if (items_.contains(neighbour)) {
                inside.push_back(neighbour);
            } else if (!found.contains(neighbour)) {
                found.insert(neighbour);
                exit_items.push_back(neighbour);
            }
        }
        for (auto at = inside.rbegin(); at != inside.rend(); ++at)
            if (!walked.contains(*at)) stack.push_back(*at);
    }
}

DB_Object* SpoolPiece::drawing() const { return items_.empty() ? nullptr : items_.front().drawing(); }

DB_Ref SpoolPiece::constraintOwner(int32_t constraint) const {
    if (items_.empty() || !items_.front().isValid() || constraint == 0 || constraint == spool_names::kNoConstraint)
        return {};
    return items_.front().referenceAt(constraint);
}

void SpoolPiece::adjacentPieces(std::vector<SpoolPiece>& pieces) const {
    const int32_t order = piece_collect_order();
    for (const SpoolItem& boundary : boundary_) {
        if (!boundary.isSpoolable()) continue;
        SpoolItemSet around;
        boundary.neighbours(around, order, false);
        for (const SpoolItem& neighbour : around) {
            if (items_.contains(neighbour) || !boundary.breaksFrom(neighbour, piece_setting_)) continue;
            try {
                SpoolPiece beyond(neighbour, piece_setting_);
                if (!beyond.isValid() || beyond == *this) continue;
                bool listed = false;
                for (const SpoolPiece& piece : pieces) listed = listed || piece == beyond;
                if (!listed) pieces.push_back(std::move(beyond));
            } catch (const SPOOL_MorbeckError&) {
                // A piece that cannot be read is no neighbour.
            }
        }
    }
}

void SpoolPiece::exchange(SpoolPiece& other) noexcept { std::swap(*this, other); }
