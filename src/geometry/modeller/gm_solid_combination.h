#pragma once
// The members' solids merged from the left by one set operation: union,
// intersection, or the first member minus every later one.
#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_set_operation.h"

class GM_SolidCombination final : public GM_Solid {
public:
    static constexpr int32_t kTypeCode = 33;

    // GM_UNION, GM_INTERSECTION or GM_DIFFERENCE; not checked.
    explicit GM_SolidCombination(int32_t operation) : GM_Solid(0.1), operation_(operation) {}

    int32_t operation() const { return operation_; }

    int32_t typeCode() const override { return kTypeCode; }
    bool isOfType(int32_t code) const override { return code == kTypeCode || code == 51 || GM_Solid::isOfType(code); }
    std::string_view shortName() const override { return "scomb"; }
    void printOn(std::ostream& os) const override;
    int32_t memoryUse() const override;
    void validate() override { setState(gm_state_valid); }
    // Solids only.
    bool acceptsMember(const GM_Item& member) const override { return member.isOfType(14); }
    // Union: every member's; intersection: the common box, given up at the
    // first empty one; difference: the first member's.
    D3_Limits limits(const D3_Transform& transform) override;
    // A difference of two or more members always has holes.
    bool hasHoles() override;
    bool isEqualTo(const GM_Item& other) const override;
    GM_Item* copy() const override;
    bool isSubtraction() const override { return operation_ == GM_DIFFERENCE; }
    bool isIntersection() const override { return operation_ == GM_INTERSECTION; }
    // The left fold of the members' facets; an intersection or difference of
    // two or more members comes back through normalisation stage 1.
    std::unique_ptr<GM_FacetStructure> calcFacets(const GM_FacetRequest& request) override;

private:
    int32_t operation_;
};
