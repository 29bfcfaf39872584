#pragma once
#include "geometry/modeller/gm_primitive_kind.h"

class GM_SDish final : public GM_PrimitiveKind<GM_SDish, 2> {
public:
    static constexpr int32_t kTypeCode = 23;
    static constexpr std::string_view kShortName = "sdish";
    static constexpr std::string_view kClassName = "GM_SDish";

    GM_SDish(double radius, double height, double facet_tolerance)
        : GM_PrimitiveKind({radius, height}, facet_tolerance) {}

    double radius() const { return parameter(0); }
    double height() const { return parameter(1); }
    void validate() override { setState(validity()); }
    void printOn(std::ostream& os) const override;
    void extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const override;
    // The radius grows by the distance, and by the facet tolerance when
    // facet_allowance is above 0; the height by the distance once; each to
    // at least minimum_size.
    void expand(double distance, int32_t facet_allowance, double minimum_size) override;
    // Meridians and latitude bands from the apex to the rim, and the base.
    std::unique_ptr<GM_Facets> makeFacets(const GM_FacetRequest& request) override;

private:
    int32_t validity() const;
};
