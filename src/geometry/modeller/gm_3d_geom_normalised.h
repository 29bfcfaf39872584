#pragma once
#include "geometry/modeller/gm_normalised_kind.h"

// A curve or mark faceted with its own normalisation tolerances; it has no
// place in a solid tree.
class GM_3DGeomNormalised final : public GM_NormalisedKind<GM_3DGeomNormalised, GM_3DGeom> {
public:
    static constexpr int32_t kTypeCode = 43;
    static constexpr int32_t kMemberFamily = 37;
    static constexpr std::string_view kShortName = "gnorm";
    static constexpr std::string_view kClassName = "GM_3DGeomNormalised";
    static constexpr std::string_view kTimingName = "GM_3DGeomNormalised::calcFacets";

    static std::unique_ptr<GM_FacetStructure> emptyFacets(const GM_FacetRequest& request);
};
