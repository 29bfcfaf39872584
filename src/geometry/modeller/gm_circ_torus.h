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

private:
    int32_t validity() const;
};
