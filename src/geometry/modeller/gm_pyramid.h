#pragma once
#include "geometry/modeller/gm_primitive_kind.h"

class GM_Pyramid final : public GM_PrimitiveKind<GM_Pyramid, 7> {
public:
    static constexpr int32_t kTypeCode = 27;
    static constexpr std::string_view kShortName = "pyr";
    static constexpr std::string_view kClassName = "GM_Pyramid";

    GM_Pyramid(double xBottom, double yBottom, double xTop, double yTop, double height, double xShift, double yShift)
        : GM_PrimitiveKind({xBottom, yBottom, xTop, yTop, height, xShift, yShift}, 0.1) {}

    double xBottom() const { return parameter(0); }
    double yBottom() const { return parameter(1); }
    double xTop() const { return parameter(2); }
    double yTop() const { return parameter(3); }
    double height() const { return parameter(4); }
    double xShift() const { return parameter(5); }
    double yShift() const { return parameter(6); }
    void validate() override { setState(validity()); }
    void printOn(std::ostream& os) const override;
    void extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const override;
    // In x and in y the larger end size (the bottom one when equal) grows by
    // twice the distance to at least minimum_size, the other by as much but
    // only kept from going below 0; the height grows by twice the distance,
    // to at least minimum_size. No facet tolerance: the faces are flat.
    void expand(double distance, int32_t facet_allowance, double minimum_size) override;
    // Builds its facets, and their surfaces on request, itself; an end
    // shrunk to an edge or a point leaves triangles at its sides.
    std::unique_ptr<GM_FacetStructure> calcFacets(const GM_FacetRequest& request) override;

private:
    int32_t validity() const;
};
