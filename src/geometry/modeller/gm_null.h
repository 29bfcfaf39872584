#pragma once
#include "geometry/modeller/gm_primitive_kind.h"

// A solid with no extent: always valid, its limits the empty box.
class GM_Null final : public GM_PrimitiveKind<GM_Null, 0> {
public:
    static constexpr int32_t kTypeCode = 26;
    static constexpr std::string_view kShortName = "null";
    static constexpr std::string_view kClassName = "GM_Null";

    GM_Null() : GM_PrimitiveKind({}, 0.1) {}
    void validate() override { setState(gm_state_valid); }
    void printOn(std::ostream& os) const override;
    D3_Limits limits(const D3_Transform& transform) override;
    // The empty structure.
    std::unique_ptr<GM_Facets> makeFacets(const GM_FacetRequest& request) override;
};
