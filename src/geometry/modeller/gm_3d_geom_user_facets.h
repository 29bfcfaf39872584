#pragma once
// The facets of curves and marks, kept as they were: a simple structure of a
// kind other than solid. Like all geometry, it has no place in a solid tree.
#include "geometry/modeller/gm_3d_item.h"
#include "geometry/modeller/gm_user_facets_kind.h"

class GM_3DGeomUserFacets final : public GM_UserFacetsKind<GM_3DGeom, GM_3DGeomUserFacets> {
public:
    static constexpr int32_t kTypeCode = 45;
    static constexpr std::string_view kShortName = "gfacs";
    static constexpr std::string_view kClassName = "GM_3DGeomUserFacets";

    // Another structure is an internal fault, and is kept all the same.
    explicit GM_3DGeomUserFacets(std::unique_ptr<GM_FacetStructure> facets);
    GM_3DGeomUserFacets(const GM_3DGeomUserFacets& other) = default;
};
