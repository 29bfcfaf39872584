#pragma once
// The facets of an aggregate, kept as they were: any structure.
#include "geometry/modeller/gm_aggregate.h"
#include "geometry/modeller/gm_user_facets_kind.h"

class GM_AggregateUserFacets final : public GM_UserFacetsKind<GM_Aggregate, GM_AggregateUserFacets> {
public:
    static constexpr int32_t kTypeCode = 8;
    static constexpr std::string_view kShortName = "afacs";
    static constexpr std::string_view kClassName = "GM_AggregateUserFacets";

    using GM_UserFacetsKind::GM_UserFacetsKind;
    // A solid user-facet item holding the solid part alone, normalised with
    // the library's defaults.
    GM_Item* copyForSolidTree() const override;
};
