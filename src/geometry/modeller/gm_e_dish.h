#pragma once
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

private:
    int32_t validity() const;
};
