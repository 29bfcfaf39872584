#pragma once
#include "geometry/modeller/gm_primitive_kind.h"

class GM_SlopeEndCyl final : public GM_PrimitiveKind<GM_SlopeEndCyl, 6> {
public:
    static constexpr int32_t kTypeCode = 31;
    static constexpr std::string_view kShortName = "slcyl";
    static constexpr std::string_view kClassName = "GM_SlopeEndCyl";

    GM_SlopeEndCyl(double radius, double height, double xTopAngle, double yTopAngle, double xBaseAngle, double yBaseAngle, double facet_tolerance)
        : GM_PrimitiveKind({radius, height, xTopAngle, yTopAngle, xBaseAngle, yBaseAngle}, facet_tolerance) {}

    double radius() const { return parameter(0); }
    double height() const { return parameter(1); }
    double xTopAngle() const { return parameter(2); }
    double yTopAngle() const { return parameter(3); }
    double xBaseAngle() const { return parameter(4); }
    double yBaseAngle() const { return parameter(5); }
    void validate() override { setState(validity()); }
    // Its last line ends after the closing bracket, unlike the other kinds'.
    void printOn(std::ostream& os) const override;
    void extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const override;
    // The radius grows by the distance, and by the facet tolerance when
    // facet_allowance is above 0, the height by twice the distance, each to
    // at least minimum_size; the slopes stay.
    void expand(double distance, int32_t facet_allowance, double minimum_size) override;
    // The prism sheared by the two end planes; where the planes meet inside
    // the cylinder, the intersection of a prism under the top with one above
    // the base.
    std::unique_ptr<GM_Facets> makeFacets(const GM_FacetRequest& request) override;

private:
    int32_t validity() const;
};
