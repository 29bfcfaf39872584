#pragma once
#include "geometry/modeller/gm_primitive_kind.h"

class GM_CircTorus final : public GM_PrimitiveKind<GM_CircTorus, 4> {
public:
    static constexpr int32_t kTypeCode = 22;
    static constexpr std::string_view kShortName = "ctor";
    static constexpr std::string_view kClassName = "GM_CircTorus";

    GM_CircTorus(double innerRadius, double outerRadius, double startAngle, double finishAngle, double facet_tolerance)
        : GM_PrimitiveKind({innerRadius, outerRadius, startAngle, finishAngle}, facet_tolerance) {}

    double innerRadius() const { return parameter(0); }
    double outerRadius() const { return parameter(1); }
    double startAngle() const { return parameter(2); }
    double finishAngle() const { return parameter(3); }
    void validate() override { setState(validity()); }
    void printOn(std::ostream& os) const override;
    void extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const override;
    // The inner radius shrinks and the outer grows by the distance; with
    // facet_allowance above 0 the facet tolerance widens both, below 0 it is
    // given back to the inner radius; a sector also widens by the distance
    // along its outer arc (gm_ring_sweep.h).
    void expand(double distance, int32_t facet_allowance, double minimum_size) override;
    // Rings of tube points along the arc, capped at the ends of a sector.
    // The result is left unnormalised.
    std::unique_ptr<GM_Facets> makeFacets(const GM_FacetRequest& request) override;

private:
    int32_t validity() const;
};
