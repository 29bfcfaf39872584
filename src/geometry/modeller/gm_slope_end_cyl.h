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

private:
    int32_t validity() const;
};
