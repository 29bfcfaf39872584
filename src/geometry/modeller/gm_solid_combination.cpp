/*
 * Merges the facets of several solids from the left under one operation code, and derives their
 * common box and hole answer from the same members. Member order matters for a difference, where
 * member 0 is what the others are taken from.
 */
#include "geometry/modeller/gm_solid_combination.h"

#include <ostream>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_combination_members.h"
#include "geometry/modeller/gm_merge_facets.h"
#include "geometry/modeller/gm_messages.h"

namespace {

// The place the fault of a composite operand is reported from.
constexpr int32_t kCompositeOperandLine = 121;

}  // namespace

void GM_SolidCombination::printOn(std::ostream& os) const {
    printHead(os, "GM_SolidCombination");
    // The range test relies on union, intersection and difference having neighbouring codes, 1 to
    // 3.
    if (operation() >= GM_UNION && operation() <= GM_DIFFERENCE) os << gm_operation_name(operation()) << "\n";
    printTail(os);
}

D3_Limits GM_SolidCombination::limits(const D3_Transform& transform) {
    if (numberOfMembers() == 0) return {};
    D3_Limits box = memberLimits(0, transform);
    if (operation() == GM_UNION) {
        for (int32_t i = 1; i < numberOfMembers(); ++i) box.add(memberLimits(i, transform));
    } else if (operation() == GM_INTERSECTION) {
        for (int32_t i = 1; i < numberOfMembers() && !box.isEmpty(); ++i) {
            box = box.intersection(memberLimits(i, transform));
        }
    }
    // For a difference this is still the box of member 0, which cutting cannot enlarge.
    return box;
}

bool GM_SolidCombination::hasHoles() {
    // Answered without looking at the shapes, so it is true even when no cutter touches the first
    // member.
    if (operation() == GM_DIFFERENCE && numberOfMembers() >= 2) return true;
    return gm_any_member_has_holes(*this);
}

std::unique_ptr<GM_FacetStructure> GM_SolidCombination::calcFacets(const GM_FacetRequest& request) {
    static TimingNode* node = nullptr;
    const TimingScope scope(node, "GM_SolidCombination::calcFacets", timing_switches().timing_on);
    if (numberOfMembers() == 0) return std::make_unique<GM_Facets>(request);
    std::unique_ptr<GM_Facets> result;
    for (int32_t i = 0; i < numberOfMembers(); ++i) {
        std::unique_ptr<GM_FacetStructure> operand = getOperandFacets(i, request);
        std::unique_ptr<GM_Facets> simple = gm_take_simple(operand);
        if (!simple) {
            // The set operation takes simple structures only: the operand is
            // left out and the fold goes on with the others.
            gm_internal_fault("GM_SolidCombination", kCompositeOperandLine);
            continue;
        }
        // The first simple operand starts the fold; a difference of A, B and C is then (A - B) -
        // C.
        result = result ? gm_merge_facets(operation(), std::move(result), std::move(simple)) : std::move(simple);
    }
    // Reached without a result when every operand was composite; the caller still gets a
    // structure, an empty one.
    if (!result) return std::make_unique<GM_Facets>(request);
    // Runs once on the finished fold, and not at all for a union.
    if (operation() != GM_UNION && numberOfMembers() >= 2) {
        result->normalise(defaultNormalisationTolerance(), defaultTangentTolerance(), 1);
    }
    return result;
}
