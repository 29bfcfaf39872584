#pragma once
// The dished end of a vessel: a torispherical solid standing on z = 0, a
// crown (a spherical cap on the axis) joined to the base rim by a knuckle
// that is vertical at the rim. The knuckle radius asked for is kept as given;
// the one used is derived on every use so that crown and knuckle always meet
// tangentially.
#include "geometry/modeller/gm_primitive_kind.h"

class GM_EDish final : public GM_PrimitiveKind<GM_EDish, 3> {
public:
    static constexpr int32_t kTypeCode = 24;
    static constexpr std::string_view kShortName = "edish";
    static constexpr std::string_view kClassName = "GM_EDish";

    GM_EDish(double baseRadius, double height, double knuckleRadius, double facet_tolerance)
        : GM_PrimitiveKind({baseRadius, height, knuckleRadius}, facet_tolerance) {}

    double baseRadius() const { return parameter(0); }
    double height() const { return parameter(1); }
    double knuckleRadius() const { return parameter(2); }
    void validate() override { setState(validity()); }

    // The knuckle radius used, the crown radius, and the angle (radians)
    // from the axis to where crown and knuckle meet.
    double effectiveKnuckleRadius() const;
    double crownRadius() const;
    double crownAngle() const;

    void printOn(std::ostream& os) const override;
    void extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const override;
    // Base and knuckle radii grow by the distance (and by the facet
    // tolerance when facet_allowance is above 0), the height by the distance
    // alone; each becomes at least minimum_size. The base stays on z = 0.
    void expand(double distance, int32_t facet_allowance, double minimum_size) override;
    // Meridians from the apex down to the rim, and a flat base.
    std::unique_ptr<GM_Facets> makeFacets(const GM_FacetRequest& request) override;

private:
    int32_t validity() const;
    bool isHemisphere() const;
};
