#pragma once
// Members side by side, each keeping its own facets as one part of a
// composite: an assembly (GM_ASSEMBLY), or a conglomeration
// (GM_CONGLOMERATION) that also draws the lines where members meet.
#include "geometry/modeller/gm_aggregate.h"
#include "geometry/modeller/gm_combination_kind.h"
#include "geometry/modeller/gm_set_operation.h"

class GM_AggregateCombination final : public GM_CombinationKind<GM_AggregateCombination, GM_Aggregate> {
public:
    static constexpr int32_t kTypeCode = 5;
    static constexpr std::string_view kShortName = "acomb";

    explicit GM_AggregateCombination(int32_t operation) : GM_CombinationKind(operation) {}

    // Copied with the combination; not part of its equality.
    int32_t transparency() const { return transparency_; }
    // Unchecked; applies from the next faceting.
    void setTransparency(int32_t transparency) { transparency_ = transparency; }

    void printOn(std::ostream& os) const override;
    // Any three-dimensional item.
    bool acceptsMember(const GM_Item& member) const override { return member.isOfType(3); }
    // The union of the members' limits.
    D3_Limits limits(const D3_Transform& transform) override;
    bool hasHoles() override;
    // A union without members.
    GM_Item* copyForSolidTree() const override;
    // One part per member with facets, in member order, with the
    // combination's transparency.
    std::unique_ptr<GM_FacetStructure> calcFacets(const GM_FacetRequest& request) override;

private:
    int32_t transparency_ = 0;
};
