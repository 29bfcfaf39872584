#pragma once
// The ruled solid: straight rulings from a base profile in z = 0 to a top
// profile in z = height, span i of the base ruled to span i of the top. A
// top that runs out and back along one path ends the solid in a ridge. The
// profiles of collars that share profiles are divided alike, so that solids
// built side by side meet along the same points.
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "geometry/modeller/gm_3d_item.h"

class GM_Profile;

class GM_Collar final : public GM_SolidPrimitive {
public:
    static constexpr int32_t kTypeCode = 17;
    static constexpr double kFacetTolerance = 0.1;
    static constexpr int32_t kStateBadHeight = -88;
    static constexpr int32_t kStateSpanCounts = -61;
    static constexpr int32_t kStateBadBase = -99;
    static constexpr int32_t kStateCrossingTop = -63;

    // The profiles become operands 0 (base) and 1 (top).
    GM_Collar(double height, GM_Profile& base, GM_Profile& top);
    // The height; the copy has no profiles until they are added.
    GM_Collar(const GM_Collar& other);

    double height() const { return height_; }
    // None while the operand is missing.
    GM_Profile* baseProfile() const;
    GM_Profile* topProfile() const;
    // The collar's other profile than the one given (the base when given
    // neither).
    GM_Profile* otherProfile(const GM_Profile& profile) const;

    // Gives every profile linked to this collar through chains of collars,
    // that has as many spans as this collar's base, the same per-span segment
    // counts: for each span the largest that any of them needs. Answers the
    // counts given (entry 0 unused).
    std::vector<int32_t> harmoniseSegmentCounts();

    int32_t typeCode() const override { return kTypeCode; }
    bool isOfType(int32_t code) const override { return code == kTypeCode || GM_SolidPrimitive::isOfType(code); }
    std::string_view shortName() const override { return "rsol"; }
    void printOn(std::ostream& os) const override;
    int32_t memoryUse() const override;
    // -88 height, -61 span counts differ, -99 base not closed and simple,
    // -63 top crossing itself, else 1.
    void validate() override;
    bool isEqualTo(const GM_Item& other) const override;
    GM_Item* copy() const override;
    void expand(double /*distance*/, int32_t /*facet_allowance*/, double /*minimum_size*/) override {}
    // Raw facets (stage 0): top, base, and the walls between them.
    std::unique_ptr<GM_Facets> makeFacets(const GM_FacetRequest& request) override;
    // A changed profile tells the other profile, which tells the collars
    // that use it in turn; a profile already waiting for validation ends it.
    void memberChanged(GM_Item& member) override;
    void extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const override;

private:
    double height_;
};
