#pragma once
#include "geometry/modeller/gm_primitive_kind.h"

class GM_Cylinder final : public GM_PrimitiveKind<GM_Cylinder, 2> {
public:
    static constexpr int32_t kTypeCode = 29;
    static constexpr std::string_view kShortName = "cyl";
    static constexpr std::string_view kClassName = "GM_Cylinder";

    GM_Cylinder(double radius, double height, double facet_tolerance)
        : GM_PrimitiveKind({radius, height}, facet_tolerance) {}

    double radius() const { return parameter(0); }
    double height() const { return parameter(1); }
    void validate() override { setState(validity()); }
    void extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const override;
    // The radius grows by the distance, and by the facet tolerance when
    // facet_allowance is above 0, so that the faceted prism still encloses
    // the grown cylinder; the height grows by twice the distance. Both become
    // at least minimum_size.
    void expand(double distance, int32_t facet_allowance, double minimum_size) override;
    // Builds its facets, and their surfaces on request, itself.
    std::unique_ptr<GM_FacetStructure> calcFacets(const GM_FacetRequest& request) override;

private:
    int32_t validity() const;
};
