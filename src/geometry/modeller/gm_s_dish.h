#pragma once
#include "geometry/modeller/gm_primitive_kind.h"

class GM_SDish final : public GM_PrimitiveKind<GM_SDish, 2> {
public:
    static constexpr int32_t kTypeCode = 23;
    static constexpr std::string_view kShortName = "sdish";
    static constexpr std::string_view kClassName = "GM_SDish";

    GM_SDish(double radius, double height, double facet_tolerance)
        : GM_PrimitiveKind({radius, height}, facet_tolerance) {}

    double radius() const { return parameter(0); }
    double height() const { return parameter(1); }
    void validate() override { setState(validity()); }

private:
    int32_t validity() const;
};
