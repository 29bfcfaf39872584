#pragma once
#include "geometry/modeller/gm_primitive_kind.h"

class GM_RectTorus final : public GM_PrimitiveKind<GM_RectTorus, 5> {
public:
    static constexpr int32_t kTypeCode = 21;
    static constexpr std::string_view kShortName = "rtor";
    static constexpr std::string_view kClassName = "GM_RectTorus";

    GM_RectTorus(double innerRadius, double outerRadius, double height, double startAngle, double finishAngle, double facet_tolerance)
        : GM_PrimitiveKind({innerRadius, outerRadius, height, startAngle, finishAngle}, facet_tolerance) {}

    double innerRadius() const { return parameter(0); }
    double outerRadius() const { return parameter(1); }
    double height() const { return parameter(2); }
    double startAngle() const { return parameter(3); }
    double finishAngle() const { return parameter(4); }
    void validate() override { setState(validity()); }
    void printOn(std::ostream& os) const override;
    void extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const override;
    // The inner radius shrinks and the outer grows by the distance (the
    // facet tolerance added to the outer when facet_allowance is above 0, to
    // the inner when it is below), the height grows by twice the distance; a
    // sector also widens by the distance along its outer arc (gm_ring_sweep.h).
    void expand(double distance, int32_t facet_allowance, double minimum_size) override;
    // Rectangular sections along the arc; a full ring's top and bottom are
    // single facets of two loops. The result is left unnormalised.
    std::unique_ptr<GM_Facets> makeFacets(const GM_FacetRequest& request) override;

private:
    int32_t validity() const;
};
