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

private:
    int32_t validity() const;
};
