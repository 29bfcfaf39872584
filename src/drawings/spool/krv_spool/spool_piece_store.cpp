// A piece's element in the database: writing its items into its spool
// table while taking them out of the pieces that held them, creating its
// element under an owner, rebuilding it from an item, and deleting it.
#include <map>
#include <utility>
#include <vector>

#include "drawings/spool/engine/spool_exceptions.h"
#include "drawings/spool/engine/spool_name_codes.h"
#include "drawings/spool/engine/spool_record_bridges.h"
#include "drawings/spool/krv_spool/spool_element_writes.h"
#include "drawings/spool/krv_spool/spool_piece.h"
#include "model/elements/objects/db_object.h"

namespace {

// The other pieces holding items of the set, in order of first appearance,
// each with the items it holds.
std::vector<std::pair<DB_Object*, SpoolItemSet>> piece_holders_of(const SpoolItemSet& items, const DB_Object* own) {
    // Holders keep the order in which the items first name them, while the map only finds a
    // holder's slot. If items 1 and 3 lie in piece P and item 2 in piece Q, the result is P with
    // two items, then Q with one.
    std::vector<std::pair<DB_Object*, SpoolItemSet>> holders;
    std::map<DB_Ref, std::size_t> at;
    for (const SpoolItem& item : items) {
        // Invalid items, items in no piece and items already in this piece have nothing to be
        // taken from, so they add no holder.
        if (!item.isValid()) continue;
        DB_Object* holder = item.piece();
        if (holder == nullptr || holder == own) continue;
        const auto [found, added] = at.try_emplace(holder->getRef(), holders.size());
        if (added) holders.emplace_back(holder, SpoolItemSet());
        holders[found->second].second.insert(item);
    }
    return holders;
}

}  // namespace

// The checks on this piece and on its holders come before the first write. The holders give up
// their items before this piece's own table is written.
int32_t SpoolPiece::store() {
    DB_Object* own = element();
    spoolAssert(own != nullptr);
    spoolCheckModifiable(own->getRef(), spool_names::kChangeMembers);
    const auto holders = piece_holders_of(items_, own);
    for (const auto& [holder, held] : holders) spoolCheckModifiable(holder->getRef(), spool_names::kChangeMembers);

    std::vector<DB_Object*> related;
    for (const auto& [holder, held] : holders) {
        SpoolItemSet remaining;
        spoolReadItems(holder, remaining);
        // Equal sizes with every item of this piece found in the holder means the two sets are the
        // same, so the holder is taken over whole. Three items out of a holder's five give false,
        // and both pieces then get the flag.
        bool whole = remaining.size() == items_.size();
        for (const SpoolItem& item : items_) whole = whole && remaining.contains(item);
        spoolSetPieceFlag(own, !whole);
        spoolSetPieceFlag(holder, !whole);
        SpoolItemSet kept;
        for (const SpoolItem& item : remaining)
            if (!held.contains(item)) kept.insert(item);
        // Rewriting the holder's table is what marks its items again, on a
        // drawing or under the temporary element alike.
        if (const int32_t status = spoolWriteItems(holder, kept); status != 0) return status;
        // Only holders of the same element type are cross-referenced with this piece; a holder of
        // another type still loses its items but gets no reference.
        if (holder->elementType() == own->elementType()) related.push_back(holder);
    }
    if (const int32_t status = spoolWriteItems(own, items_); status != 0) return status;
    spoolWritePieceRefs(own, related);
    // The new reference is appended to those read from the holder, so the list written back still
    // has its earlier ones.
    for (DB_Object* holder : related) {
        std::vector<DB_Object*> theirs;
        spoolReadPieceRefs(holder, theirs);
        theirs.push_back(own);
        spoolWritePieceRefs(holder, theirs);
    }
    return 0;
}

// A piece that already has an element is left as it is, and nothing is stored.
int32_t SpoolPiece::createUnder(DB_Object* owner) {
    if (element_ != nullptr) return 0;
    DB_Object* made = createSpoolMember(owner, spool_ ? spool_names::kSpool : spool_names::kField);
    // Set before store() runs, because store() asserts that the piece has an element.
    element_ = made;
    const auto undo = [&] {
        // Cleared before the deletion, so the piece does not keep pointing at the element even if
        // deleting it throws.
        element_ = nullptr;
        try {
            deleteSpoolElement(made);
        } catch (const SPOOL_Exception&) {
            // The failure being reported is the store's.
        }
    };
    int32_t status = 0;
    try {
        status = store();
    } catch (const SPOOL_Exception&) {
        undo();
        throw;
    }
    if (status != 0) undo();
    return status;
}

int32_t SpoolPiece::createIfMissing(DB_Object* owner) { return element() == nullptr ? createUnder(owner) : 0; }

void SpoolPiece::deleteElement() {
    DB_Object* own = element();
    if (own == nullptr) return;
    spoolCheckModifiable(own->getRef(), spool_names::kDeletePiece);
    // The items' data is reset while the element still exists; then its table is emptied, and the
    // element itself goes last.
    for (const SpoolItem& item : items_)
        if (item.isValid()) item.restoreData(SpoolItemData{});
    spoolCheckDatabase(spoolWriteItems(own, SpoolItemSet()) == 0);
    deleteSpoolElement(own);
    element_ = nullptr;
}

// Collects the items reachable from the start, depth first, and writes them to this piece's table.
// Unlike store(), it takes nothing out of other pieces.
void SpoolPiece::rebuild(const SpoolItem& start, const SpoolItemSet& excluded, int32_t mode) {
    DB_Object* own = element();
    spoolAssert(own != nullptr);
    spoolCheckModifiable(own->getRef(), spool_names::kChangeMembers);
    items_.clear();
    boundary_.clear();
    checksum_ = 0;
    std::vector<SpoolItem> stack{start};
    while (!stack.empty()) {
        const SpoolItem item = stack.back();
        stack.pop_back();
        // An item can be pushed by several neighbours before it is visited. Testing it here adds
        // it once and ends the walk on closed loops.
        if (!item.isValid() || items_.contains(item)) continue;
        addItem(item);
        SpoolItemSet around;
        item.neighbours(around, mode, false);
        std::vector<SpoolItem> onward;
        for (const SpoolItem& neighbour : around) {
            if (excluded.contains(neighbour) || item.breaksFrom(neighbour, piece_setting_)) {
                // The boundary mark goes on the item inside the piece, not on the neighbour beyond
                // the break.
                markBoundary(item);
            } else {
                onward.push_back(neighbour);
            }
        }
        // Pushed backwards so that the first neighbour is popped first: A, B goes on as B, A and A
        // is visited next.
        for (auto at = onward.rbegin(); at != onward.rend(); ++at) stack.push_back(*at);
    }
    valid_ = true;
    spoolCheckDatabase(spoolWriteItems(own, items_) == 0);
}
