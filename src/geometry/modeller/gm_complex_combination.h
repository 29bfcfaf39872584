#pragma once
// The solid parts of all members merged into one solid, the non-solid parts
// (curves, marks) kept beside it: facets in complex form.
#include "geometry/modeller/gm_combination_kind.h"
#include "geometry/modeller/gm_complex.h"

class GM_ComplexCombination final : public GM_CombinationKind<GM_ComplexCombination, GM_Complex> {
public:
    static constexpr int32_t kTypeCode = 10;
    static constexpr std::string_view kShortName = "ccomb";

    // Operation 0: the non-solid parts are assembled.
    GM_ComplexCombination() : GM_CombinationKind(0) {}

    void printOn(std::ostream& os) const override;
    // A complex item, a solid or 3D geometry; not an aggregate.
    bool acceptsMember(const GM_Item& member) const override;
    // The union of the members' limits.
    D3_Limits limits(const D3_Transform& transform) override;
    bool hasHoles() override;
    // A union without members.
    GM_Item* copyForSolidTree() const override;
    // Part 0 the non-solid parts, part 1 the merged solid (absent when no
    // member has one); the merged solid is not normalised.
    std::unique_ptr<GM_FacetStructure> calcFacets(const GM_FacetRequest& request) override;
};
