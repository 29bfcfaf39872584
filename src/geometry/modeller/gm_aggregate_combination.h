#pragma once
// Members side by side, each keeping its own facets as one part of a
// composite: an assembly (GM_ASSEMBLY), or a conglomeration
// (GM_CONGLOMERATION) that also draws the lines where members meet.
#include "geometry/modeller/gm_aggregate.h"
#include "geometry/modeller/gm_set_operation.h"

class GM_AggregateCombination final : public GM_Aggregate {
public:
    static constexpr int32_t kTypeCode = 5;

    // The operation is not checked.
    explicit GM_AggregateCombination(int32_t operation) : GM_Aggregate(0.1), operation_(operation) {}

    int32_t operation() const { return operation_; }
    int32_t transparency() const { return transparency_; }
    // Unchecked; applies from the next faceting.
    void setTransparency(int32_t transparency) { transparency_ = transparency; }

    int32_t typeCode() const override { return kTypeCode; }
    bool isOfType(int32_t code) const override { return code == kTypeCode || code == 51 || GM_Aggregate::isOfType(code); }
    std::string_view shortName() const override { return "acomb"; }
    void printOn(std::ostream& os) const override;
    int32_t memoryUse() const override;
    void validate() override { setState(gm_state_valid); }
    // Any three-dimensional item.
    bool acceptsMember(const GM_Item& member) const override { return member.isOfType(3); }
    // The union of the members' limits.
    D3_Limits limits(const D3_Transform& transform) override;
    bool hasHoles() override;
    // Same operation; the transparency does not count.
    bool isEqualTo(const GM_Item& other) const override;
    GM_Item* copy() const override;
    // A union without members.
    GM_Item* copyForSolidTree() const override;
    // One part per member with facets, in member order, with the
    // combination's transparency.
    std::unique_ptr<GM_FacetStructure> calcFacets(const GM_FacetRequest& request) override;

private:
    int32_t operation_;
    int32_t transparency_ = 0;
};
