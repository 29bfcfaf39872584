#pragma once
#include "geometry/modeller/gm_primitive_kind.h"

class GM_Sphere final : public GM_PrimitiveKind<GM_Sphere, 1> {
public:
    static constexpr int32_t kTypeCode = 25;
    static constexpr std::string_view kShortName = "sph";
    static constexpr std::string_view kClassName = "GM_Sphere";

    GM_Sphere(double radius, double facet_tolerance)
        : GM_PrimitiveKind({radius}, facet_tolerance) {}

    double radius() const { return parameter(0); }
    void validate() override { setState(validity()); }
    void printOn(std::ostream& os) const override;
    void extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const override;
    // The radius grows by the distance, and by the facet tolerance when
    // facet_allowance is above 0, to at least minimum_size.
    void expand(double distance, int32_t facet_allowance, double minimum_size) override;
    // Meridians and parallels, triangles at the poles.
    std::unique_ptr<GM_Facets> makeFacets(const GM_FacetRequest& request) override;

private:
    int32_t validity() const;
};
