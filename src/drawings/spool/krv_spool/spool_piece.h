#pragma once
// One spool or field as the engine handles it: its items, the items at its
// boundaries, its element (made lazily), the item it was formed from, and a
// checksum of its items that is its key in the piece sets. Built from an
// element's spool table, or by walking from an item to the spool boundaries.
// Implemented in spool_piece.cpp and spool_piece_store.cpp.
#include <cstdint>
#include <vector>

#include "database/objects/db_ref.h"
#include "drawings/spool/engine/spool_item_set.h"

class DB_Object;

class SpoolPiece {
public:
    SpoolPiece() = default;
    // The items of the element's spool table.
    explicit SpoolPiece(DB_Object* element, int32_t piece_setting = 0);
    // The piece the walker forms from the item.
    SpoolPiece(const SpoolItem& start, int32_t piece_setting);

    int32_t key() const;
    // Same size and every item of one in the other.
    friend bool operator==(const SpoolPiece& a, const SpoolPiece& b);
    friend bool operator!=(const SpoolPiece& a, const SpoolPiece& b) { return !(a == b); }

    // The held element, else the piece of the first item, kept.
    DB_Object* element();
    DB_Object* heldElement() const { return element_; }
    bool isValid() const { return valid_; }
    bool isValidAndNotEmpty() const;
    bool isSpool() const { return spool_; }
    const SpoolItem& firstItem() const;
    const SpoolItemSet& items() const { return items_; }
    const SpoolItemSet& boundaryItems() const { return boundary_; }
    const SpoolItem& startItem() const { return start_; }
    int32_t pieceSetting() const { return piece_setting_; }
    void addItem(const SpoolItem& item);

    // The items through which a walk entering the piece at the item leaves
    // it.
    void exits(const SpoolItem& entry, int32_t order, std::vector<SpoolItem>& exit_items) const;
    // The drawing of the first item; null for a piece without items.
    DB_Object* drawing() const;
    // The owner of the constraint's type.
    DB_Ref constraintOwner(int32_t constraint) const;
    // The pieces of the items neighbouring this piece's items.
    void adjacentPieces(std::vector<SpoolPiece>& pieces) const;
    void exchange(SpoolPiece& other) noexcept;

    // The element made at the end of the owner as a spool or field with its
    // records written; a failed write deletes it again. The non-zero status
    // of the failure.
    int32_t createUnder(DB_Object* owner);
    int32_t createIfMissing(DB_Object* owner);
    // Writes empty data for every item, then deletes the element.
    void deleteElement();
    int32_t store();
    void rebuild(const SpoolItem& start, const SpoolItemSet& excluded, int32_t mode);

private:
    void markBoundary(const SpoolItem& item);
    // The walk that gathers the piece's items from one of them.
    void collect(const SpoolItem& from);
    // The first item at a spool boundary reached from the item.
    void searchExtremity(const SpoolItem& from, SpoolItem& result, SpoolItemSet& visited) const;

    SpoolItemSet items_;
    SpoolItemSet boundary_;
    DB_Object* element_ = nullptr;
    SpoolItem start_;
    bool valid_ = false;
    int32_t checksum_ = 0;
    int32_t piece_setting_ = 0;
    bool spool_ = false;
};
