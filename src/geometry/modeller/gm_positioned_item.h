#pragma once
// An item placed in the world for one clash or proximity query. The world
// box and the world facets are computed on first need and kept, so that an
// item taking part in many pairs is faceted once, and only when a pair's
// boxes overlap. A user-facet item left where it is lends its own facets
// when a copy of them would be the same: the queries only fill their caches.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_point_vector.h"
#include "geometry/values/d3_transform.h"

class GM_FacetStructure;
class GM_Item;
class GM_PositionedItem;

// Owns its entries and deletes them last first.
class GM_PositionedItemList {
public:
    GM_PositionedItemList() = default;
    GM_PositionedItemList(const GM_PositionedItemList&) = delete;
    GM_PositionedItemList& operator=(const GM_PositionedItemList&) = delete;
    ~GM_PositionedItemList() { clear(); }

    void append(std::unique_ptr<GM_PositionedItem> entry) { entries_.push_back(std::move(entry)); }
    void clear();
    int32_t count() const { return static_cast<int32_t>(entries_.size()); }
    GM_PositionedItem& at(int32_t i) const { return *entries_[static_cast<std::size_t>(i)]; }

private:
    std::vector<std::unique_ptr<GM_PositionedItem>> entries_;
};

class GM_PositionedItem {
public:
    // The item is not owned and must outlive this object.
    GM_PositionedItem(GM_Item& item, const D3_Transform& transform);
    GM_PositionedItem(const GM_PositionedItem& other);
    GM_PositionedItem& operator=(const GM_PositionedItem&) = delete;
    ~GM_PositionedItem();

    GM_Item& item() const { return item_; }
    const D3_Transform& transform() const { return transform_; }

    // The box of the world facets once they exist, else the item's limits
    // under the transform (empty for an invalid item).
    const D3_Limits& box();
    // The item's facets normalised to stage 2 and placed in the world.
    GM_FacetStructure& facets();
    bool hasFacets() const { return facets_ != nullptr; }
    // Whether the facets are the item's own, lent rather than copied.
    bool borrowsFacets() const { return facets_ != nullptr && !ownFacets_; }

    // Appends the positioned items of this one's leaves.
    void explode(GM_PositionedItemList& list) const;

    // The region where the two come within distance (clashes included);
    // empty when they do not. The boxes are compared before any facets are
    // made. With stop set the region may be a single point.
    D3_Limits closeInternal(GM_PositionedItem& other, double distance, bool stop);
    // The clash region of the two; empty when they do not clash.
    D3_Limits clashInternal(GM_PositionedItem& other, bool stop);
    // Whether the two trees clash or come within distance; when they do, the
    // point is set to the centre of the box of the regions found: of every
    // pair's under clash mode 1, of the first pair's under any other mode.
    bool closeTo(const GM_PositionedItem& other, double distance, int32_t clash_mode, D3_Point& point) const;

    // "[ ", the item's printout, a new line, the transform's, " ]".
    void printOn(std::ostream& os) const;
    int64_t memoryUse() const;

private:
    // Shared by the two region searches: the box tests in their order, with
    // B's box grown by distance each time.
    bool boxesMeet(GM_PositionedItem& other, double distance);

    // The item's held facets when they can stand for the world facets as
    // they are, else none.
    GM_FacetStructure* lendableFacets();

    GM_Item& item_;
    D3_Transform transform_;
    std::unique_ptr<D3_Limits> box_;
    // The world facets: ownFacets_, or the item's own when lent.
    std::unique_ptr<GM_FacetStructure> ownFacets_;
    GM_FacetStructure* facets_ = nullptr;
};

// The leaves of item placed by transform, appended in tree order: groups
// (aggregate and complex combinations, unions, and solid combinations or
// sections of fewer than two members) are opened, every other item is one
// leaf.
void gm_explodePositioned(GM_Item& item, const D3_Transform& transform, GM_PositionedItemList& list);
