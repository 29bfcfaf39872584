#pragma once
// The facets of a complex item, kept as they were: a structure in complex
// form (a simple one, or a composite of one part or of two whose second is
// simple).
#include "geometry/modeller/gm_complex.h"
#include "geometry/modeller/gm_user_facets_kind.h"

class GM_ComplexUserFacets final : public GM_UserFacetsKind<GM_Complex, GM_ComplexUserFacets> {
public:
    static constexpr int32_t kTypeCode = 13;
    static constexpr std::string_view kShortName = "cfacs";
    static constexpr std::string_view kClassName = "GM_ComplexUserFacets";

    // Another structure is an internal fault, and is kept all the same.
    explicit GM_ComplexUserFacets(std::unique_ptr<GM_FacetStructure> facets);
    GM_ComplexUserFacets(const GM_ComplexUserFacets& other) = default;
    // A solid user-facet item holding the solid part alone, normalised with
    // the library's defaults.
    GM_Item* copyForSolidTree() const override;
};
