#pragma once
// The members' solids merged from the left by one set operation: union,
// intersection, or the first member minus every later one.
#include "geometry/modeller/gm_combination_kind.h"
#include "geometry/modeller/gm_set_operation.h"

class GM_SolidCombination final : public GM_CombinationKind<GM_SolidCombination, GM_Solid> {
public:
    static constexpr int32_t kTypeCode = 33;
    static constexpr std::string_view kShortName = "scomb";

    // GM_UNION, GM_INTERSECTION or GM_DIFFERENCE; not checked.
    explicit GM_SolidCombination(int32_t operation) : GM_CombinationKind(operation) {}

    void printOn(std::ostream& os) const override;
    // Solids only.
    bool acceptsMember(const GM_Item& member) const override { return member.isOfType(14); }
    // Union: every member's; intersection: the common box, given up at the
    // first empty one; difference: the first member's.
    D3_Limits limits(const D3_Transform& transform) override;
    // A difference of two or more members always has holes.
    bool hasHoles() override;
    bool isSubtraction() const override { return operation() == GM_DIFFERENCE; }
    bool isIntersection() const override { return operation() == GM_INTERSECTION; }
    // The left fold of the members' facets; an intersection or difference of
    // two or more members comes back through normalisation stage 1.
    std::unique_ptr<GM_FacetStructure> calcFacets(const GM_FacetRequest& request) override;
};
