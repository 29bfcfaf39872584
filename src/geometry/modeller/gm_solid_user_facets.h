#pragma once
// The facets of a solid, kept as they were: a simple structure of the solid
// kind.
#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_user_facets_kind.h"

class GM_SolidUserFacets final : public GM_UserFacetsKind<GM_Solid, GM_SolidUserFacets> {
public:
    static constexpr int32_t kTypeCode = 36;
    static constexpr std::string_view kShortName = "sfacs";
    static constexpr std::string_view kClassName = "GM_SolidUserFacets";

    // Another structure is an internal fault, and is kept all the same.
    explicit GM_SolidUserFacets(std::unique_ptr<GM_FacetStructure> facets);
    GM_SolidUserFacets(const GM_SolidUserFacets& other) = default;

    // A new item holding the solid part of facets alone, normalised through
    // both stages with the library's default tolerances: the solid-tree form
    // of the user-facet kinds that may hold other parts.
    static GM_SolidUserFacets* solidPartOf(const GM_FacetStructure& facets);
};
