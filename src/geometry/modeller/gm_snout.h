#pragma once
#include "geometry/modeller/gm_primitive_kind.h"

class GM_Snout final : public GM_PrimitiveKind<GM_Snout, 5> {
public:
    static constexpr int32_t kTypeCode = 28;
    static constexpr std::string_view kShortName = "snout";
    static constexpr std::string_view kClassName = "GM_Snout";

    GM_Snout(double bottomRadius, double topRadius, double height, double xShift, double yShift, double facet_tolerance)
        : GM_PrimitiveKind({bottomRadius, topRadius, height, xShift, yShift}, facet_tolerance) {}

    double bottomRadius() const { return parameter(0); }
    double topRadius() const { return parameter(1); }
    double height() const { return parameter(2); }
    double xShift() const { return parameter(3); }
    double yShift() const { return parameter(4); }
    void validate() override { setState(validity()); }
    void printOn(std::ostream& os) const override;
    void extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const override;
    // The larger radius (the bottom one when equal) grows by the distance,
    // and by the facet tolerance when facet_allowance is above 0, to at
    // least minimum_size; the other likewise but only kept from going below
    // 0; the height grows by twice the distance, to at least minimum_size.
    void expand(double distance, int32_t facet_allowance, double minimum_size) override;
    // A cone when one radius is 0, else a frustum laid out as the cylinder.
    std::unique_ptr<GM_Facets> makeFacets(const GM_FacetRequest& request) override;

private:
    int32_t validity() const;
    std::unique_ptr<GM_Facets> coneFacets(int32_t n, bool apex_on_top) const;
};
