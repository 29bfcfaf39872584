#pragma once
#include "geometry/modeller/gm_primitive_kind.h"

class GM_Block final : public GM_PrimitiveKind<GM_Block, 3> {
public:
    static constexpr int32_t kTypeCode = 30;
    static constexpr std::string_view kShortName = "box";
    static constexpr std::string_view kClassName = "GM_Block";

    GM_Block(double xLength, double yLength, double zLength)
        : GM_PrimitiveKind({xLength, yLength, zLength}, 0.1) {}

    double xLength() const { return parameter(0); }
    double yLength() const { return parameter(1); }
    double zLength() const { return parameter(2); }
    void validate() override { setState(validity()); }
    void extentAlong(const D3_Vector& direction, double centre, double& low, double& high) const override;
    // Each length grows by twice the distance, to at least minimum_size.
    void expand(double distance, int32_t facet_allowance, double minimum_size) override;
    // Builds its facets, and their surfaces on request, itself.
    std::unique_ptr<GM_FacetStructure> calcFacets(const GM_FacetRequest& request) override;

private:
    int32_t validity() const;
};
