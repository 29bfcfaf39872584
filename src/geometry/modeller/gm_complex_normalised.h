#pragma once
#include "geometry/modeller/gm_complex.h"
#include "geometry/modeller/gm_normalised_kind.h"

// A complex item faceted with its own normalisation tolerances.
class GM_ComplexNormalised final : public GM_NormalisedKind<GM_ComplexNormalised, GM_Complex> {
public:
    static constexpr int32_t kTypeCode = 11;
    static constexpr int32_t kMemberFamily = 9;
    static constexpr std::string_view kShortName = "cnorm";
    static constexpr std::string_view kClassName = "GM_ComplexNormalised";
    static constexpr std::string_view kTimingName = "GM_ComplexNormalised::calcFacets";

    // A normalised solid with the same tolerances, without members.
    GM_Item* copyForSolidTree() const override;
    // Without its member it has no parts at all: an empty simple structure.
    static std::unique_ptr<GM_FacetStructure> emptyFacets(const GM_FacetRequest& request);
};
