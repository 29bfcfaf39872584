/*
 * Builds the facets of a combination by splitting each member's structure into a solid and a rest.
 * The solids are merged into one running union in member order, while the rests are gathered as
 * parts of an inner composite. Both are joined at the end with the rest as part 0 and the solid as
 * part 1, so the result can be split again in the same way.
 */
#include "geometry/modeller/gm_complex_combination.h"

#include <ostream>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_combination_members.h"
#include "geometry/modeller/gm_comp_facets.h"
#include "geometry/modeller/gm_merge_facets.h"
#include "geometry/modeller/gm_messages.h"
#include "geometry/modeller/gm_set_operation.h"
#include "geometry/modeller/gm_solid_combination.h"

void GM_ComplexCombination::printOn(std::ostream& os) const {
    printHead(os, "GM_ComplexCombination");
    printTail(os);
}

bool GM_ComplexCombination::acceptsMember(const GM_Item& member) const {
    return member.isOfType(9) || member.isOfType(14) || member.isOfType(37);
}

D3_Limits GM_ComplexCombination::limits(const D3_Transform& transform) {
    return gm_union_of_member_limits(*this, transform);
}

bool GM_ComplexCombination::hasHoles() { return gm_any_member_has_holes(*this); }

GM_Item* GM_ComplexCombination::copyForSolidTree() const { return gm_make<GM_SolidCombination>(GM_UNION); }

std::unique_ptr<GM_FacetStructure> GM_ComplexCombination::calcFacets(const GM_FacetRequest& request) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_ComplexCombination::calcFacets", timing_switches().timing_on);
    const double tolerance = resolutionTolerance();
    auto others = std::make_unique<GM_CompFacets>(request);
    std::unique_ptr<GM_Facets> merged;
    for (int32_t i = 0; i < numberOfMembers(); ++i) {
        std::unique_ptr<GM_FacetStructure> operand = getOperandFacets(i, request);
        // The call needs a plain pointer because operand gives up its ownership in the argument
        // list. The structure is handed over with it, so raw must not be used after the call.
        GM_FacetStructure* raw = operand.get();
        std::unique_ptr<GM_FacetStructure> solid;
        std::unique_ptr<GM_FacetStructure> other;
        raw->splitAndRelease(std::move(operand), solid, other);
        if (solid) {
            // The solid part of a split is always a simple structure.
            std::unique_ptr<GM_Facets> part = gm_take_simple(solid);
            if (!part) {
                gm_internal_fault("GM_ComplexCombination", __LINE__);
            } else {
                // The first solid is taken as it is; a union is formed only from the second on.
                merged = merged ? gm_merge_facets(GM_UNION, std::move(merged), std::move(part)) : std::move(part);
            }
        }
        if (other) others->addSubstructure(std::move(other), GM_ASSEMBLY, tolerance);
    }
    // merged is still null when no member had a solid, and the composite then holds part 0 alone.
    return std::make_unique<GM_CompFacets>(std::move(merged), std::move(others), request);
}
