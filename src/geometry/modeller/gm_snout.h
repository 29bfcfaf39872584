#pragma once
#include "geometry/modeller/gm_primitive_kind.h"

class GM_Snout final : public GM_PrimitiveKind<GM_Snout, 5> {
public:
    static constexpr int32_t kTypeCode = 28;
    static constexpr std::string_view kShortName = "snout";
    static constexpr std::string_view kClassName = "GM_Snout";

    GM_Snout(double bottomRadius, double topRadius, double height, double xShift, double yShift, double facet_tolerance)
        : GM_PrimitiveKind({bottomRadius, topRadius, height, xShift, yShift}, facet_tolerance) {}

    double bottomRadius() const { return parameter(0); }
    double topRadius() const { return parameter(1); }
    double height() const { return parameter(2); }
    double xShift() const { return parameter(3); }
    double yShift() const { return parameter(4); }
    void validate() override { setState(validity()); }

private:
    int32_t validity() const;
};
