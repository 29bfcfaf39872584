#pragma once
// One item of a spool network: a piping component, or the implied tube of
// one. A plain value over the component's cached object; it answers what the
// walkers ask of one item: its p-points, what is connected at each, whether a
// spool must end at it, the piece and drawing it belongs to, and its saved
// part-numbering data.
// Implemented in spool_item.cpp.
#include <cstdint>
#include <vector>

#include "database/objects/db_ref.h"
#include "drawings/spool/engine/optional_number.h"

class DB_Object;
class SpoolItemSet;
class SpoolElementHandle;

// What the drawing editor keeps of an item while it rebuilds the pieces: its
// part number and its two attachment lists.
struct SpoolItemData {
    int32_t part_number = 0;
    std::vector<int32_t> bolt_numbers;
    std::vector<int32_t> extra_numbers;
};

class SpoolItem {
public:
    SpoolItem() = default;
    // SPOOL_InternalError when the tube is asked for and the component has
    // none.
    SpoolItem(DB_Object* component, bool implied_tube);
    // The implied tube of a component whose tube the database has just
    // measured at least the length an implied tube needs (the connected-item
    // attribute answered it): the length is not read a second time, except
    // while a trace is on, so that the trace shows every read as before.
    static SpoolItem measuredTube(DB_Object* component);
    // With false, a measured tube's length is read again as for any tube
    // (for tests comparing the two).
    static void trustMeasuredTubes(bool trust);

    void assign(const SpoolItem& other) { *this = other; }
    bool isValid() const { return component_ != nullptr; }
    // The component's object; SPOOL_InternalError for an empty item.
    DB_Object* component() const;
    DB_Ref componentRef() const;
    bool isImpliedTube() const { return implied_tube_; }
    // The word the item sets hash by.
    int32_t identity() const;
    bool sameAs(const SpoolItem& other) const {
        return component_ == other.component_ && implied_tube_ == other.implied_tube_;
    }
    friend bool operator==(const SpoolItem& a, const SpoolItem& b) { return a.sameAs(b); }
    // Component reference, then the component before its tube, then an item
    // not at a spool boundary before one at it.
    friend bool operator<(const SpoolItem& a, const SpoolItem& b);

    // The implied-tube type for a tube, else the component's element type.
    int32_t typeCode() const;

    // ---- P-points ----
    OptionalNumber arrivePoint() const;
    OptionalNumber leavePoint() const;
    void otherPoints(std::vector<int32_t>& points, const OptionalNumber& arrive, const OptionalNumber& leave) const;
    void allPoints(std::vector<int32_t>& points, int32_t order) const;
    // The item and p-point connected at the point.
    void connectionAt(int32_t point, SpoolItem& item, OptionalNumber& far_point) const;

    // ---- Neighbours ----
    // Arrive side, leave side, others (order 0), leave side, arrive side,
    // others (order 1): what the boundary test walks.
    void neighbours(SpoolItemSet& items, int32_t order, bool include_empty) const;
    // Others, leave side, arrive side (order 0), leave side, arrive side,
    // others (order 1): what the extremity search walks.
    void extremityNeighbours(SpoolItemSet& items, int32_t order, bool include_empty) const;
    void otherNeighbours(SpoolItemSet& items) const;

    // ---- Membership ----
    DB_Object* piece() const;
    DB_Object* drawing() const;
    void addWeldReferenceTo(std::vector<SpoolElementHandle>& handles) const;
    void attachmentAt(int32_t number, SpoolElementHandle& handle) const;
    // How many attachments a component carries.
    int32_t attachmentCount() const;

    // ---- Data ----
    void saveData(SpoolItemData& data) const;
    void restoreData(const SpoolItemData& data) const;

    // ---- Geometry and kind ----
    double length() const;
    bool hasImpliedTube() const;
    bool isTypeT3() const;
    bool isTypeT9() const;
    bool isTypeT14() const;
    bool isTypeT15() const;
    bool isTypeT20() const;
    bool isItemKindX() const;
    bool isEndKindY() const;
    bool isShortT3() const;
    bool countsForConnection() const;
    bool isSpoolable() const;
    bool fieldFlag() const;
    bool breakFlag() const;
    DB_Ref referenceAt(int32_t type) const;

    // ---- Spool boundaries ----
    bool crossesConstraint(const SpoolItem& other, int32_t constraint) const;
    bool breaksFrom(const SpoolItem& neighbour, int32_t constraint) const;
    // Kept after the first call: the constraint of that call decides.
    bool atSpoolBoundary(int32_t constraint) const;

private:
    DB_Object* component_ = nullptr;
    bool implied_tube_ = false;
    mutable int32_t boundary_state_ = -1;
};

// An item's numbered attachment (from 1).
struct AttachmentKey {
    SpoolItem item;
    int32_t number = 0;
    friend bool operator<(const AttachmentKey& a, const AttachmentKey& b) {
        if (a.item < b.item) return true;
        if (b.item < a.item) return false;
        return a.number < b.number;
    }
};
