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

private:
    int32_t validity() const;
};
