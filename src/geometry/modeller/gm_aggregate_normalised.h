#pragma once
#include "geometry/modeller/gm_aggregate.h"
#include "geometry/modeller/gm_normalised_kind.h"

// An aggregate faceted with its own normalisation tolerances.
class GM_AggregateNormalised final : public GM_NormalisedKind<GM_AggregateNormalised, GM_Aggregate> {
public:
    static constexpr int32_t kTypeCode = 6;
    static constexpr int32_t kMemberFamily = 4;
    static constexpr std::string_view kShortName = "anorm";
    static constexpr std::string_view kClassName = "GM_AggregateNormalised";
    static constexpr std::string_view kTimingName = "GM_AggregateNormalised::calcFacets";

    // A normalised solid with the same tolerances, without members.
    GM_Item* copyForSolidTree() const override;
    // An empty composite.
    static std::unique_ptr<GM_FacetStructure> emptyFacets(const GM_FacetRequest& request);
};
