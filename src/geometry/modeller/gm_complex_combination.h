#pragma once
// The solid parts of all members merged into one solid, the non-solid parts
// (curves, marks) kept beside it: facets in complex form.
#include "geometry/modeller/gm_complex.h"

class GM_ComplexCombination final : public GM_Complex {
public:
    static constexpr int32_t kTypeCode = 10;

    GM_ComplexCombination() : GM_Complex(0.1) {}

    // Always 0 (an assembly of the non-solid parts).
    int32_t operation() const { return operation_; }

    int32_t typeCode() const override { return kTypeCode; }
    bool isOfType(int32_t code) const override { return code == kTypeCode || code == 51 || GM_Complex::isOfType(code); }
    std::string_view shortName() const override { return "ccomb"; }
    void printOn(std::ostream& os) const override;
    int32_t memoryUse() const override;
    void validate() override { setState(gm_state_valid); }
    // A complex item, a solid or 3D geometry; not an aggregate.
    bool acceptsMember(const GM_Item& member) const override;
    // The union of the members' limits.
    D3_Limits limits(const D3_Transform& transform) override;
    bool hasHoles() override;
    bool isEqualTo(const GM_Item& other) const override;
    GM_Item* copy() const override;
    // A union without members.
    GM_Item* copyForSolidTree() const override;
    // Part 0 the non-solid parts, part 1 the merged solid (absent when no
    // member has one); the merged solid is not normalised.
    std::unique_ptr<GM_FacetStructure> calcFacets(const GM_FacetRequest& request) override;

private:
    int32_t operation_ = 0;
};
