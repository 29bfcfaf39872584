/*
 * Supplies the codes, names and empty structure that set the solid version of GM_NormalisedKind
 * apart.
 */
#pragma once
#include "geometry/modeller/gm_normalised_kind.h"

// A solid faceted with its own normalisation tolerances.
class GM_SolidNormalised final : public GM_NormalisedKind<GM_SolidNormalised, GM_Solid> {
public:
    static constexpr int32_t kTypeCode = 34;
    // The same type code that GM_SolidCombination asks of its members.
    static constexpr int32_t kMemberFamily = 14;
    static constexpr std::string_view kShortName = "snorm";
    static constexpr std::string_view kClassName = "GM_SolidNormalised";
    static constexpr std::string_view kTimingName = "GM_SolidNormalised::calcFacets";

    static std::unique_ptr<GM_FacetStructure> emptyFacets(const GM_FacetRequest& request);
};
