#pragma once
// An outline with holes swept straight up its plane's normal: from z = 0 to
// z = height in the item's coordinates.
#include "geometry/modeller/gm_swept_solid.h"

class GM_Extrusion final : public GM_SweptSolid {
public:
    static constexpr int32_t kTypeCode = 20;
    static constexpr int32_t kStateNegativeHeight = -88;

    // Faceted at the profile's own tolerance.
    GM_Extrusion(GM_Profile& profile, double height);

    double height() const { return height_; }

    int32_t typeCode() const override { return kTypeCode; }
    bool isOfType(int32_t code) const override { return code == kTypeCode || GM_SweptSolid::isOfType(code); }
    std::string_view shortName() const override { return "extr"; }
    // Ends with ")" where the other kinds close with "]".
    void printOn(std::ostream& os) const override;
    int32_t memoryUse() const override;
    // A height below -1e-6 (or not a number) before the profile checks; a
    // valid one of no height is of null size.
    void validate() override;
    bool isEqualTo(const GM_Item& other) const override;
    GM_Item* copy() const override;
    // The height grows at both ends, to at least minimum_size.
    void expand(double distance, int32_t facet_allowance, double minimum_size) override;
    // The expanded copy, under a union that moves it down by half its growth
    // in height when the height changed, so that it grows at both ends.
    GM_Item* createExpandedTree(double distance, int32_t facet_allowance, double minimum_size, int32_t& failure,
                                const GM_Item* owner) override;
    std::unique_ptr<GM_FacetStructure> calcFacets(const GM_FacetRequest& request) override;
    void extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const override;

private:
    double height_;
};
